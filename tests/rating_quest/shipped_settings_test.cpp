/*
 * Loads the shipped settings and checks that values kept in different places fit together: the
 * quest's first level against the tutorial and the other popups, the star limits against the level
 * list, and the bots' names and hours against what the model needs. One test reads small JSON
 * texts instead, to pin the member names that a settings author relies on.
 */
#include <algorithm>
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "puzzle/levels/level_assets.h"
#include "puzzle/levels/remote_levels.h"
#include "puzzle/rules/level_file.h"
#include "rating_quest/bots.h"
#include "rating_quest/rating_quest_installer.h"
#include "rating_quest/rating_quest_model.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

class ShippedQuest : public testing::Test, public TestServices {
protected:
    // Declared before the model, whose constructor is handed it.
    TestRemoteConfig remote;
    RatingQuestModel model{persistence, remote, strings, {}};
};

TEST_F(ShippedQuest, StartsPastTheTutorialOnALevelOfNoOtherOffer) {
    const int first = model.RatingQuestFirstShow();
    const auto levels = settings.Get<LevelSettings>("levels");
    const LevelAsset& tutorial = levels.configs.front().GetLevelAsset(LevelProviderType::Tutorial);
    EXPECT_GT(first, tutorial.LinesCount(files));

    // Only one of the level-start popups opens, so another offer on that level would hold the rules back or be lost.
    const SpecialModeConfig special = remote.GetValue(Keys::specialModeConfig).value_or(SpecialModeConfig{});
    // With a first show at 10 and a frequency of 5, levels 10, 15 and 20 are taken and 12 is free.
    // The level is compared first, so a quest that starts before the special mode passes without
    // the remainder.
    EXPECT_TRUE(first < special.popupFirstShow || (first - special.popupFirstShow) % special.popupFrequency != 0);
    const auto rateUs = remote.GetValue(Keys::levelsToShowRateUs).value_or(std::vector<int>{});
    EXPECT_EQ(std::ranges::count(rateUs, first), 0);

    // The opponents spread from a lead that runs ahead of the player to a last one that any player passes.
    const RatingQuestRemoteData& data = model.RemoteConfigData();
    const BotsConfig config{data.leaderboardBotsMinLevelsForDay, data.leaderboardBotsAdsCoef,
                            data.leaderboardMaxPointsForLastBot};
    EXPECT_GT(config.maxPointsForLastBot, 0);
    EXPECT_LT(config.maxPointsForLastBot, BotsProgressEstimator::CalculateLeadBotPointsPerDay(config, 0));
}

TEST_F(ShippedQuest, ReadsWhatADesignerChangesByTheMembersNames) {
    // Members left out of the JSON keep their defaults, so a partial text such as this is enough;
    // ratingClose below shows it.
    const auto main = FromJson<RatingQuestAssets::Main>(R"({"starsAnimationDelay": 900, "analytics": {
        "RatingOpen": {"eventName": "standings_open"}, "RatingGiftClaim": {"adjustToken": "t1"}}})");
    EXPECT_EQ(RatingQuestModel(persistence, remote, strings, main.model).QuestSettings().starsAnimationDelay, 900);
    EXPECT_EQ(main.analytics.ratingOpen.eventName, "standings_open");
    EXPECT_EQ(main.analytics.ratingGiftClaim.adjustToken, "t1");
    EXPECT_EQ(main.analytics.ratingClose.eventName, "rating_close") << "an event left out keeps its name";

    const auto row = FromJson<StepsForLevelsToGetStars>(
        R"({"levelHash": "Standard 4", "oneStarStepsAmount": 30, "twoStarsStepsAmount": 20, "threeStarsStepsAmount": 12})");
    EXPECT_EQ(row.levelHash, "Standard 4");
    EXPECT_EQ((std::array{row.OneStarStepsAmount(), row.TwoStarsStepsAmount(), row.ThreeStarsStepsAmount()}),
              (std::array{30, 20, 12}));
}

TEST_F(ShippedQuest, GivesEveryLevelOfTheFirstListStarLimitsInBothModes) {
    const auto modes = RatingQuestAssets::Load(settings, files).starLimits.modes;
    // Without this an empty list would skip the loop and its checks.
    ASSERT_EQ(modes.size(), 2u);
    const auto levels = settings.Get<LevelSettings>("levels");
    const LevelAsset& tutorial = levels.configs.front().GetLevelAsset(LevelProviderType::Tutorial);
    for (const auto& rows : modes) {
        for (int line = 0; line < tutorial.LinesCount(files); ++line) {
            const std::string hash = DecodeLevelLine(tutorial.ReadLine(files, line)).hash;
            const auto row = std::ranges::find(rows, hash, &StepsForLevelsToGetStars::levelHash);
            ASSERT_NE(row, rows.end()) << hash;
            // Fewer steps earn more stars, so the limits fall as the stars rise, for example 30
            // for one star and 12 for three.
            EXPECT_GT(row->oneStarStepsAmount, row->threeStarsStepsAmount);
            EXPECT_GT(row->threeStarsStepsAmount, 0);
        }
    }
}

TEST_F(ShippedQuest, NamesEveryOpponentOnceAndMovesThemByContiguousHoursOfAbsence) {
    const RatingQuestBotsSettings bots = RatingQuestAssets::Load(settings, files).bots;
    EXPECT_GE(bots.botsNames.size(), 499u);
    EXPECT_GE(static_cast<int>(bots.botsNames.size()), model.BotsAmount());
    // A set drops repeats, so the sizes match only when no name occurs twice.
    EXPECT_EQ(std::set(bots.botsNames.begin(), bots.botsNames.end()).size(), bots.botsNames.size());

    ASSERT_FALSE(bots.timeIntervals.empty());
    // Holds the end of the previous interval. Intervals 0 to 3 and 3 to 8 pass, while 0 to 3 and 4
    // to 8 fail because 4 is not 3; an interval of no length fails too.
    int from = 0;
    for (const auto& interval : bots.timeIntervals) {
        EXPECT_EQ(interval.timeIntervalToMove[0], from);
        EXPECT_GT(interval.timeIntervalToMove[1], from);
        EXPECT_GE(interval.probability, 0);
        EXPECT_LE(interval.probability, 1);
        from = interval.timeIntervalToMove[1];
    }
}

}  // namespace
}  // namespace PL
