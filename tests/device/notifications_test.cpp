/*
 * Drives the push scheduler and push service over a desktop provider, and reads the outcome from
 * the journal, the list of pending pushes and the tracked analytics. Run starts one run of the
 * game, Leave and Return raise the focus event that stands for the player going away and coming
 * back, and Scheduled or Cancelled then tells what the provider wrote down. Runs share one store,
 * so what one saved is found by the next. Tests set the clock, the remote config and the
 * predictions around these calls.
 */
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "api/rating_quest/leaderboard_pushes.h"
#include "device/notifications/notifications_config.h"
#include "device/notifications/push_scheduler.h"
#include "device/notifications/push_service.h"
#include "sdk/notifications/desktop_push_provider.h"
#include "support/fake_levels_controller.h"
#include "support/log_capture.h"
#include "support/service_fixture.h"
#include "support/test_analytics.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;

/// The quest's predictions, as the test sets them.
struct Predictions final : ILeaderboardPushConfigurator {
    bool IsPlayerOnGiftPlace() const override { return lose || reward; }
    // An unset date stands for no prediction: with both unset, leaving in the first run gives the
    // five retention reminders alone.
    std::optional<DateTime> WillPlayerLoseHisPlace() const override { return lose; }
    int CalculateThirdPlaceBotPoints(DateTime /*currentTime*/) const override { return 0; }
    std::optional<DateTime> WillPlayerReceiveReward() const override { return reward; }

    std::optional<DateTime> lose;
    std::optional<DateTime> reward;
};

/// A level is there from the start; the scheduler only asks whether one is.
struct Levels final : FakeLevelsController {
    std::shared_ptr<ILevelModel> CurrentLevel() const override {
        // Never looked into.
        const auto anything = std::make_shared<int>(0);
        // The aliasing constructor shares ownership of the int but hands out its address as a
        // level, so the pointer is not null. Calling anything through it would read an int as an
        // ILevelModel.
        return {anything, reinterpret_cast<ILevelModel*>(anything.get())};
    }
};

/// Runs of the game on one device: each has its own provider, service and scheduler over the same store.
struct Pushes : ServiceFixture {
    // Index 41 is level 42 to the player, the number that the texts and the analytics position
    // carry.
    Pushes() { levels.totalLevelIndex = 41; }

    /// A new run; the first is the installation's.
    BasicPushScheduler& Run(NotificationSettings settings = {}, const Strings* texts = nullptr) {
        // Torn down from the top, as the scheduler was given the service and the service the
        // provider.
        scheduler_.reset();
        service.reset();
        provider.reset();
        // Later runs get preferences built anew over the same persistence, so what they know of
        // earlier runs comes from there. The previous ones are destroyed here, which is why the
        // scheduler and the service that were given them have to be gone already.
        if (runs++ > 0) {
            later.emplace(persistence, clock, device.application.version);
        }
        provider.emplace(
            DesktopPushProvider::Setup{TestServices::scheduler, clock, journal, store, std::move(settings), nullptr});
        service.emplace(BasicPushService::Setup{TestServices::scheduler, *provider, Prefs(), timeSource, clock.zone});
        service->Configure();
        scheduler_.emplace(BasicPushScheduler::Setup{
            .scheduler = TestServices::scheduler,
            .pushService = *service,
            .preferences = Prefs(),
            .persistence = persistence,
            .timeSource = timeSource,
            .strings = texts != nullptr ? *texts : strings,
            .remoteConfig = remote,
            .levelsController = levels,
            .tracker = analytics.tracker,
            .leaderboard = predictions,
            .focusChanged = focus,
            .isInMonetizationArea = [this] { return isInArea; },
            .isKeyboardVisible = [this] { return isKeyboardVisible; },
        });
        Frames();
        return *scheduler_;
    }

    // Asked for afresh on each use, as Run moves from one object to another; a reference kept
    // across a run may point to preferences that are gone.
    IPreferences& Prefs() { return later ? static_cast<IPreferences&>(*later) : preferences; }
    /// Without moving the clock, so that the times of the notifications are round.
    void Frames() {
        for (int frame = 0; frame < 10; ++frame) {
            TestServices::scheduler.Step();
        }
    }

    // The scheduler reacts inside Raise, so tests read the journal right after leaving, without
    // stepping any frames.
    void Leave() { focus.Raise(false); }
    void Return() { focus.Raise(true); }

