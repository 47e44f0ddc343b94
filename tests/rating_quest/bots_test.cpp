/*
 * Checks the opponents of a rating quest, from the formula for their points to the quest's clock.
 * The estimator first works out the lead bot's figures for a day, then derives the points of a bot
 * from them by hour and position. The factory uses remote sizes, names and saved data to make or
 * rebuild a quest, which the push configurator reads through the model to foresee places. The time
 * range tells the day of the quest and raises its completion, so its tests move a fake clock
 * rather than wait.
 */
#include "rating_quest/bots.h"

#include <limits>

#include <gtest/gtest.h>

#include "rating_quest/push_configurator.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

const BotsConfig config{7, 20, 5};

TEST(Bots, FollowTheirCurvesBetweenTheLeadAndTheLastBot) {
    const LeadBotPointsData firstDay = BotsProgressEstimator::CalculateLeadBotPoints(config, 1, {});
    EXPECT_EQ(firstDay, (LeadBotPointsData{0, 0, 41}));
    const LeadBotPointsData thirdDay =
        BotsProgressEstimator::CalculateLeadBotPoints(config, 3, {{0, 12}, {1, 0}, {2, 9}});
    // The second figure is the number of days already past: 2 on day 3, 0 on day 1.
    EXPECT_EQ(thirdDay, (LeadBotPointsData{97, 2, 47}));

    struct Case {
        LeadBotPointsData lead;
        int hour;
        int position;
        int botsAmount;
        int points;
    };
    // At hour 23 the lead bot has its first and third figures together, 97 + 47 = 144; at hour 11
    // of the first day it has about half of 41, which is 20. A lone bot is both first and last,
    // and gets 5 rather than 41.
    for (const Case& c :
         {Case{firstDay, 11, 1, 499, 20}, Case{firstDay, 11, 498, 499, 3}, Case{firstDay, 11, 499, 499, 3},
          Case{thirdDay, 11, 3, 499, 120}, Case{thirdDay, 23, 1, 499, 144}, Case{firstDay, 23, 1, 1, 5}}) {
        EXPECT_EQ(BotsProgressEstimator::CalculateBotPoints(config, c.lead, c.hour, c.position, c.botsAmount), c.points)
            << c.position << " of " << c.botsAmount << " at " << c.hour;
    }
}

TEST(Bots, StayWithinTheRangeWhateverTheTunablesAndTheStoredDays) {
    constexpr int most = std::numeric_limits<int>::max();
    const BotsConfig huge{most, most, most};
    const LeadBotPointsData lead = BotsProgressEstimator::CalculateLeadBotPoints(huge, 7, {{0, most}, {3, most}});
    // The lead bot's points stop at the largest int instead of wrapping round.
    EXPECT_EQ(lead, (LeadBotPointsData{most, 6, most}));
    // Points beyond the range come out as the least, as any value that the conversion can't hold.
    for (const int position : {1, 10, 19}) {
        EXPECT_EQ(BotsProgressEstimator::CalculateBotPoints(huge, lead, 23, position, 19),
                  std::numeric_limits<int>::min())
            << position;
    }
}

class QuestFactoryTest : public ServiceFixture {
protected:
    QuestFactoryTest() {
        // The remote values have to be set before the refresh, through which the model takes them
        // in. The size of 6 counts the player too, leaving five bots for the three names below.
        remote.Set(RatingQuestRemoteKeys::leaderboardSize, 6);
        remote.Set(RatingQuestRemoteKeys::leaderboardMaxStarsForLastBot, 5);
        model.RefreshRemoteData();
        bots.botsNames = {"Ann", "Bo", "Cy"};
        // An absence of 12 hours or more moves a bot for certain; a shorter one falls into the
        // interval with a chance of a half.
        bots.timeIntervals = {{{0, 12}, 0.5f}, {{12, 24}, 1}};
    }

    // Both opponents are saved without points, so points found on them after a rebuild must come
    // from a move. The player is the one with id 0.
    QuestInfoToSave Saved(DateTime start, DateTime lastUpdate) const {
        return {.startTime = start,
                .endTime = start.AddDays(7),
                .participants = {{"You", 0, 100, 50}, {"Ann", 1, 2, 0}, {"Bo", 2, 1, 0}},
                .lastUpdatedTime = lastUpdate,
                .botsConfig = config};
    }

