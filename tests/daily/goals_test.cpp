/*
 * Checks the daily goals from the packs' definitions to the level events that feed them. Most
 * tests follow one path: activating the service hands out a stored pack, changes add progress, a
 * reached pack releases a gift, and a gathered first gift opens the day's bonus pack. The day is
 * part of the state throughout, so tests move the clock and read again to see the next pack.
 * Restarts are imitated by rebuilding the services over the same store, and one test looks at the
 * disk before every write.
 */
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/persistence/prefs_persistence.h"
#include "goals_fixture.h"
#include "support/log_capture.h"
#include "support/on_disk.h"

namespace PL {
namespace {

using Ints = std::vector<int>;

TEST(GoalDefinitions, KeepTheHashAndTheWordsThatSavedPacksAndTextsStandOn) {
    // Fixed numbers, because a goal's id is built from this hash and saved packs refer to goals by
    // id; a different hash would make packs already in a store unrecognisable.
    EXPECT_EQ(StringHash("abc"), 1099313834);
    EXPECT_EQ(StringHash(""), 371857150);
    const GoalDefinition streak{GoalType::WinStreak, 3, "win_streak"};
    EXPECT_EQ(streak.UniqId(), "win_streak_3");
    // The sum is made in unsigned arithmetic, which wraps round, and is cast back at the end;
    // adding to the signed hash could overflow, which is undefined.
    EXPECT_EQ(streak.Id(), static_cast<int32_t>(static_cast<uint32_t>(StringHash("win_streak")) + 14 + 3));
    EXPECT_EQ(streak.DescriptionKey(), "daily.goals.win.streak.description");
    EXPECT_EQ(DescriptionKeyOf(GoalType::CollectLightBlueBalls), "daily.goals.collect.lightblue.flask.description");
    EXPECT_THROW(DescriptionKeyOf(GoalType::None), std::out_of_range);
    EXPECT_EQ(GetAnalytics(GoalsPackType::Hard), "bonus");

    LogCapture log;
    const auto packs = ExportGoalsPacks({Pack("p", "win_streak", 3, "collect_balls_green", 5, "use_undo", 2, 40)});
    ASSERT_EQ(packs.size(), 1U);
    // Exporting does not fail on an unknown quest name: the goal keeps its place with type None
    // and the name is logged. Refusing such a pack is left to ReadGoalsSource, as the next test
    // shows.
    EXPECT_EQ(packs[0].goals[1].goalType, GoalType::None);
    EXPECT_TRUE(log.Has("Unknown goal type: collect_balls_green in GoalsPacksCSVExporter.GetGoalType()"));
    EXPECT_EQ(packs[0].rewardInfo.currencyInfos.at(0).amount, 40);
}

TEST(GoalDefinitions, AShippedListMustBeOneTheGoalsCanUse) {
    // Each list below breaks one rule: no first packs, a pack id used twice, a target of zero, the
    // same quest and amount twice in a pack, and an unknown quest name.
    const auto valid = Pack("p", "win_streak", 3, "use_extra", 1, "use_undo", 2, 40);
    const std::vector<GoalsPackList> lists = {
        {.defaultPacks = {}, .hardPacks = {valid}},
        {.defaultPacks = {valid, valid}, .hardPacks = {valid}},
        {.defaultPacks = {Pack("p", "win_streak", 0, "use_extra", 1, "use_undo", 2, 40)}, .hardPacks = {valid}},
        {.defaultPacks = {Pack("p", "win_streak", 3, "win_streak", 3, "use_undo", 2, 40)}, .hardPacks = {valid}},
        {.defaultPacks = {valid}, .hardPacks = {Pack("p", "winstreak", 3, "use_extra", 1, "use_undo", 2, 40)}},
    };
    LogCapture quiet;
    for (const GoalsPackList& list : lists) {
        EXPECT_THROW(ReadGoalsSource(list), std::invalid_argument);
    }
    // The same pack id may appear in both lists, so ids have to be unique within a list and not
    // across the two.
    EXPECT_NO_THROW(ReadGoalsSource({.defaultPacks = {valid}, .hardPacks = {valid}}));
}

TEST_F(GoalsTest, AFreshPlayersFirstPackIsStoredWholeAndAnnounced) {
    // No record at all is an empty optional, unlike an unreadable one, which comes back as a
    // record without goals.
    EXPECT_FALSE(goals->state.LastSavedGoals());
    int updates = 0;
    const Connection onUpdate = Service().onGoalsUpdated.Connect([&] { ++updates; });
    Service().SetActive(true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d0");

    const auto saved = ParseJson(persistence.LoadString("daily_goals_pack", ""));
    EXPECT_EQ(saved["PackType"], 1);
    // The day is stored as local midnight together with its offset from UTC.
    EXPECT_EQ(saved["RelevantDay"], "2026-06-10T00:00:00+02:00");
    EXPECT_EQ(saved["Goals"].size(), 3U);
    EXPECT_EQ(saved["Goals"][0]["DoneRetries"], 0);
    EXPECT_EQ(saved["Reward"]["CurrencyInfos"][0]["Amount"], 50);
    // A pack is counted when it is handed out; here no goal has moved yet and the count is already
    // 1.
    EXPECT_EQ(persistence.LoadString("daily_goals_total_packs_completed", ""), R"({"Default":1})");
    EXPECT_EQ(persistence.LoadString("daily_goals_tasks_start_tracked", ""), "[]");
    // The index names the pack in use, while the position counts first packs handed out, so after
    // the first pack they are 0 and 1.
    EXPECT_EQ(persistence.LoadInt("daily_goals_pack_index", -1), 0);
    EXPECT_EQ(persistence.LoadInt("daily_goals_packs_position", -1), 1);
    EXPECT_EQ(persistence.LoadDateTime("daily_goals_first_not_tutorial_pack", {}), clock.Today());
}

TEST_F(GoalsTest, DefaultPacksComeRoundDayByDayAndEachDaysBonusPackIsItsOwn) {
    std::vector<std::string> packs;
    for (int day = 0; day < 5; ++day) {
        Service().SetActive(true);
        packs.push_back(Service().CurrentGoalsPackUniqId());
        if (day == 2) {
            // Records by hand what a claimed first gift would leave behind, since the bonus pack
            // is granted on a day whose first gift has been gathered.
            goals->state.SaveDayOfGatheringDefaultReward(clock.Today());
            Service().ChangeGoalsPackToHard();
            packs.push_back(Service().CurrentGoalsPackUniqId());
            // A second request on the same day must change nothing; otherwise the bonus count
            // checked below would be 2.
            Service().ChangeGoalsPackToHard();
        }
        NextDay();
    }
    // With three first packs, days four and five start again at d0 and d1. The bonus pack on day
    // three is h2, matching the index of d2, and it does not use up a place in the round.
    EXPECT_EQ(packs, (std::vector<std::string>{"d0", "d1", "d2", "h2", "d0", "d1"}));
    EXPECT_EQ(persistence.LoadInt("daily_goals_packs_position", 0), 5);
    EXPECT_EQ(goals->provider.PacksPosition(), 5);
    EXPECT_EQ(persistence.LoadString("daily_goals_total_packs_completed", ""), R"({"Default":5,"Hard":1})");
    EXPECT_EQ(goals->state.TotalPacksCompleted(),
              (std::map<GoalsPackType, int>{{GoalsPackType::Default, 5}, {GoalsPackType::Hard, 1}}));

    goals->provider.SetGoalsSelector(true);
    // Asking for the next index also moves the round on: five packs have been handed out, so the
    // answer is index 2 and the position becomes 6.
    EXPECT_EQ(goals->provider.GetNextGoalsPackIndex(), 2);
    EXPECT_EQ(goals->provider.PacksPosition(), 6);
}

TEST_F(GoalsTest, ASpoiltPackIndexOrCountStartsTheRoundAgain) {
    constexpr int most = std::numeric_limits<int>::max();
    // The indexes lie below, far above and just past the valid range of 0 to 2. The largest int as
    // a position matters as well, because adding one to it would overflow.
    const std::vector<std::pair<int, int>> stored = {
        {-1, 0}, {most, most}, {std::numeric_limits<int>::min(), -5}, {3, 7}};
    for (const auto& [index, position] : stored) {
        // Written behind the back of the running services, so the test also shows that the stored
        // values are read again whenever a pack is chosen.
        persistence.Save("daily_goals_pack_index", index);
        persistence.Save("daily_goals_packs_position", position);
        Service().SetActive(true);
        EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d0") << index;
        EXPECT_EQ(persistence.LoadInt("daily_goals_pack_index", -1), 0) << index;
        EXPECT_GT(persistence.LoadInt("daily_goals_packs_position", 0), 0) << position;
        // Without a new day the next round would find today's pack still valid and never look at
        // the spoilt values.
        NextDay();
    }
}

TEST_F(GoalsTest, ChangesReachEveryOpenGoalOfTheirTypeAndOnlyThoseThatTakeOneAreSaved) {
    Service().SetActive(true);
    int updates = 0;
    const Connection onUpdate = Service().onGoalsUpdated.Connect([&] { ++updates; });
    // Pack d0 asks for two levels, ten yellow balls and one undo, so the red balls match no goal
    // and are dropped.
    const std::vector<GoalChange> level = {GoalChange::OneReach(GoalType::FinishLevel),
                                           {GoalType::CollectYellowBalls, 12, false},
                                           {GoalType::CollectRedBalls, 5, false}};
    Service().Apply(level);
    // Progress is not cut off at the target: 12 stands against a target of 10.
    EXPECT_EQ(Progress(), (Ints{1, 12, 0}));
    // Three changes in one call give a single update, not one for each goal.
    EXPECT_EQ(updates, 1);
    // The yellow goal is already reached and therefore closed, so these three balls are not added
    // and nothing is announced.
    Service().Apply(GoalChange{GoalType::CollectYellowBalls, 3, false});
    Service().Apply(std::vector<GoalChange>{});
    EXPECT_EQ(Progress(), (Ints{1, 12, 0}));
    EXPECT_EQ(updates, 1);
    // A step of nothing still counts as taken.
    Service().Apply(GoalChange{GoalType::UseUndoBooster, 0, false});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ParseJson(persistence.LoadString("daily_goals_pack", ""))["Goals"][1]["DoneRetries"], 12);

    // Two days pass without play, yet the next pack is d1: the round advances by packs handed out,
    // not by calendar days.
    NextDay();
    NextDay();
    Service().SetActive(true);
    ASSERT_EQ(Service().CurrentGoalsPackUniqId(), "d1");
    Reach(GoalType::WinStreak, 1);
    // A reset takes an open streak from 1 back to 0. Once the streak has reached its target of 2,
    // the same reset below leaves it there.
    Service().Apply(GoalChange::ResetRetries(GoalType::WinStreak));
    EXPECT_EQ(Progress(), (Ints{0, 0, 0}));
    Reach(GoalType::WinStreak, 2);
    Service().Apply(GoalChange::ResetRetries(GoalType::WinStreak));
    EXPECT_EQ(Progress(), (Ints{2, 0, 0}));

    NextDay();
    Service().SetActive(true);
    ASSERT_EQ(Service().CurrentGoalsPackUniqId(), "d2");
    // Pack d2 has two goals for red balls, with targets 3 and 6. The same four balls go to both,
    // reaching the first and leaving the second open.
    Reach(GoalType::CollectRedBalls, 4);
    EXPECT_EQ(Progress(), (Ints{0, 4, 4}));
}

TEST_F(GoalsTest, TheLastMillisecondIsStillTodayAndTheFirstReadAfterMidnightBringsTheNextPack) {
    Service().SetActive(true);
    Reach(GoalType::FinishLevel, 1);
    int updates = 0;
    const Connection onUpdate = Service().onGoalsUpdated.Connect([&] { ++updates; });
    // Stops just short of midnight, whatever time of day the clock started from.
    clock.Advance(clock.Today().AddDays(1) - clock.Now() - TimeSpan{2000});
    EXPECT_TRUE(Service().ActivePeriodInRange());
    EXPECT_EQ(Progress(), (Ints{1, 0, 0}));
    // The bound of minus one accepts a remainder of zero but no time already overdrawn.
    EXPECT_GT(Service().DurationToEndOfDailyGoals(), TimeSpan{-1});
    EXPECT_EQ(updates, 0);

    clock.Advance(TimeSpan::FromSeconds(1));
    // This check and the next come before the goals are read, because they report the expired day
    // without replacing the pack.
    EXPECT_FALSE(Service().ActivePeriodInRange());
    EXPECT_LT(Service().DurationToEndOfDailyGoals(), TimeSpan{});
    // This read does the switch: the old progress is gone, d1 is in place and one update has been
    // raised.
    EXPECT_EQ(Progress(), (Ints{0, 0, 0}));
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d1");
    EXPECT_EQ(updates, 1);
}

TEST_F(GoalsTest, TodaysSavedPackIsRebuiltAndOneThatNoLongerFitsIsReplaced) {
    Service().SetActive(true);
    Reach(GoalType::CollectYellowBalls, 7);
    // The new services know nothing but the store, so the seven balls must have been saved as they
    // were applied.
    Start();
    Service().SetActive(true);
    EXPECT_EQ(Progress(), (Ints{0, 7, 0}));
    EXPECT_EQ(Service().GoalsCompletionHistory().size(), 3U);

    // A reward damaged in the store is taken from the pack again.
    auto saved = ParseJson(persistence.LoadString("daily_goals_pack", ""));
    // Only the reward is damaged, and the goals still match their pack, so the pack and its
    // progress have to survive.
    saved["Reward"]["CurrencyInfos"][0]["Currency"] = 0;
    persistence.Save("daily_goals_pack", DumpJson(saved));
    Start();
    Service().SetActive(true);
    EXPECT_EQ(Service().CurrentRewardInfo().currencyInfos.at(0).currency, Currency::Coins);
    EXPECT_EQ(Progress(), (Ints{0, 7, 0}));

    // A goal that the designers changed since starts the day afresh, with the next pack.
    saved["Goals"][1]["GoalDefinitionId"] = 12345;
    persistence.Save("daily_goals_pack", DumpJson(saved));
    Start();
    Service().SetActive(true);
    // The replacement is d1 and not d0 again, since the round goes on from the index stored apart
    // from the pack.
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d1");

    persistence.Save("daily_goals_pack", "{not json");
    LogCapture quiet;
    Start();
    ASSERT_TRUE(goals->state.LastSavedGoals());
    // Broken text gives a record with no goals instead of an exception or an empty optional, and
    // activation then replaces it with the next pack.
    EXPECT_TRUE(goals->state.LastSavedGoals()->goals.empty());
    Service().SetActive(true);
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d2");
}

TEST_F(GoalsTest, EachDayHasAFirstGiftAndABonusGiftAndThenNothing) {
    DailyGoalsGiftSource& gift = goals->gift;
    // Before activation there is no pack, and asking about the gift must cope with that.
    EXPECT_FALSE(gift.IsReadyToClaim());
    Service().SetActive(true);
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::Unavailable);
    ReachAll();
    EXPECT_TRUE(gift.IsReadyToClaim());
    const auto awards = gift.GiftOutput();
    ASSERT_EQ(awards.size(), 1U);
    EXPECT_EQ(awards[0].coinsAmount, 50);

