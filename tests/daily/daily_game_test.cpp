/*
 * Plays the daily game through its service, with fake rules, fake ads and a clock set by the test.
 * A test enters a kind, raises completed, failed or resumed on its rule, and then looks at what
 * the rule was asked to do, what was stored and when the next run is due. The stored state carries
 * a run over exits and days, while the cooldown decides whether an entry is let in. An extra run,
 * paid for by an ad, has a stored state of its own.
 */
#include <gtest/gtest.h>

#include "daily/game/daily_cooldown.h"
#include "daily/game/daily_game_service.h"
#include "daily/game/daily_rules.h"
#include "support/fake_ads_presenter.h"
#include "support/log_capture.h"
#include "support/on_disk.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

/// A rule that records what the service asks of it, and whose guide stays open until the test closes it.
class FakeRule final : public IDailyRule {
public:
    explicit FakeRule(DailyGameType type) : type(type) {}

    DailyGameType Type() const override { return type; }
    int Position() const override { return 1; }
    bool IsTutorialShowed() const override { return true; }
    /// Like the real guide, it shows only once.
    Task<bool> TryShowTutorialPopup() override {
        // Without a guide the entry goes straight on. The flag is set before the wait, so a second
        // entry made while the guide is open doesn't wait for it.
        if (!guide || std::exchange(guideShown, true)) {
            co_return false;
        }
        co_await *guide;
        co_return true;
    }
    void StartNewDay() override { ++newDays; }
    void Enter(bool hasProgress) override {
        entries.push_back(hasProgress);
        started.Raise();
    }
    void EnterLost() override { ++lostEntries; }
    void Exit() override { ++exits; }

    const DailyGameType type;
    std::optional<Completion<>> guide;
    bool guideShown = false;
    // One value for each Enter: false for a run begun afresh, true for a resumed one.
    std::vector<bool> entries;
    int lostEntries = 0;
    int newDays = 0;
    int exits = 0;
};

class DailyGame : public ServiceFixture {
protected:
    // Two hours off UTC, so that a day counted in UTC would show up as a wrong midnight.
    DailyGame() { clock.zone = TimeZone::Fixed(TimeSpan::FromHours(2)); }

    std::string StoredStates() const { return persistence.LoadString("game_daily_game_state").value_or(""); }

    /// Wins today's run of the active kind.
    void CompleteRun(FakeRule& rule) { rule.completed.Raise(); }

    // Only the clock jumps. The scheduler doesn't run, so nothing timed fires on the way.
    void NextDay() { clock.Advance(TimeSpan::FromDays(1)); }

    Event<bool> pauseChanged;
    DailyCooldownHelper cooldown{scheduler, preferences, timeSource, pauseChanged};
    FakeAdsPresenter ads;
    FakeRule limitMoves{DailyGameType::LimitMoves};
    FakeRule extraHard{DailyGameType::ExtraHard};
    FakeRule kitty{DailyGameType::KittyQuestion};
    // Declared last because it is built on the members above, which are therefore constructed
    // before it and destroyed after it.
    DailyGameService service{
        {scheduler, preferences, persistence, {&limitMoves, &extraHard, &kitty}, cooldown, ads, timeSource}};
};

TEST_F(DailyGame, FirstEntryStartsAfreshAndStoresTheRunAsStarted) {
    int started = 0;
    const Connection listener = service.startDailyGame.Connect([&] { ++started; });
    service.EnterDaily(DailyGameType::LimitMoves);

    EXPECT_EQ(limitMoves.entries, std::vector<bool>{false});
    EXPECT_EQ(limitMoves.newDays, 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::LimitMoves);
    EXPECT_EQ(service.LastLaunchType(), DailyLaunchType::Default);
    // As the tests show, 2 is stored for a run under way, 3 for a lost one, 4 for a completed one,
    // and 1 for a run moved on to a new day but not yet entered.
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":2})");
    EXPECT_EQ(preferences.StartDailyDate(), clock.Today());

    // Leaving and coming back the same day resumes the run.
    service.ExitDaily();
    service.EnterDaily(DailyGameType::LimitMoves);
    EXPECT_EQ(limitMoves.entries, (std::vector<bool>{false, true}));
}

TEST_F(DailyGame, ACompletedRunWaitsForMidnightAndThenForTheNextEntry) {
    service.EnterDaily(DailyGameType::ExtraHard);
    CompleteRun(extraHard);
    EXPECT_EQ(StoredStates(), R"({"ExtraHard":4})");
    EXPECT_TRUE(service.IsTodayCompleted());
    EXPECT_EQ(cooldown.ReadyToPlayTime(), clock.Today().AddDays(1));

    int refused = 0;
    const Connection listener = service.notReady.Connect([&] { ++refused; });
    service.ExitDaily();
    // An entry before midnight is turned away: the rule isn't entered again and no kind becomes
    // active.
    service.EnterDaily(DailyGameType::ExtraHard);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(extraHard.entries.size(), 1U);
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::None);
}