    /// "kind fire-time" of the notifications that the device was handed since the last call.
    Lines Scheduled() { return Take("schedule", true); }
    Lines Cancelled() { return Take("cancel", false); }

    // Entries come in the order of writing, so front() is the first notification handed over. The
    // journal is then cleared as a whole: reading what was scheduled also drops the cancellations
    // noted until then, and the other way round.
    Lines Take(std::string_view name, bool withTime) {
        Lines lines;
        for (const JournalEntry& entry : journal.Entries("notifications", name)) {
            lines.push_back(entry.Param("kind") + (withTime ? " " + entry.Param("fire_time") : ""));
        }
        journal.Clear();
        return lines;
    }

    // The kind has to be pending, as the end of the list is not checked for. The reference goes
    // into the service's own list, so use it before the next leaving or return changes that list.
    const PendingPushData& Pending(PushType kind) const {
        const auto& pending = service->PendingPushes();
        return *std::ranges::find_if(pending, [kind](const PendingPushData& data) { return data.push.id == kind; });
    }

    TestRemoteConfig remote;
    TestAnalytics analytics{*this};
    Levels levels;
    Predictions predictions;
    Event<bool> focus;
    bool isInArea = false;
    bool isKeyboardVisible = false;
    /// Those of the runs after the first, which counts as the installation's.
    std::optional<Preferences> later;
    // Declared in the order in which they depend on each other, so that the fixture destroys the
    // scheduler first, then the service, then the provider.
    std::optional<DesktopPushProvider> provider;
    std::optional<BasicPushService> service;
    std::optional<BasicPushScheduler> scheduler_;
    int runs = 0;
};

TEST_F(Pushes, AFreshInstallationIsRemindedOfEverythingAndFindsNothingLeftOnReturn) {
    Run();
    // Set after Run, as the predictions are asked for when the player leaves and not when the
    // scheduler is built.
    predictions.lose = DateTime::Of(2026, 6, 11, 9, 0, 0, DateTimeKind::Local);
    predictions.reward = DateTime::Of(2026, 6, 14, 0, 0, 0, DateTimeKind::Local);
    journal.Clear();
    Leave();
    // The clock stands at 07:30. The first reminder comes four hours later, the others at 19:00,
    // one, three, seven and fourteen days on. The two quest pushes fire at the predicted moments
    // themselves.
    EXPECT_EQ(Scheduled(), (Lines{
                               "DayZeroRetention 2026-06-10T11:30:00+02:00",
                               "DayOneRetention 2026-06-11T19:00:00+02:00",
                               "DayThreeRetention 2026-06-13T19:00:00+02:00",
                               "DaySevenRetention 2026-06-17T19:00:00+02:00",
                               "DayFourteenRetention 2026-06-24T19:00:00+02:00",
                               "LeaderboardReclaimLeadership 2026-06-11T09:00:00+02:00",
                               "LeaderboardMasterOfColor 2026-06-14T00:00:00+02:00",
                           }));
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.body, "Wind down with level 42.");
    EXPECT_EQ(Pending(PushType::LeaderboardReclaimLeadership).push.title, "Your prize is slipping away!");
    EXPECT_EQ(Pending(PushType::LeaderboardMasterOfColor).push.iconData.androidLargeIcon, "push_master_color");

    Return();
    // All seven go at once, and the saved list is emptied together with the one in memory, or the
    // next run would read pushes that are no longer on the device.
    EXPECT_EQ(Cancelled().size(), 7U);
    EXPECT_EQ(Prefs().PendingPushesJson(), "[]");
    EXPECT_TRUE(service->PendingPushes().empty());
}

TEST_F(Pushes, TheFirstDayReminderIsForTheFirstAbsenceOnly) {
    EXPECT_TRUE(Run().ScheduleDayZeroAllowed());
    Leave();
    Return();
    Leave();
    // Nothing has been read from the journal yet, so front() is from the first of the two
    // absences.
    EXPECT_EQ(Scheduled().front(), "DayZeroRetention 2026-06-10T11:30:00+02:00");
    Return();
    // Back before it fired, but not from an ad: no more.
    journal.Clear();
    Leave();
    EXPECT_EQ(Scheduled().front(), "DayOneRetention 2026-06-11T19:00:00+02:00");

    // A new run knows that the first-day reminder is used up, so four of the five reminders are
    // left.
    EXPECT_FALSE(Run().ScheduleDayZeroAllowed());
    Leave();
    EXPECT_EQ(Scheduled().size(), 4U);
}