    gift.GatherGiftOutput();
    // The repeated call must not count as gathering the bonus gift, which the unset bonus day
    // checked below confirms.
    gift.GatherGiftOutput();
    // The two questions differ on purpose here: the status still sees a pack with all its goals
    // reached, while IsReadyToClaim also knows that today's first gift is gone.
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::ReadyToClaim);
    // Until the bonus pack comes, which a finish screen left early never brings, the paid gift is not offered again.
    EXPECT_FALSE(gift.IsReadyToClaim());
    EXPECT_FALSE(goals->state.DayOfLastGatheredHardReward());
    Service().ChangeGoalsPackToHard();
    // The first pack was d0, so the bonus pack is the one at the same index, 150 coins instead of
    // 50.
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "h0");
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::Unavailable);
    ReachAll();
    EXPECT_EQ(gift.GiftOutput().at(0).coinsAmount, 150);
    gift.GatherGiftOutput();
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::Claimed);
    EXPECT_FALSE(gift.IsReadyToClaim());

    NextDay();
    // The new day clears the claimed status even though nobody has activated the service again.
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::Unavailable);
    Service().SetActive(false);
    // Changes are still applied while the service is inactive, so the goals are reached and the
    // status says so, but the gift is not offered.
    ReachAll();
    EXPECT_FALSE(gift.IsReadyToClaim());
    EXPECT_EQ(gift.GetRewardStatus(), RewardClaimStatus::ReadyToClaim);
}

