#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/scope.h"
#include "base/time_zone.h"
#include "sdk/notifications/desktop_delivery.h"
#include "sdk/notifications/push_provider.h"

namespace PL {

class Journal;
class PreferenceStore;

/// The settings member "notifications": what the system would decide about them on a phone.
struct NotificationSettings {
    void MapJson(JsonFields& f) {
        f("platformLevel", platformLevel);
        f("permission", permission);
    }

    /// From 33 on, the player is asked before the first notification.
    int platformLevel = 33;
    /// The player's answer when asked: "allow" or "deny".
    std::string permission = "allow";
};

/// The desktop's notifications, with a phone's permission rules. It keeps the permission, the channel and the
/// notifications it holds between runs, as the system would, and journals each under "notifications". Where the
/// session can't show any, it keeps them all the same.
class DesktopPushProvider final : public IPushProvider {
public:
    static constexpr const char* channelId = "pl_retention_channel";
    static constexpr const char* channelName = "pl_retention";
    static constexpr const char* channelDescription = "Retention notifications";
    static constexpr int defaultImportance = 3;

    struct Setup {
        Scheduler& scheduler;
        const WallClock& clock;
        Journal& journal;
        PreferenceStore& store;
        NotificationSettings settings;
        /// Null where nothing can be shown.
        std::unique_ptr<IDesktopDelivery> delivery;
    };

    explicit DesktopPushProvider(Setup setup);

    ProviderPermissionStatus Status() const override { return status; }
    void Configure() override;
    void TryRequestPermission() override;
    void SchedulePush(const ProviderPush& push) override;
    void CancelPush(int id) override;
    void CancelAllPushes() override;
    int GetLastRespondedPush() override;

    /// Takes note of a link with which a click on a notification opened the game. False for any other link.
    bool Open(std::string_view link);
    /// The channel's record, once a request has registered it.
    std::optional<std::string> Channel() const;

private:
    /// What the system keeps of a notification that it holds.
    struct Held {
        void MapJson(JsonFields& f) {
            f("id", id);
            f("kind", kind);
            f("fireTime", fireTime);
        }

        int id = 0;
        std::string kind;
        DateTime fireTime;
    };

    Task<> AskThePlayer();
    void RegisterChannel();
    void LoadHeld();
    void Forget(const Held& held);
    void Store();

    Setup setup;
    ProviderPermissionStatus status = ProviderPermissionStatus::NotDetermined;
    std::vector<Held> held;
    int lastResponded = -1;
    Scope scope;
};

}  // namespace PL