TEST_F(Pushes, BackFromAnAdBeforeItFiresKeepsTheFirstDayReminder) {
    Run();
    // With the area flag up an absence does not use up the first-day reminder, so the second
    // leaving schedules it again, still four hours from the unmoved clock.
    isInArea = true;
    Leave();
    Return();
    journal.Clear();
    Leave();
    EXPECT_EQ(Scheduled().front(), "DayZeroRetention 2026-06-10T11:30:00+02:00");
}

TEST_F(Pushes, DelaysCountFromNowOrFromTheNextMidnight) {
    // From 07:30 to 23:50, close to midnight, where counting from now and from the next day give
    // different times.
    clock.Advance(TimeSpan::FromHours(16) + TimeSpan::FromMinutes(20));
    const auto reminder = [](bool fromNextDay, double minutes) {
        return fmt::format(
            R"({{"StartCountingFromNextDay":{},"TimeIntervalMinutes":{},"LocalizationTitle":{{"en":"T"}},)"
            R"("LocalizationBody":{{"en":"<current_level> and <current_level>"}}}})",
            fromNextDay, minutes);
    };
    // 600 minutes are ten hours: from midnight that makes 10:00, from 23:50 it makes 09:50. Half a
    // minute shows that fractions are kept, giving 23:50:30.
    remote.Set(Keys::notificationConfig,
               ParseJson(fmt::format(R"({{"PushDayOne":{},"PushDayThree":{},"PushDaySeven":{}}})", reminder(true, 600),
                                     reminder(false, 600), reminder(false, 0.5))));
    Run();
    journal.Clear();
    Leave();
    // Missing reminders are left out, the others still go.
    EXPECT_EQ(Scheduled(),
              (Lines{"DayOneRetention 2026-06-11T10:00:00+02:00", "DayThreeRetention 2026-06-11T09:50:00+02:00",
                     "DaySevenRetention 2026-06-10T23:50:30+02:00"}));
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.body, "42 and 42");
}

TEST_F(Pushes, TextsComeInThePlayersLanguageElseTheDefaultElseNotAtAll) {
    const Strings spanish(files, {"es"});
    // The title has Spanish and takes it; the body has only English and falls back to it. The
    // day-three texts have neither, so that push is dropped and one is left pending.
    remote.Set(Keys::notificationConfig, ParseJson(R"({
        "PushDayOne": {"LocalizationTitle": {"en": "Title", "es": "Título"}, "LocalizationBody": {"en": "Body"}},
        "PushDayThree": {"LocalizationTitle": {"fr": "Titre"}, "LocalizationBody": {"fr": "Texte"}}})"));
    Run({}, &spanish);
    Leave();
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.title, "Título");
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.body, "Body");
    EXPECT_EQ(service->PendingPushes().size(), 1U);
}

TEST_F(Pushes, AClickThatOpenedTheGameIsReportedOnce) {
    Run();
    Leave();
    const int id = Pending(PushType::DayOneRetention).id;
    ASSERT_TRUE(provider->Open("com.pellarin.ringlet://notification/" + std::to_string(id)));
    analytics.Take();
    Return();
    // The kind behind the id is found in the pending list, so the response has to be looked up
    // before the return clears that list.
    EXPECT_EQ(analytics.Take(), Lines{"push_open reason=not_active_1_day position=42 push_type=local"});

    // A second return without an absence between finds the list empty.
    const LogCapture log;
    Return();
    EXPECT_EQ(analytics.Take(), Lines{});
    EXPECT_TRUE(log.Has("Responded push not found"));
}

TEST_F(Pushes, NothingChangesWhileTheKeyboardIsUp) {
    Run();
    // With the keyboard up a change of focus is not taken for an absence.
    isKeyboardVisible = true;
    journal.Clear();
    Leave();
    Return();
    EXPECT_EQ(Scheduled(), Lines{});
    EXPECT_EQ(Cancelled(), Lines{});
}