TEST_F(GoalsTest, AGiftPaidBeforeTheGameEndedIsNeitherPaidAgainNorLost) {
    Service().SetActive(true);
    ReachAll();
    // The finish screen pays and records the gift together, and the game ends before the bonus pack comes.
    goals->gift.GatherGiftOutput();
    Start();
    Service().SetActive(true);
    // Activation finds the first gift gathered today and the first pack still stored, and brings
    // the bonus pack that the player never got to see.
    EXPECT_EQ(Service().CurrentGoalsPackType(), GoalsPackType::Hard);
    EXPECT_FALSE(goals->gift.IsReadyToClaim());

    ReachAll();
    goals->gift.GatherGiftOutput();
    Start();
    Service().SetActive(true);
    // The claimed state survives a restart, so the second gift cannot be gathered again on the
    // same day.
    EXPECT_EQ(goals->gift.GetRewardStatus(), RewardClaimStatus::Claimed);
}

TEST_F(GoalsTest, AGiftLeftOpenPastMidnightLeavesTheNewDaysFirstPackAlone) {
    Service().SetActive(true);
    ReachAll();
    goals->gift.GatherGiftOutput();
    NextDay();
    // Reading the progress brings in d1 before the bonus pack is requested, which is the order a
    // player would cause by closing the old gift after midnight.
    EXPECT_EQ(Progress(), (Ints{0, 0, 0}));
    Service().ChangeGoalsPackToHard();
    // The gift was gathered yesterday, so it opens no bonus pack today; d1 would otherwise be lost
    // before it was played.
    EXPECT_EQ(Service().CurrentGoalsPackType(), GoalsPackType::Default);
    EXPECT_EQ(Service().CurrentGoalsPackUniqId(), "d1");
}