// The two questions must give opposite answers even though time passes between them, so that a run
// is never both ready and completed.
TEST_F(DailyGame, TheRunIsReadyOrWaitingAlikeToEveryQuestionOnARunningClock) {
    // As on a device, each reading of the clock is a moment later than the one before.
    clock.stepPerRead = TimeSpan::FromSeconds(0.001);
    EXPECT_TRUE(service.IsReadyToPlay()) << "a player who has never finished a run";
    EXPECT_FALSE(service.IsTodayCompleted());

    service.EnterDaily(DailyGameType::LimitMoves);
    CompleteRun(limitMoves);
    EXPECT_FALSE(service.IsReadyToPlay());
    EXPECT_TRUE(service.IsTodayCompleted());

    preferences.SetDailyReadyToPlayDateTime(clock.Now().AddSeconds(-1));
    EXPECT_TRUE(service.IsReadyToPlay());
    EXPECT_FALSE(service.IsTodayCompleted());
}

TEST_F(DailyGame, ANewDayMovesOnlyUnfinishedRunsOnByOneChunk) {
    service.EnterDaily(DailyGameType::LimitMoves);
    limitMoves.failed.Raise();
    service.EnterDaily(DailyGameType::ExtraHard);
    service.EnterDaily(DailyGameType::KittyQuestion);
    CompleteRun(kitty);
    service.ExitDaily();
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":3,"ExtraHard":2,"KittyQuestion":4})");

    NextDay();
    // Two days pass, yet each unfinished run moves on by a single chunk.
    NextDay();
    service.EnterDaily(DailyGameType::LimitMoves);
    EXPECT_EQ(limitMoves.newDays, 1);
    EXPECT_EQ(extraHard.newDays, 1);
    EXPECT_EQ(kitty.newDays, 0);
    // The moved-on run starts afresh at its new chunk, though it was lost when it was left.
    EXPECT_EQ(limitMoves.entries, (std::vector<bool>{false, false}));
    EXPECT_EQ(limitMoves.lostEntries, 0);
    // LimitMoves was moved on and, being entered, is under way again. ExtraHard moved on without
    // being entered, and the completed KittyQuestion keeps its 4.
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":2,"ExtraHard":1,"KittyQuestion":4})");
}

TEST_F(DailyGame, ALostRunComesBackLostAndBoughtMovesKeepItInProgress) {
    service.EnterDaily(DailyGameType::LimitMoves);
    limitMoves.failed.Raise();
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":3})");
    // Losing starts no cooldown, unlike completing.
    EXPECT_TRUE(service.IsReadyToPlay());

    // Left at its lose popup, the run is entered again as lost, not afresh, and stays lost until the popup answers.
    service.ExitDaily();
    service.EnterDaily(DailyGameType::LimitMoves);
    EXPECT_EQ(limitMoves.lostEntries, 1);
    EXPECT_EQ(limitMoves.entries, std::vector<bool>{false});
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":3})");

    // The loss is taken back, so the next entry resumes the run through Enter rather than
    // EnterLost.
    limitMoves.resumed.Raise();
    EXPECT_EQ(StoredStates(), R"({"LimitMoves":2})");
    service.ExitDaily();
    service.EnterDaily(DailyGameType::LimitMoves);
    EXPECT_EQ(limitMoves.entries.back(), true);
    EXPECT_EQ(limitMoves.lostEntries, 1);
}

TEST_F(DailyGame, TheExtraRunIsSoldOnceADayAndOverridesTheKindAndTheCooldown) {
    service.EnterDaily(DailyGameType::LimitMoves);
    CompleteRun(limitMoves);
    const DateTime readyTime = cooldown.ReadyToPlayTime();

    EXPECT_FALSE(cooldown.ExtraDailyLaunchDate());
    EXPECT_TRUE(Await(service.TryLaunchExtraDaily(DailyGameType::KittyQuestion)));
    EXPECT_EQ(cooldown.ExtraDailyLaunchDate(), clock.Today());
    EXPECT_EQ(ads.rewarded, std::vector<std::string>{"daily_event_play_now"});
    EXPECT_EQ(persistence.LoadString("extra_daily_state"), R"({"Type":3})");
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::KittyQuestion);
    EXPECT_FALSE(service.IsTodayCompleted());
    // Already sold today, so the request fails without showing another ad.
    EXPECT_FALSE(Await(service.TryLaunchExtraDaily(DailyGameType::KittyQuestion)));
    EXPECT_EQ(ads.rewarded.size(), 1U);

    // Left unfinished, it waits over later days, and a new day never moves it on.
    service.ExitDaily();
    NextDay();
    // The entry asks for LimitMoves, but the unfinished extra run takes precedence.
    service.EnterDaily(DailyGameType::LimitMoves);
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::KittyQuestion);
    EXPECT_EQ(service.LastLaunchType(), DailyLaunchType::Extra);
    EXPECT_EQ(kitty.newDays, 0);
    EXPECT_EQ(kitty.entries, (std::vector<bool>{false, true}));

    CompleteRun(kitty);
    // Finishing the extra run leaves the cooldown of the daily one alone. It is on offer again
    // because it was sold the day before.
    EXPECT_EQ(cooldown.ReadyToPlayTime(), readyTime);
    EXPECT_EQ(persistence.LoadString("extra_daily_state"), "null");
    EXPECT_TRUE(service.IsExtraDailyAvailable());
}

