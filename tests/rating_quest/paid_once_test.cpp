#include "quest_fixture.h"
#include "rating_quest/rating_constants.h"
#include "support/on_disk.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using namespace RatingQuestConstants;

struct Folder {
    TempFolder folder;
    const std::string path = folder / "prefs.db";
};

/// The quest on a store on disk. Each test takes what the disk holds at a moment inside a grant, which is what a kill
/// there would leave, and asks whether it holds the grant and what marks it taken together.
class QuestPaidOnce : public testing::Test, protected Folder, protected QuestGame {
protected:
    QuestPaidOnce() : QuestGame({.dataDirectory = folder.path}) {}

    /// The disk as the grant left it, and as a kill in the middle of it did.
    std::vector<PreferenceStore::Values> Moments() { return {*killed, OnDisk(path)}; }

    std::optional<PreferenceStore::Values> killed;
};

TEST_F(QuestPaidOnce, TheResultsGiftIsStoredWithTheRemovalOfTheResults) {
    Start();
    ui->results.SumUp(0, 5, 1, 40, 7);
    ASSERT_TRUE(ui->results.ContainReward());
    // As the game's gift stores its coins, undos and extras, one by one.
    gifts.paying = [this] {
        kept.persistence.Save("gift_paid", static_cast<int>(gifts.gifts.size()));
        killed = OnDisk(path);
    };
    ui->results.ApplyRewardsAndClear();

    for (const PreferenceStore::Values& values : Moments()) {
        const bool paid = values.contains("gift_paid");
        const std::string results = TextOf(values, notGatheredRewardsFromDailyCollectStarsQuest).value_or("null");
        EXPECT_NE(paid, results != "null") << results;
    }
    EXPECT_EQ(gifts.gifts.size(), 1U);
}

TEST_F(QuestPaidOnce, TheStarsOfAnAdAreStoredWithTheStepOfTheirList) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    ASSERT_TRUE(IsActive());
    stage.Popups().Add<StarsForRewardAdsButtonUI>(Widget::Props{.size = {400, 140}}, ui->views);
    stage.RunFrames(2);
    const std::optional<std::string> before = kept.persistence.LoadString(lastSavedDailyCollectStarsQuestInfo);
    const Connection kill = ui->players.onRefreshLeaderboard.Connect([this] { killed = OnDisk(path); });

    ASSERT_TRUE(stage.TapControl("quest.stars"));
    ASSERT_EQ(ads.rewarded.size(), 1U);
    EXPECT_EQ(Points(), 9);

    for (const PreferenceStore::Values& values : Moments()) {
        const bool paid = TextOf(values, lastSavedDailyCollectStarsQuestInfo) != before;
        EXPECT_EQ(paid, TextOf(values, leaderboardStarsButtonTouchesAmount) == "1");
    }
}

}  // namespace
}  // namespace PL