/// The goals on a store on disk, whose every write is a moment at which a kill may come.
class GoalsOnDisk : protected StoreFolder, public ServiceFixture {
protected:
    // StoreFolder is the first base, so path exists by the time ServiceFixture is constructed with
    // it.
    GoalsOnDisk() : ServiceFixture(path) {}

    // Comes before goals, which keeps a reference to it and sends its writes through it.
    WatchedPersistence watched{persistence};
    GoalsServices goals{*this, watched};
};

TEST_F(GoalsOnDisk, ANewPackReachesTheDiskWithItsCountAndItsPlaceInTheRound) {
    // What each stored pack comes with: the packs counted by type, and the place in the round of first packs, which a
    // bonus pack leaves as it is.
    const std::map<std::optional<std::string>, std::pair<std::string, std::string>> agreed = {
        {std::nullopt, {"", ""}},
        {"d0", {R"({"Default":1})", "1"}},
        {"h0", {R"({"Default":1,"Hard":1})", "1"}},
        {"d1", {R"({"Default":2,"Hard":1})", "2"}},
    };
    std::vector<PreferenceStore::Values> moments;
    // Photographs the disk just before each write, which is what a kill at that moment would
    // leave. If the pack, its count and its place were written one after another, some photograph
    // would show them out of step.
    watched.beforeWrite = [&](std::string_view) { moments.push_back(OnDisk(path)); };
    goals.service.SetActive(true);
    for (const auto& goal : goals.service.CurrentGoals()) {
        goals.service.Apply(GoalChange{goal->Definition().goalType, goal->Definition().targetRetries, false});
    }
    goals.gift.GatherGiftOutput();
    goals.service.ChangeGoalsPackToHard();
    clock.Advance(TimeSpan::FromDays(1));
    // The result is ignored; reading the goals on the new day is enough to switch to d1 and store
    // it.
    goals.service.CurrentGoals();
    EXPECT_EQ(goals.service.CurrentGoalsPackUniqId(), "d1");
    // The last write has no later one to photograph its outcome, so the final state is added by
    // hand.
    moments.push_back(OnDisk(path));

    for (const PreferenceStore::Values& values : moments) {
        std::optional<std::string> pack;
        if (const auto record = TextOf(values, DailyGoalsKeys::pack)) {
            pack = nlohmann::json::parse(*record).at("PackUniqId").get<std::string>();
        }
        // Dereferencing is fine in the message: it is evaluated on failure, and a missing pack is
        // itself a key of the table, so a failure implies a name.
        ASSERT_TRUE(agreed.contains(pack)) << *pack;
        EXPECT_EQ(TextOf(values, DailyGoalsKeys::totalPacksCompleted).value_or(""), agreed.at(pack).first)
            << pack.value_or("no pack");
        EXPECT_EQ(TextOf(values, DailyGoalsKeys::packsPosition).value_or(""), agreed.at(pack).second)
            << pack.value_or("no pack");
    }
}