/// The service on a store on disk, whose every write is a moment at which a kill may come.
class DailyGameOnDisk : protected StoreFolder, public ServiceFixture {
protected:
    // StoreFolder is the first base, so the folder is there before the fixture opens its store in
    // it, and outlives the fixture.
    DailyGameOnDisk() : ServiceFixture(path) {}

    WatchedPersistence watched{persistence};
    // The preferences write through the watcher too, so their writes are seen along with those of
    // the states.
    Preferences watchedPreferences{watched, clock, device.application.version};
    Event<bool> pauseChanged;
    DailyCooldownHelper cooldown{scheduler, watchedPreferences, timeSource, pauseChanged};
    FakeAdsPresenter ads;
    FakeRule limitMoves{DailyGameType::LimitMoves};
    FakeRule kitty{DailyGameType::KittyQuestion};
    DailyGameService service{
        {scheduler, watchedPreferences, watched, {&limitMoves, &kitty}, cooldown, ads, timeSource}};
};

TEST_F(DailyGameOnDisk, TheExtraRunIsMarkedTakenOnlyWithTheRunItself) {
    std::vector<PreferenceStore::Values> moments;
    // A snapshot taken before each write is what a kill at that moment would leave behind.
    watched.beforeWrite = [&](std::string_view) { moments.push_back(OnDisk(path)); };
    ASSERT_TRUE(Await(service.TryLaunchExtraDaily(DailyGameType::KittyQuestion)));
    // The last write has no later one to record its result.
    moments.push_back(OnDisk(path));

    for (const PreferenceStore::Values& values : moments) {
        const bool marked = values.contains("game_daily_extra_launch_date");
        // The date and the run must appear together. Two separate writes would leave a snapshot
        // holding one without the other.
        EXPECT_EQ(marked, TextOf(values, "extra_daily_state") == R"({"Type":3})");
    }
    // Without this, the loop would pass even if neither had been stored.
    EXPECT_TRUE(moments.back().contains("game_daily_extra_launch_date"));
}

TEST_F(DailyGame, AStoredExtraRunOfAKindThatIsNotThereGivesWayToTodaysRun) {
    for (const char* stored : {"{}", R"({"Type":"None"})", R"({"Type":0})"}) {
        persistence.Save("extra_daily_state", stored);
        // Such a state must not block the daily game: the entry falls back to the requested kind
        // as a default launch.
        service.EnterDaily(DailyGameType::LimitMoves);
        EXPECT_EQ(service.ActiveDailyType(), DailyGameType::LimitMoves) << stored;
        EXPECT_EQ(service.LastLaunchType(), DailyLaunchType::Default) << stored;
        service.ExitDaily();
    }
}

TEST_F(DailyGame, AnAdThatDoesNotPayOutStoresNothing) {
    ads.result = AdCallbackResult::Skipped();
    EXPECT_FALSE(Await(service.TryLaunchExtraDaily(DailyGameType::LimitMoves)));
    EXPECT_TRUE(service.IsExtraDailyAvailable());
    EXPECT_FALSE(persistence.HasKey("extra_daily_state"));
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::None);
}

TEST_F(DailyGame, AnEntryThatAnotherReplacedWhileItsGuideWasOpenEntersNothing) {
    // Replaced by an entry of the same kind, which finds the guide shown and goes straight in.
    extraHard.guide.emplace();
    service.EnterDaily(DailyGameType::ExtraHard);
    service.EnterDaily(DailyGameType::ExtraHard);
    // Wakes the first entry, which must notice that a later one has taken its place, or the run
    // would be entered twice.
    extraHard.guide->Set();
    EXPECT_EQ(extraHard.entries.size(), 1U);

    // Replaced by an entry of another kind.
    kitty.guide.emplace();
    service.EnterDaily(DailyGameType::KittyQuestion);
    service.EnterDaily(DailyGameType::LimitMoves);
    kitty.guide->Set();
    EXPECT_TRUE(kitty.entries.empty());
    EXPECT_EQ(limitMoves.entries.size(), 1U);
    EXPECT_EQ(service.ActiveDailyType(), DailyGameType::LimitMoves);
}

