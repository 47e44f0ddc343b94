#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/device/push_notification.h"
#include "api/device/push_scheduler.h"
#include "base/scope.h"

namespace PL {

class IAnalyticsTracker;
class ILeaderboardPushConfigurator;
class ILevelsController;
class IPreferences;
class IPrefsPersistence;
class IPushService;
class IRemoteConfigValues;
class ITimeSource;
class Strings;
struct PushData;

/// Decides which notifications the device holds while the game is away. All are built anew when the game loses
/// focus and cancelled when it comes back: five reminders from the remote values, one more on the first day after
/// installation, and the leaderboard's two alerts when it predicts them. It also asks for the permission a second
/// time, once, in the fifth run without it.
class BasicPushScheduler final : public IPushScheduler {
public:
    struct Setup {
        Scheduler& scheduler;
        IPushService& pushService;
        IPreferences& preferences;
        IPrefsPersistence& persistence;
        const ITimeSource& timeSource;
        const Strings& strings;
        const IRemoteConfigValues& remoteConfig;
        ILevelsController& levelsController;
        IAnalyticsTracker& tracker;
        const ILeaderboardPushConfigurator& leaderboard;
        const Event<bool>& focusChanged;
        std::function<bool()> isInMonetizationArea;
        /// Focus changes while it shows are the keyboard's, not the player's leaving.
        std::function<bool()> isKeyboardVisible;
    };

    static const PushIconData levelsIconData;
    static const PushIconData reclaimLeadershipIconData;
    static const PushIconData masterOfColorIconData;

    /// Starts at once: it waits for the first level and then for the permission.
    explicit BasicPushScheduler(Setup setup);

    bool IsInitialized() const override { return isInitialized; }
    Task<> Initialize() override;
    void ScheduleTestPush() override;
    void ScheduleRatingQuestTestPush() override;

    bool ScheduleDayZeroAllowed() const { return scheduleDayZeroAllowed; }
    std::vector<PushNotification> GetNotificationsToReschedule();

private:
    Task<> Start();
    Task<> TryRequestPermission();
    void OnFocusChanged(bool hasFocus);
    void OnBackground();
    void OnForeground();
    void OnLevelCompleted();
    void OnPushOpened(const PushNotification& notification);
    void OnNotificationPermissionShowed();
    void OnNotificationPermission(bool status);
    void SchedulePush(const PushNotification& notification);

    std::optional<PushNotification> BuildRetention(const std::optional<PushData>& data, PushType kind) const;
    PushNotification BuildLeaderboardAlert(PushType kind, DateTime time) const;

    Setup setup;
    bool isInitialized = false;
    bool scheduleDayZeroAllowed = false;
    bool isDayZeroScheduled = false;
    DateTime dayZeroScheduleTime;
    Connection levelCompleted;
    Scope scope;
};

}  // namespace PL