TEST_F(GoalsTest, ThePackTypeCanBeAskedBeforeTheGoalsEverRan) {
    // Early levels end on finish screens that ask whether a bonus pack runs, long before any pack exists.
    EXPECT_EQ(Service().CurrentGoalsPackType(), GoalsPackType::Default);
    // Switching the goals off must not create a pack either, as the missing record below confirms.
    Service().SetActive(false);
    EXPECT_EQ(Service().CurrentGoalsPackType(), GoalsPackType::Default);
    EXPECT_FALSE(goals->state.LastSavedGoals());
}

TEST_F(GoalsTest, EachGoalIsReportedOnceAsItStartsAndOnceAsItIsReached) {
    Service().SetActive(true);
    // Drops whatever the activation reported, so that show returns just the events it causes
    // itself.
    goals->analyticsHost.Take();
    // Behaves like a screen that is opened repeatedly: it offers every goal for reporting each
    // time and leaves it to the analytics to skip those already sent.
    const auto show = [this] {
        for (const auto& goal : Service().CurrentGoals()) {
            goals->analytics.TryTrackDailyGoalStart(*goal);
            if (goal->IsReached()) {
                goals->analytics.TryTrackDailyGoalComplete(*goal);
            }
        }
        return goals->analyticsHost.Take();
    };
    EXPECT_EQ(show().size(), 3U);
    Reach(GoalType::FinishLevel, 2);
    EXPECT_EQ(show(),
              std::vector<std::string>{"daily_goals_task_complete task_id=complete_levels_2 quest_number=1 pack_id=d0 "
                                       "pack_type=default"});
    Start();
    Service().SetActive(true);
    // What was reported is kept in the store, so a restart repeats neither the starts nor the
    // completion.
    EXPECT_EQ(show(), std::vector<std::string>{});

    goals->analytics.TrackDailyGoalsGiftClaim();
    ReachAll();
    goals->gift.GatherGiftOutput();
    Service().ChangeGoalsPackToHard();
    goals->analytics.TrackDailyGoalsGiftClaim();
    const auto claims = goals->analyticsHost.Take();
    // Reaching the goals, gathering the gift and changing the pack send nothing themselves; the
    // two events come from the two explicit calls.
    ASSERT_EQ(claims.size(), 2U);
    EXPECT_EQ(claims[0], "daily_goals_gift_claim quest_number=1 pack_id=d0 pack_type=default");
    EXPECT_EQ(claims[1], "daily_goals_gift_claim quest_number=1 pack_id=h0 pack_type=bonus");
    // The bonus pack brings three goals that have not been reported, so their starts are sent.
    EXPECT_EQ(show().size(), 3U);
}