    // Declared before the model, which is built from it.
    TestRemoteConfig remote;
    RatingQuestModel model{persistence, remote, strings, {}};
    RatingQuestBotsSettings bots;
    // Each call destroys the last factory and builds a new one in its place.
    QuestModelFactory& Factory() { return factory.emplace(scheduler, timeSource, random, bots, model); }
    std::optional<QuestModelFactory> factory;
};

TEST_F(QuestFactoryTest, MakesANewQuestWithTheRemoteSizeReusingNamesBeyondTheList) {
    const auto quest = Factory().CreateNewQuest(0, {{2, 6}, {5, 9}});
    ASSERT_EQ(quest->Participants().size(), 6u);
    // The 9 of day 5, the latest day given, is carried over as day 0, and day 1 starts from 0. The
    // 6 of day 2 is dropped.
    EXPECT_EQ(quest->LevelsPerDay(), (std::vector<LevelsPerDayData>{{0, 9}, {1, 0}}));
    EXPECT_EQ(quest->QuestTimeRange().StartTime(), timeSource.Today());
    EXPECT_EQ(quest->QuestTimeRange().DurationDays(), 7);
    EXPECT_EQ(quest->PlayerRatingPosition(), 6);
    std::map<std::string, int> names;
    for (const auto& participant : quest->Participants()) {
        ++names[participant.playerName];
    }
    // The player and the three listed names make four, although the quest has six participants:
    // the five bots share three names.
    EXPECT_EQ(names.size(), 4u);
}

TEST_F(QuestFactoryTest, MovesTheOpponentsOfARebuiltQuestByTheAbsence) {
    const DateTime now = timeSource.Now();
    struct Case {
        DateTime start;
        DateTime lastUpdate;
        bool moves;
    };
    // Twenty minutes away moves nobody unless the quest is in the last hour of a day; a day away moves everyone.
    const DateTime midDay = now.Date().AddHours(-5.25).AddDays(-1);
    // The third quest is 40 minutes short of six full days old, hence in the last hour of its
    // sixth day. The fourth ended a day ago and moves its bots even though it was updated just
    // now.
    for (const Case& c :
         {Case{midDay, now.AddMinutes(-20), false}, Case{midDay, now.AddHours(-13), true},
          Case{now.AddMinutes(40).AddDays(-6), now.AddMinutes(-20), true}, Case{now.AddDays(-8), now, true}}) {
        const auto quest = Factory().CreateQuestBySavedData(Saved(c.start, c.lastUpdate));
        const auto& top = quest->Participants().front();
        EXPECT_EQ(quest->Participants().size(), 3u);
        EXPECT_EQ(quest->Participants().back().points > 0, c.moves) << c.start.Format("dd HH:mm");
        // The player, with 50 points, is looked for in the first two places only; third place
        // would fail here.
        EXPECT_EQ(model.LocalizePlayerName(), (top.id == 0 ? top : quest->Participants()[1]).playerName);
    }
}

TEST_F(QuestFactoryTest, PredictsThePlacesOfTheNotifications) {
    LeaderboardPushConfigurator pushes(model, timeSource, bots);
    EXPECT_FALSE(pushes.WillPlayerLoseHisPlace());

    const auto quest = Factory().CreateNewQuest(0, {});
    model.UpdateQuestModel(quest);
    model.SelfInfo()->points = 0;
    // Setting points by hand doesn't reorder the list, so it has to be sorted before a place is
    // read from it.
    PlayerUtilities::SortPlayers(quest->Participants());
    EXPECT_FALSE(pushes.IsPlayerOnGiftPlace());
    EXPECT_FALSE(pushes.WillPlayerReceiveReward());

    // Far ahead at first, then caught: the first hour looked at is the absence after which every opponent moves.
    model.SelfInfo()->points = 60;
    PlayerUtilities::SortPlayers(quest->Participants());
    ASSERT_TRUE(pushes.IsPlayerOnGiftPlace());
    const auto lose = pushes.WillPlayerLoseHisPlace();
    ASSERT_TRUE(lose);
    EXPECT_GE(*lose - timeSource.Now(), TimeSpan::FromHours(12));
    // Together these two pin the answer to the first hour at which the third bot has more than 60.
    // A tie keeps the player's place.
    EXPECT_LT(60, pushes.CalculateThirdPlaceBotPoints(*lose));
    EXPECT_GE(60, pushes.CalculateThirdPlaceBotPoints(lose->AddHours(-1)));

    // A second before the end is still within the last day, so this is the bot's final score.
    const int atEnd = pushes.CalculateThirdPlaceBotPoints(quest->QuestTimeRange().EndTime().AddSeconds(-1));
    model.SelfInfo()->points = atEnd;
    EXPECT_EQ(pushes.WillPlayerReceiveReward(), quest->QuestTimeRange().EndTime());
    // Equal points earn the reward, one point less does not.
    model.SelfInfo()->points = atEnd - 1;
    EXPECT_FALSE(pushes.WillPlayerReceiveReward());

    // A quest far longer than planned is looked at no further than sixty days ahead.
    remote.Set(RatingQuestRemoteKeys::leaderboardDurationDays, 100);
    model.RefreshRemoteData();
    const auto longQuest = Factory().CreateNewQuest(0, {});
    model.UpdateQuestModel(longQuest);
    model.SelfInfo()->points = pushes.CalculateThirdPlaceBotPoints(timeSource.Now().AddDays(70));
    PlayerUtilities::SortPlayers(longQuest->Participants());
    ASSERT_TRUE(pushes.IsPlayerOnGiftPlace());
    // The player still leads at the sixty-day limit, so no loss is the right answer, although the
    // bot draws level by day 70.
    EXPECT_LT(pushes.CalculateThirdPlaceBotPoints(timeSource.Now().AddDays(60)), model.SelfInfo()->points);
    EXPECT_FALSE(pushes.WillPlayerLoseHisPlace());
}

