/*
 * Checks the quest's data without the services around it: the ranking of players, the levels
 * booked per day, the record kept in persistence and the numbers taken from the remote config.
 * What was stored is checked by making another RatingQuestModel on the same persistence, which
 * reads the record as it is made. The day of a quest follows from the distance between its start
 * and the test clock, counted from 1.
 */
#include <limits>

#include <gtest/gtest.h>

#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

using namespace RatingQuestConstants;

class QuestModelTest : public ServiceFixture {
protected:
    // Makes a quest of seven days with the player on 4 points and one bot on 9. The start alone
    // decides the present day: today gives day 1, two days ago gives day 3.
    std::shared_ptr<QuestModel> MakeQuest(std::vector<LevelsPerDayData> days, DateTime start) {
        return std::make_shared<QuestModel>(
            QuestModel::Data{
                .questTimeRange = GameQuestTimeRange::Create(scheduler, timeSource, start, start.AddDays(7)),
                .participants = {PlayerUtilities::CreatePlayer("You", 4), {"Bot", 1, 1, 9}},
                .levelsPerDay = std::move(days)},
            timeSource);
    }
    DateTime Today() const { return timeSource.Today(); }

    TestRemoteConfig remote;
};

TEST_F(QuestModelTest, RanksByPointsThenPriorityWithThePlayerAboveEqualBots) {
    std::vector<PlayerRatingInfo> players{
        {"Five", 5, 2, 10}, {"Two", 2, 5, 10}, {"Top", 3, 4, 20}, PlayerUtilities::CreatePlayer("You", 10)};
    PlayerUtilities::SortPlayers(players);
    std::vector<int> ids;
    for (const auto& player : players) {
        ids.push_back(player.id);
    }
    // Top leads with 20 points. The others tie on 10, where the player, id 0, comes first and
    // priority 5 (id 2) goes before priority 2 (id 5).
    EXPECT_EQ(ids, (std::vector<int>{3, 0, 2, 5}));
    EXPECT_EQ(PlayerUtilities::GetMainPlayerPosition(players), 2);
    // Places count from 1, so 0 is left to say that the player is not in the list.
    players.erase(players.begin() + 1);
    EXPECT_EQ(PlayerUtilities::GetMainPlayerPosition(players), 0);
}

TEST_F(QuestModelTest, RecordsTheDayOfPresenceAndCountsLevelsWithoutTheCarriedDay) {
    // Day 3 of the quest, after the player was last seen on day 1.
    const auto quest = MakeQuest({{0, 12}, {1, 4}}, Today().AddDays(-2));
    // Making the quest adds an empty entry for day 3, and the missed day 2 gets none.
    EXPECT_EQ(quest->LevelsPerDay(), (std::vector<LevelsPerDayData>{{0, 12}, {1, 4}, {3, 0}}));
    // Day 0 holds the carried levels, so its 12 stay out of the sum: 4 + 0 = 4.
    EXPECT_EQ(quest->PlayerCompletedLevels(), 4);

    quest->IncreaseCompletedLevels(2);
    quest->IncreaseCompletedLevels(5);
    EXPECT_EQ(quest->LevelsPerDay().back(), (LevelsPerDayData{3, 7}));

    // A day that the constructor did not see counts one level however many are booked.
    const auto unseen = MakeQuest({}, Today().AddDays(-8));
    // The quest was already over when made, eight days after its start, so no day was recorded.
    // Two days back is six days after the start, which is day 7.
    clock.Advance(TimeSpan::FromDays(-2));
    unseen->IncreaseCompletedLevels(5);
    EXPECT_EQ(unseen->LevelsPerDay(), (std::vector<LevelsPerDayData>{{7, 1}}));
}