TEST_F(GoalsTest, TheServiceMenuSetsGoalsOnlyWhileTheyRun) {
    DailyGoalsDebug& debug = goals->debug;
    Service().SetActive(true);
    // An active service is not enough: until ActivateDebug is called the menu changes nothing.
    debug.DebugCompleteAllGoals();
    EXPECT_EQ(Progress(), (Ints{0, 0, 0}));

    debug.ActivateDebug(true);
    debug.GoalUpdate({GoalType::CollectYellowBalls, 6});
    // The menu sets progress and does not add to it: 6 followed by 4 gives 4, not 10.
    debug.GoalUpdate({GoalType::CollectYellowBalls, 4});
    debug.DebugCompleteDailyGoal({GoalType::FinishLevel});
    EXPECT_EQ(Progress(), (Ints{2, 4, 0}));
    // A goal that has reached its target is closed to the menu too, so it cannot be set back to 0.
    debug.GoalUpdate({GoalType::FinishLevel, 0});
    EXPECT_EQ(Progress(), (Ints{2, 4, 0}));
    LogCapture log;
    debug.DebugCompleteDailyGoal({GoalType::WinStreak});
    EXPECT_TRUE(log.Has("Try to update not existed goal"));
    debug.DebugCompleteAllGoals();
    // Completion stops exactly at the targets of d0, which are 2, 10 and 1.
    EXPECT_EQ(Progress(), (Ints{2, 10, 1}));
}

class GoalsTrackingTest : public GoalsTest {
protected:
    GoalsLevels levels;
    NoUndo undo;
    NoExtraColumn extraColumn;
    StarsBar stars;
    GameActionConverter converter{levels, &stars};
    // Takes a reference to the current service, so tests of this fixture must not call Start,
    // which would destroy that service under the tracker and the activator.
    GoalsTracker tracker{scheduler, converter, Service(), levels, undo, extraColumn};
    DailyGoalsActivator activator{scheduler, Service(), levels, tracker, goals->debug};
};

