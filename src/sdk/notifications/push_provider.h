#pragma once

#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/json.h"

namespace PL {

enum class ProviderPermissionStatus { NotDetermined, Allowed, Denied, RequestPending };

/// One notification as the device keeps it: the id under which it was handed over, and what it shows when.
struct ProviderPush {
    int id = 0;
    /// The game's name for the kind, for the journal.
    std::string kind;
    std::string title;
    std::string body;
    /// Local.
    DateTime fireTime;
    /// Names of icons that ship with the game.
    std::string smallIcon;
    std::string largeIcon;
};

/// The device's notifications: its permission to post them, and those that it holds for the game.
class IPushProvider {
public:
    virtual ~IPushProvider() = default;

    virtual ProviderPermissionStatus Status() const = 0;

    Event<> notificationPermissionShowed;
    Event<ProviderPermissionStatus> notificationPermissionStatusChanged;

    virtual void Configure() = 0;
    /// Asks the player, unless the permission is granted already or being asked for.
    virtual void TryRequestPermission() = 0;
    /// A notification of the same id replaces the one before.
    virtual void SchedulePush(const ProviderPush& push) = 0;
    virtual void CancelPush(int id) = 0;
    /// Also takes those off the screen that have been shown already.
    virtual void CancelAllPushes() = 0;
    /// The id of the notification whose click opened the game, once; -1 when there is none.
    virtual int GetLastRespondedPush() = 0;
};

}  // namespace PL