TEST_F(QuestModelTest, SavesTheQuestAndReadsItBackInTheNextRun) {
    {
        // The first model is gone before the second is made, so what the second one knows can only
        // come from persistence.
        RatingQuestModel model(persistence, remote, strings, {});
        model.UpdateQuestModel(MakeQuest({{1, 3}}, Today()));
        model.CurrentQuest()->SaveStarsAmount(2);
        model.SaveQuestModel();
    }
    const RatingQuestModel model(persistence, remote, strings, {});
    ASSERT_TRUE(model.HasUnfinishedQuest());
    const QuestInfoToSave& saved = *model.LastSavedQuestInfo();
    EXPECT_EQ(saved.startTime, Today());
    EXPECT_EQ(saved.endTime, Today().AddDays(7));
    EXPECT_EQ(saved.savedStarsAmount, 2);
    EXPECT_EQ(saved.levelsPerDay, (std::vector<LevelsPerDayData>{{1, 3}}));
    ASSERT_EQ(saved.participants.size(), 2u);
    EXPECT_EQ(saved.participants[1].points, 9);
    EXPECT_NE(persistence.LoadString(lastSavedDailyCollectStarsQuestInfo, "").find("+02:00"), std::string::npos);
}

TEST_F(QuestModelTest, TakesARecordWithoutThePlayerOrItsDaysAsTheyCanBeRead) {
    const std::string bots = R"("Participants":[{"PlayerName":"Bot","Id":1,"SortingPriority":1,"Points":3}])";
    persistence.Save(lastSavedDailyCollectStarsQuestInfo, "{" + bots + "}");
    // A record counts as an unfinished quest only with the player in it, who is known by id 0; the
    // bot alone is not enough.
    EXPECT_FALSE(RatingQuestModel(persistence, remote, strings, {}).HasUnfinishedQuest());

    persistence.Save(lastSavedDailyCollectStarsQuestInfo,
                     R"({"Participants":[{"PlayerName":"Me","Id":0,"SortingPriority":1,"Points":3}]})");
    const RatingQuestModel model(persistence, remote, strings, {});
    ASSERT_TRUE(model.HasUnfinishedQuest());
    EXPECT_TRUE(model.LastSavedQuestInfo()->levelsPerDay.empty());
}

TEST_F(QuestModelTest, StoresNoResultsAsNullAndReadsThemAsNone) {
    RatingQuestModel model(persistence, remote, strings, {});
    // The results are stored by this call itself: the next model finds them though nothing else
    // was saved.
    model.SerializationData().SetQuestResults(RewardByPlace{2, "gift"}, 2, 40, 9, 7);
    EXPECT_TRUE(RatingQuestModel(persistence, remote, strings, {}).SerializationData().QuestResults().has_value());

    model.SerializationData().RemoveQuestResults();
    // The key stays and holds the text "null"; a deleted key would give the empty default here.
    EXPECT_EQ(persistence.LoadString(notGatheredRewardsFromDailyCollectStarsQuest, ""), "null");
    EXPECT_FALSE(RatingQuestModel(persistence, remote, strings, {}).SerializationData().QuestResults().has_value());
}

TEST_F(QuestModelTest, ReadsTheTunablesWithMissingOnesAsZeroAndAnEmptyStarsListAsTheDefault) {
    remote.Set(RatingQuestRemoteKeys::leaderboardFirstShowLevel, 0);
    remote.Set(RatingQuestRemoteKeys::leaderboardRewardedStars, std::vector<int>{});
    remote.Remove(RatingQuestRemoteKeys::leaderboardSize);
    const RatingQuestModel model(persistence, remote, strings, {});
    EXPECT_FALSE(model.IsRatingActivated());
    EXPECT_EQ(model.ParticipantsAmount(), 0);
    EXPECT_EQ(model.RemoteConfigData().leaderboardRewardedStars, (std::vector<int>{9, 12}));
    EXPECT_EQ(model.RemoteConfigData().leaderboardDurationDays, 7);
}

TEST_F(QuestModelTest, GivesAQuestOfTheRemoteSizeTheOpponentsThatItCanHold) {
    // One place of the size belongs to the player, so 20 leaves 19 bots and 1 leaves none. The
    // lowest int must not wrap around when that place is taken off, and the highest is held at
    // 9999 bots.
    for (const auto& [size, bots] : std::vector<std::pair<int, int>>{
             {std::numeric_limits<int>::min(), 0}, {1, 0}, {2, 1}, {20, 19}, {std::numeric_limits<int>::max(), 9999}}) {
        remote.Set(RatingQuestRemoteKeys::leaderboardSize, size);
        EXPECT_EQ(RatingQuestModel(persistence, remote, strings, {}).BotsAmount(), bots) << size;
    }
}

}  // namespace
}  // namespace PL