TEST_F(GoalsTrackingTest, ALevelCountsItsWinItsColumnsItsColoursAndItsStars) {
    const auto won = [this] { return converter.ConvertLevelCompleteAction(); };
    // Yellow is id 1 and red id 5; three stars only with the leaderboard's bar.
    levels.Load("BBBB BBBB BBBB FFFF FFFF CCCC - -");
    // Six full columns are counted and the two empty ones are not. The colours follow in the order
    // of their ids, three columns of four giving 12 yellow, then 4 crimson and 8 red.
    EXPECT_EQ(won(), (std::vector<GoalChange>{GoalChange::OneReach(GoalType::FinishLevel),
                                              GoalChange::OneReach(GoalType::WinStreak),
                                              {GoalType::CompleteColumns, 6, false},
                                              {GoalType::CollectYellowBalls, 12, false},
                                              {GoalType::CollectCrimsonBalls, 4, false},
                                              {GoalType::CollectRedBalls, 8, false}}));
    stars.values = ProgressBarValues{.currentStarState = ProgressBarStarState::ThreeStars};
    // The star goal is appended last, so checking the back of the list is enough. With two stars
    // it disappears and the red balls are last again.
    EXPECT_EQ(won().back(), GoalChange::OneReach(GoalType::CompleteLevelsWithTreeStars));
    stars.values->currentStarState = ProgressBarStarState::TwoStars;
    EXPECT_EQ(won().back(), (GoalChange{GoalType::CollectRedBalls, 8, false}));

    // The type stays Default but the columns hold five balls, and the win is reported with
    // CompleteSpecials as its second change.
    levels.Load("HHHHH IIIII", GameType::Default, 5);
    EXPECT_EQ(won().at(1), GoalChange::OneReach(GoalType::CompleteSpecials));
    EXPECT_EQ(won().size(), 4U);
    levels.Load("AAAA", GameType::LimitMoves);
    // A level with limited moves yields its columns and colours, but neither a finished level nor
    // a step of the win streak.
    EXPECT_EQ(won(), (std::vector<GoalChange>{{GoalType::CompleteColumns, 1, false},
                                              {GoalType::CollectLightBlueBalls, 4, false}}));
}

TEST_F(GoalsTrackingTest, GoalsStartAtTheSeventhLevelAndRunOnMainAndSpecialLevelsOnly) {
    // Has to come before the first Load, since the activator learns of levels from the event that
    // Load raises.
    activator.Initialize();
    for (int position = 5; position <= 6; ++position) {
        // The index counts from zero, so positions 5 and 6 are stored as 4 and 5. It is set before
        // Load because listeners read it during the event.
        levels.totalLevelIndex = position - 1;
        levels.Load("BBBB");
    }
    levels.isTutorial = true;
    // Far enough into the game for goals to run, so it is the tutorial flag alone that keeps them
    // off; clearing it below starts them at the same index.
    levels.totalLevelIndex = 9;
    levels.Load("BBBB");
    EXPECT_FALSE(Service().IsActive());

    levels.isTutorial = false;
    levels.Load("BBBB");
    EXPECT_TRUE(Service().IsActive());
    levels.levelCompleted.Raise();
    undo.undoStateChanged.Raise();
    // One win on a single yellow column gives one level and four balls, and the undo event gives
    // the third goal its step.
    EXPECT_EQ(Progress(), (Ints{1, 4, 1}));

    levels.Load("BBBB", GameType::ExtraHard);
    EXPECT_FALSE(Service().IsActive());
    // The win and the undo on an extra-hard level must leave no trace, so the final numbers grow
    // from 1, 4 and 1 by the special level alone.
    levels.levelCompleted.Raise();
    undo.undoStateChanged.Raise();
    // An index of 0 would be too early for a main level, yet the special level still switches the
    // goals on.
    levels.totalLevelIndex = 0;
    levels.Load("BBBB", GameType::Special);
    EXPECT_TRUE(Service().IsActive());
    levels.levelCompleted.Raise();
    EXPECT_EQ(Progress(), (Ints{2, 8, 1}));
}

}  // namespace
}  // namespace PL