TEST_F(QuestFactoryTest, KeepsAWeekAWeekAcrossAClockChangeAndTheRecordsOffsets) {
    // The clocks go forward an hour at 01:00 UTC on the 29th, so the week's instants are an hour short of seven days.
    const DateTime change = DateTime::Of(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc);
    const TimeZone zone([change](DateTime utc) { return TimeSpan::FromHours(utc < change ? 1 : 2); });
    const DateTime start = DateTime::Of(2026, 3, 26, 0, 0, 0, DateTimeKind::Local);
    const std::optional<DateTime> savedStart = zone.ParseIso(zone.ToIso(start));
    const std::optional<DateTime> savedEnd = zone.ParseIso(zone.ToIso(start.AddDays(7)));
    ASSERT_TRUE(savedStart && savedEnd);
    EXPECT_EQ(zone.ToIso(*savedEnd), "2026-04-02T00:00:00+02:00");
    const auto range = GameQuestTimeRange::Create(scheduler, timeSource, *savedStart, *savedEnd);
    // The instants are 7 * 24 - 1 = 167 hours apart, and dividing that by 24 and cutting off the
    // rest would give 6.
    EXPECT_EQ(range->DurationDays(), 7);
    EXPECT_EQ(range->CalculateDayOfQuest(savedEnd->AddMinutes(-1)), 7);
}

TEST_F(QuestFactoryTest, WatchesTheEndOfItsWindowOnceASecond) {
    const DateTime start = DateTime::Of(2026, 6, 10);
    const auto range = GameQuestTimeRange::Create(scheduler, timeSource, start, start.AddDays(7));
    // Minute 1439 is the last of day 1, and a full day opens day 2. Times outside the window are
    // held to its ends: ten days in gives 7, a day before the start gives 1.
    for (const auto& [time, day] : std::vector<std::pair<DateTime, int>>{
             {start.AddMinutes(1439), 1}, {start.AddDays(1), 2}, {start.AddDays(10), 7}, {start.AddDays(-1), 1}}) {
        EXPECT_EQ(range->CalculateDayOfQuest(time), day);
    }
    int completions = 0;
    // Declared after the counter that its handlers write to, so it goes first.
    Connections listeners;
    listeners += range->onCompleted.Connect([&] { ++completions; });
    // Leaves two seconds: the first run stops half a second short of the end, the second passes
    // it.
    clock.Advance(range->RemainingTime() - TimeSpan::FromSeconds(2));
    RunFor(1.5);
    EXPECT_EQ(completions, 0);
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(range->GetClampedRatingDayHour().day, 7);
    EXPECT_EQ(range->GetClampedRatingDayHour().hour, 23);

    const auto past = GameQuestTimeRange::Create(scheduler, timeSource, start.AddDays(-9), start.AddDays(-2));
    const auto disposed =
        GameQuestTimeRange::Create(scheduler, timeSource, timeSource.Now(), timeSource.Now().AddSeconds(1));
    // A window already over when made must not report its completion, nor one disposed of before
    // its second has passed.
    listeners += past->onCompleted.Connect([&] { ++completions; });
    listeners += disposed->onCompleted.Connect([&] { ++completions; });
    disposed->Dispose();
    RunFor(3);
    EXPECT_TRUE(past->IsOver());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace PL