TEST_F(DailyGame, EnteringLeavesTheActiveRunFirstAndLeavingTwiceOnlyLogs) {
    std::vector<std::string> events;
    const Connection exited = service.exitDailyGame.Connect([&] { events.emplace_back("exit"); });
    const Connection entered = service.startDailyGame.Connect([&] { events.emplace_back("start"); });
    service.EnterDaily(DailyGameType::LimitMoves);
    service.EnterDaily(DailyGameType::ExtraHard);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "exit", "start"}));

    service.ExitDaily();
    // Begun after the first exit, so it catches only what the second one logs.
    const LogCapture log;
    service.ExitDaily();
    EXPECT_TRUE(log.Has("No active daily game to exit"));
    EXPECT_EQ(extraHard.exits, 1);
}

TEST_F(DailyGame, TheCooldownEndsOnceAtMidnightHoweverTheClockMoves) {
    int ready = 0;
    const Connection listener = service.readyToPlay.Connect([&] { ++ready; });
    clock.Advance(TimeSpan::FromHours(16) + TimeSpan::FromMinutes(25));  // 23:55 local
    service.EnterDaily(DailyGameType::KittyQuestion);
    CompleteRun(kitty);

    // Set back by a day, the clock makes neither a new run nor a second ready signal.
    clock.Advance(-TimeSpan::FromDays(1));
    // 400 s from 23:55 lead past a midnight, but one a day too early, so the stored ready time is
    // still ahead.
    RunFor(400);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(service.IsReadyToPlay());
    clock.Advance(TimeSpan::FromDays(1));

    // The clock now stands at 00:01:40 on the day the run is due. One signal must come, and the
    // 600 s after it must bring no second.
    RunFor(400);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(service.IsReadyToPlay());
    RunFor(600);
    EXPECT_EQ(ready, 1);
}

TEST_F(DailyGame, AClockSetBackResumesTheRunRatherThanMovingItOn) {
    // Nor does it shut the daily game for one who has never finished a run.
    clock.Advance(-TimeSpan::FromHours(1));
    EXPECT_TRUE(service.IsReadyToPlay());
    EXPECT_FALSE(service.IsTodayCompleted());

    service.EnterDaily(DailyGameType::ExtraHard);
    service.ExitDaily();
    clock.Advance(-TimeSpan::FromDays(1));
    // The start date now lies ahead of the clock, which doesn't count as a new day; otherwise the
    // run would move on instead of resuming.
    EXPECT_FALSE(cooldown.IsNewDay());

    service.EnterDaily(DailyGameType::ExtraHard);
    EXPECT_EQ(extraHard.newDays, 0);
    EXPECT_EQ(extraHard.entries, (std::vector<bool>{false, true}));
}

TEST_F(DailyGame, ADaylightSavingChangeDoesNotShiftTheDay) {
    // The clocks go forward an hour at 23:30 local time, so that this zone never sees midnight.
    const DateTime change = DateTime::Of(2026, 6, 10, 21, 30, 0, DateTimeKind::Utc);
    clock.zone = TimeZone([change](DateTime utc) { return TimeSpan::FromHours(utc < change ? 2 : 3); });
    service.EnterDaily(DailyGameType::LimitMoves);
    CompleteRun(limitMoves);
    // The ready time is midnight by local date, 00:00 on the 11th, even though the clock leaps
    // from 23:30 to 00:30.
    EXPECT_EQ(cooldown.ReadyToPlayTime(), DateTime::Of(2026, 6, 11));

    // From 07:30, 16 h 1 min lead to 23:31, and the hour added by the change makes it 00:31.
    clock.Advance(TimeSpan::FromHours(16) + TimeSpan::FromMinutes(1));  // 00:31 local
    EXPECT_TRUE(service.IsReadyToPlay());
    EXPECT_TRUE(cooldown.IsNewDay());
}

TEST_F(DailyGame, CompletedYesterdayMakesTheNextEntryANewDayWithTheExtraRunOffered) {
    service.EnterDaily(DailyGameType::LimitMoves);
    CompleteRun(limitMoves);
    ASSERT_TRUE(Await(service.TryLaunchExtraDaily(DailyGameType::LimitMoves)));
    CompleteRun(limitMoves);
    // Completing the extra run on the day it was sold doesn't put it back on offer.
    EXPECT_FALSE(service.IsExtraDailyAvailable());

    // Both of today's runs are used up, and this call opens them again without moving the clock.
    cooldown.SetCompletedYesterday();
    EXPECT_TRUE(service.IsReadyToPlay());
    EXPECT_TRUE(service.IsExtraDailyAvailable());
    EXPECT_TRUE(cooldown.IsNewDay());
}

}  // namespace
}  // namespace PL