TEST_F(Pushes, ARefusalIsAskedAboutOnceMoreInTheFifthRunWithALevelWon) {
    const LogCapture log;
    Run({.permission = "deny"});
    EXPECT_TRUE(log.Has("Pushes not allowed"));
    EXPECT_EQ(analytics.Take(), (Lines{"notification_permission_show", "notification_permission_decline"}));
    for (int run = 1; run <= 6; ++run) {
        Run({.permission = run < 5 ? "deny" : "allow"});
        // Two wins in one run add one to the count: after run 3 it stands at 3, not 6. It stops at
        // 5, so run 6 still reads 5.
        levels.levelCompleted.Raise();
        levels.levelCompleted.Raise();
        Frames();
        EXPECT_EQ(Prefs().SessionsCountFromFirstPushPermissionRequest(), std::min(run, 5)) << run;
        EXPECT_EQ(scheduler_->IsInitialized(), run >= 5) << run;
        // Run 5 asks again, which gives two events; run 6 starts with the permission and asks
        // nothing.
        EXPECT_EQ(analytics.Take().size(), run == 5 ? 2U : 0U) << run;
    }
    Leave();
    EXPECT_EQ(Scheduled().size(), 4U);
}

TEST_F(Pushes, RefusedPermissionSchedulesNothing) {
    // The test pushes of the service menu are held back as well, not only those of an absence.
    Run({.permission = "deny"}).ScheduleTestPush();
    Leave();
    Return();
    EXPECT_TRUE(journal.Entries("notifications", "schedule").empty());
    EXPECT_TRUE(journal.Entries("notifications", "cancel").empty());
}

TEST_F(Pushes, TheServiceMenusTestPushesComeWithinAMinute) {
    Run().ScheduleTestPush();
    // From 07:30 these are 60, 15 and 20 seconds ahead; the order is that of handing over, not of
    // firing.
    EXPECT_EQ(Scheduled(), (Lines{"DayOneRetention 2026-06-10T07:31:00+02:00",
                                  "LeaderboardReclaimLeadership 2026-06-10T07:30:15+02:00",
                                  "LeaderboardMasterOfColor 2026-06-10T07:30:20+02:00"}));
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.title, "TEST");
    // Only a return clears them; a kind that is pending is not sent twice.
    scheduler_->ScheduleRatingQuestTestPush();
    EXPECT_EQ(Scheduled(), Lines{});
    // The real day-one reminder replaces the test on leaving.
    Leave();
    EXPECT_EQ(Pending(PushType::DayOneRetention).push.title, "The rings are in a muddle");
}

TEST_F(Pushes, TheListSurvivesARunAndABadOneReadsAsEmpty) {
    Run();
    Leave();
    // A copy, since loading replaces the list that the service refers to.
    const std::vector<PendingPushData> before = service->PendingPushes();
    ASSERT_EQ(before.size(), 5U);
    service->LoadPendingPushes();
    ASSERT_EQ(service->PendingPushes().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const PushNotification& read = service->PendingPushes()[i].push;
        EXPECT_EQ(service->PendingPushes()[i].id, before[i].id);
        EXPECT_EQ(std::tie(read.id, read.title, read.body, read.fireTime, read.iconData),
                  std::tie(before[i].push.id, before[i].push.title, before[i].push.body, before[i].push.fireTime,
                           before[i].push.iconData));
    }
    // Among these are a text cut off in the middle, an id of the wrong type and a value that is no
    // list.
    for (const char* bad : {"{\"Id\":", "[{\"Id\":\"x\"}]", "null", ""}) {
        Prefs().SetPendingPushesJson(bad);
        service->LoadPendingPushes();
        EXPECT_TRUE(service->PendingPushes().empty()) << bad;
    }
    // A whole start has to get through after a bad list too; an exception here would fail the
    // test.
    Run();
}

TEST_F(Pushes, IdsAreNonNegativeAndNeverShared) {
    Run();
    // All built in one moment, and again: no push may take another's place on the device.
    for (int round = 0; round < 3; ++round) {
        // There is no return in between and the clock stands still, so an id made from the time
        // alone would repeat.
        Leave();
        std::set<int> ids;
        for (const PendingPushData& pending : service->PendingPushes()) {
            EXPECT_GE(pending.id, 0);
            ids.insert(pending.id);
        }
        EXPECT_EQ(ids.size(), 5U) << round;
    }
    // Each leaving replaced the kinds, rather than doubling them.
    EXPECT_EQ(journal.Entries("notifications", "cancel").size(), 10U);
}

TEST_F(Pushes, AnUnknownResponseKeepsTheList) {
    Run();
    Leave();
    provider->Open("com.pellarin.ringlet://notification/2147483647");
    EXPECT_EQ(service->GetLastRespondedPush(), std::nullopt);
    EXPECT_EQ(service->PendingPushes().size(), 5U);
}

}  // namespace
}  // namespace PL
