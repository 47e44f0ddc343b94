#pragma once

#include <optional>

#include "api/device/push_notification.h"
#include "base/event.h"
#include "base/task.h"

namespace PL {

/// Hands local notifications to the device, one of each kind, and remembers which are pending. Nothing but
/// `GetLastRespondedPush` does anything until the player has allowed notifications.
class IPushService {
public:
    virtual ~IPushService() = default;

    virtual bool IsAllowed() const = 0;
    /// The device's own: raised when it asks the player.
    virtual Event<>& NotificationPermissionShowed() = 0;
    /// Carries the player's answer.
    Event<bool> notificationPermission;

    /// Sets up the device's side and loads the pending notifications.
    virtual void Configure() = 0;
    /// Decides `IsAllowed`, asking the player if nobody has yet.
    virtual Task<> Initialize() = 0;
    virtual Task<> TryRequestPermission() = 0;
    /// Refuses a kind that is pending already.
    virtual void SchedulePush(const PushNotification& notification) = 0;
    virtual void CancelPush(const PushNotification& notification) = 0;
    /// Replaces the pending one of its kind, if any.
    virtual void ReschedulePush(const PushNotification& notification) = 0;
    virtual void CancelAllPushes() = 0;
    /// The pending notification whose click opened the game, taken off the list.
    virtual std::optional<PushNotification> GetLastRespondedPush() = 0;
    virtual void LoadPendingPushes() = 0;
    virtual void SavePendingPushes() = 0;
};

}  // namespace PL
