/*
 * Start waits for a current level, settles whether the day-zero reminder may go out, and then asks
 * the push service for its permission. Until isInitialized is true, focus changes do nothing.
 * After that OnBackground builds the notifications, hands them to the push service and saves its
 * list, and OnForeground loads that list, looks for a clicked entry and clears the rest. The
 * day-zero fields carry what one absence scheduled to the return that judges it.
 */
#include "device/notifications/push_scheduler.h"

#include "api/device/push_service.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/leaderboard_pushes.h"
#include "base/enum.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"
#include "core/utils/utils.h"
#include "device/notifications/notifications_config.h"
#include "device/push_analytics.h"
#include "engine/services/strings.h"
#include "remote/keys.h"

namespace PL {
namespace {

constexpr std::string_view currentLevelTag = "<current_level>";
constexpr int lastSessionThatAsks = 5;

/// The selected language's text, or the default language's; nothing where the map has neither.
std::optional<std::string> TextOf(const Strings& strings,
                                  const std::optional<std::map<std::string, std::string>>& texts) {
    if (!texts || (!texts->contains(strings.Locale()) && !texts->contains(Strings::defaultLocale))) {
        return std::nullopt;
    }
    return LocalizationUtils::GetLocalization(strings, texts);
}

std::string ReplaceAll(std::string text, std::string_view tag, const std::string& value) {
    // The search goes on behind the inserted value, so a value that held the tag could not loop
    // forever. "Level <current_level>!" with "12" is found at 6, becomes "Level 12!", and the
    // search resumes at 8.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

}  // namespace

const PushIconData BasicPushScheduler::levelsIconData{"large_icon_1", "small_icon_1", "push_icon1_512.png"};
const PushIconData BasicPushScheduler::reclaimLeadershipIconData{"push_reclaim_leadership", "small_icon_1",
                                                                 "push_reclaim_leadership_push_icon.png"};
const PushIconData BasicPushScheduler::masterOfColorIconData{"push_master_color", "small_icon_1",
                                                             "push_master_color_push_icon.png"};

// The parameter is moved from first, so everything after it reads this->setup. The listener and
// the task keep this, so the object must stay where it was built.
BasicPushScheduler::BasicPushScheduler(Setup setup) : setup(std::move(setup)), scope(this->setup.scheduler) {
    scope.Listen(this->setup.focusChanged, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
    scope.Run(Start());
}

Task<> BasicPushScheduler::Start() {
    co_await scope.WaitUntil([this] { return setup.levelsController.CurrentLevel() != nullptr; });
    // OnForeground may withdraw this later, and nothing sets it again during the run.
    scheduleDayZeroAllowed = setup.preferences.GameSessionCount() == 0;
    DevLog::Debug("Schedule DayZero Allowed: {}", scheduleDayZeroAllowed);
    co_await Initialize();
    // Once the stored count has reached lastSessionThatAsks, completed levels are no longer
    // listened for.
    if (!isInitialized && setup.preferences.SessionsCountFromFirstPushPermissionRequest() < lastSessionThatAsks) {
        levelCompleted = setup.levelsController.levelCompleted.Connect([this] { OnLevelCompleted(); });
    }
}

Task<> BasicPushScheduler::Initialize() {
    // Both listeners come before the service's Initialize, which may put the question itself: an
    // answer given while it waits would otherwise go untracked.
    scope.Listen(setup.pushService.notificationPermission, [this](bool status) { OnNotificationPermission(status); });
    scope.Listen(setup.pushService.NotificationPermissionShowed(), [this] { OnNotificationPermissionShowed(); });
    co_await setup.pushService.Initialize();
    isInitialized = setup.pushService.IsAllowed();
    if (isInitialized) {
        // Focus changes were ignored until now, so the list and the click left from the previous
        // run are dealt with here.
        OnForeground();
    } else {
        DevLog::Info("Pushes not allowed");
    }
}

void BasicPushScheduler::OnLevelCompleted() {
    // Dropping the connection at the first completed level lets a run add at most one to the
    // count.
    levelCompleted = {};
    const int count = setup.preferences.SessionsCountFromFirstPushPermissionRequest() + 1;
    setup.preferences.SetSessionsCountFromFirstPushPermissionRequest(count);
    // A stored 3 becomes 4 and nothing is asked; a stored 4 becomes 5 and the question is put. In
    // the next run Start finds 5, which is not below 5, and does not connect.
    if (count == lastSessionThatAsks) {
        scope.Run(TryRequestPermission());
    }
}

// Does not go through Initialize, which would add the permission listeners a second time.
Task<> BasicPushScheduler::TryRequestPermission() {
    co_await setup.pushService.TryRequestPermission();
    isInitialized = setup.pushService.IsAllowed();
    if (isInitialized) {
        OnForeground();
    }
}

void BasicPushScheduler::OnFocusChanged(bool hasFocus) {
    // The keyboard check covers both directions: its appearance must not schedule anything, nor
    // its focus change cancel anything.
    if (!isInitialized || setup.isKeyboardVisible()) {
        return;
    }
    if (hasFocus) {
        OnForeground();
    } else {
        OnBackground();
    }
}

void BasicPushScheduler::OnBackground() {
    const auto transaction = setup.persistence.BeginTransaction();
    for (const PushNotification& notification : GetNotificationsToReschedule()) {
        setup.pushService.ReschedulePush(notification);
    }
    // Saved after the loop so that the stored list has the new provider ids. A later run can match
    // a click only through them.
    setup.pushService.SavePendingPushes();
}

void BasicPushScheduler::OnForeground() {
    // One wait for the disk rather than one for each write, as this comes before the first frame.
    const auto transaction = setup.persistence.BeginTransaction();
    // The order matters: a click is matched against the loaded list, and CancelAllPushes empties
    // that list, so the look-up has to come between the two.
    setup.pushService.LoadPendingPushes();
    if (const auto opened = setup.pushService.GetLastRespondedPush()) {
        OnPushOpened(*opened);
    } else {
        DevLog::Info("Responded push not found");
    }
    setup.pushService.CancelAllPushes();
    // Else a second return without an absence between would load the list again and count the same click twice.
    setup.pushService.SavePendingPushes();

    // Judges the day-zero reminder of the absence just ended. With a fire time of 12:30, a return
    // at 12:40 finds it past due and rules out another. A return at 12:10 rules it out as well,
    // unless the player is in the monetization area; then the next absence schedules it again.
    if (isDayZeroScheduled) {
        const DateTime now = setup.timeSource.Now();
        if (now > dayZeroScheduleTime) {
            scheduleDayZeroAllowed = false;
        }
        if (now < dayZeroScheduleTime && !setup.isInMonetizationArea()) {
            scheduleDayZeroAllowed = false;
        }
    }
    // Cleared so that a later return does not judge the same fire time again.
    isDayZeroScheduled = false;
}

// More than a getter: building the day-zero reminder also records its fire time, which the next
// OnForeground acts on.
std::vector<PushNotification> BasicPushScheduler::GetNotificationsToReschedule() {
    // Without a remote value every reminder is empty and gets skipped, while the leaderboard
    // alerts can still be built.
    const auto config = setup.remoteConfig.GetValue(Keys::notificationConfig).value_or(NotificationsConfig());
    std::vector<PushNotification> notifications;
    const auto add = [&notifications](std::optional<PushNotification> notification) {
        if (notification) {
            notifications.push_back(std::move(*notification));
        }
    };
    if (scheduleDayZeroAllowed) {
        if (auto dayZero = BuildRetention(config.pushDayZero, PushType::DayZeroRetention)) {
            // Set only when the reminder could be built, so one without texts does not count as
            // scheduled.
            isDayZeroScheduled = true;
            // Has to be read before the next line moves the notification away.
            dayZeroScheduleTime = dayZero->fireTime;
            add(std::move(dayZero));
        }
    }
    add(BuildRetention(config.pushDayOne, PushType::DayOneRetention));
    add(BuildRetention(config.pushDayThree, PushType::DayThreeRetention));
    add(BuildRetention(config.pushDaySeven, PushType::DaySevenRetention));
    add(BuildRetention(config.pushDayFourteen, PushType::DayFourteenRetention));
    if (const auto time = setup.leaderboard.WillPlayerLoseHisPlace()) {
        add(BuildLeaderboardAlert(PushType::LeaderboardReclaimLeadership, *time));
    }
    if (const auto time = setup.leaderboard.WillPlayerReceiveReward()) {
        add(BuildLeaderboardAlert(PushType::LeaderboardMasterOfColor, *time));
    }
    return notifications;
}

std::optional<PushNotification> BasicPushScheduler::BuildRetention(const std::optional<PushData>& data,
                                                                   PushType kind) const {
    // Missing data gives no title, so the check below also guards the later uses of data.
    const auto title = data ? TextOf(setup.strings, data->localizationTitle) : std::nullopt;
    const auto body = data ? TextOf(setup.strings, data->localizationBody) : std::nullopt;
    if (!title || !body) {
        // The others still go out.
        DevLog::Warn("No texts for the push {}", EnumName(kind));
        return std::nullopt;
    }
    const std::string level = std::to_string(setup.levelsController.CurrentLevelIndex().position);
    // With 600 minutes at 15:00 on Monday, counting from now gives 01:00 on Tuesday, and counting
    // from the next day gives 10:00 on Tuesday.
    const DateTime base = data->startCountingFromNextDay ? setup.timeSource.Today().AddDays(1) : setup.timeSource.Now();
    return PushNotification{
        .id = kind,
        .title = *title,
        .body = ReplaceAll(*body, currentLevelTag, level),
        .fireTime = base.AddMinutes(data->timeIntervalMinutes),
        .iconData = levelsIconData,
    };
}

// Any kind other than LeaderboardReclaimLeadership gets the master-of-color texts and icon.
PushNotification BasicPushScheduler::BuildLeaderboardAlert(PushType kind, DateTime time) const {
    const bool isReclaim = kind == PushType::LeaderboardReclaimLeadership;
    const std::string key =
        isReclaim ? "leaderboard_push_reclaim_leadership" : "leaderboard_push_master_of_color_sorting";
    DevLog::Info("Reschedule Rating Push with type {}, at {}", EnumName(kind), time.Format("yyyy-MM-dd HH:mm:ss"));
    return {
        .id = kind,
        .title = setup.strings[key + "_title"],
        .body = setup.strings[key + "_body"],
        .fireTime = time,
        .iconData = isReclaim ? reclaimLeadershipIconData : masterOfColorIconData,
    };
}

void BasicPushScheduler::OnPushOpened(const PushNotification& notification) {
    DevLog::Info("Push opened, type: {}", EnumName(notification.id));
    try {
        TrackLocalPushOpen(setup.tracker, notification.id,
                           std::to_string(setup.levelsController.CurrentLevelIndex().position));
    } catch (const std::exception&) {
        // The notification has done its work once the game is open: a report that fails must not keep it from
        // going on to the level.
        setup.scheduler.Report(std::current_exception());
    }
}

void BasicPushScheduler::OnNotificationPermissionShowed() {
    DevLog::Info("NotificationPermission showed");
    TrackNotificationPermissionShow(setup.tracker);
}

void BasicPushScheduler::OnNotificationPermission(bool status) {
    DevLog::Info("NotificationPermission status: {}", status);
    if (status) {
        TrackNotificationPermissionAccept(setup.tracker);
    } else {
        TrackNotificationPermissionDecline(setup.tracker);
    }
}

// Serves the test pushes, which can be asked for at any time. OnBackground calls the push service
// directly, as OnFocusChanged has already checked isInitialized.
void BasicPushScheduler::SchedulePush(const PushNotification& notification) {
    if (isInitialized) {
        setup.pushService.SchedulePush(notification);
    }
}

void BasicPushScheduler::ScheduleTestPush() {
    // The texts exist only under "en", so this push is built only where that is the selected or
    // the default language.
    const PushData test{
        .timeIntervalMinutes = 1,
        .localizationTitle = std::map<std::string, std::string>{{"en", "TEST"}},
        .localizationBody = std::map<std::string, std::string>{{"en", "TEST"}},
    };
    if (const auto notification = BuildRetention(test, PushType::DayOneRetention)) {
        SchedulePush(*notification);
    }
    ScheduleRatingQuestTestPush();
}

void BasicPushScheduler::ScheduleRatingQuestTestPush() {
    // One reading of the time serves both alerts, which keeps them exactly five seconds apart.
    const DateTime now = setup.timeSource.Now();
    SchedulePush(BuildLeaderboardAlert(PushType::LeaderboardReclaimLeadership, now.AddSeconds(15)));
    SchedulePush(BuildLeaderboardAlert(PushType::LeaderboardMasterOfColor, now.AddSeconds(20)));
}

}  // namespace PL
