/*
 * Connects the desktop provider to the game's push service and passes activated links to the
 * provider. Without a desktop delivery the provider is still built, and the reason is logged.
 */
#include "device/notifications/push_installer.h"

#include "core/dev_log.h"
#include "engine/engine.h"

namespace PL {
namespace {

NotificationSettings LoadSettings(const Settings& settings) {
    auto loaded = settings.Get<NotificationSettings>("notifications");
    // The comparison is exact, so "Allow" with a capital is rejected too.
    if (loaded.permission != "allow" && loaded.permission != "deny") {
        settings.Reject("notifications.permission", "expected allow or deny");
    }
    return loaded;
}

DesktopPushProvider::Setup ProviderSetup(const PushInstaller::Setup& setup) {
    Engine& engine = setup.engine;
    // A run that shows no notifications never tries to open the desktop delivery.
    DesktopAvailability desktop =
        engine.ShowsNotifications()
            ? OpenDesktopDelivery(engine.device.dataDirectory, engine.SettingsFile())
            : DesktopAvailability{.reason = "a run without a window keeps them off the desktop"};
    if (!desktop.delivery) {
        // Most runs without a desktop are tests and scripts, which need not hear it.
        DevLog::Info("Notifications will be kept but not shown: " + desktop.reason);
    }
    return {
        .scheduler = engine.scheduler,
        .clock = engine.clock,
        .journal = setup.journal,
        .store = engine.store,
        .settings = LoadSettings(engine.settings),
        .delivery = std::move(desktop.delivery),
    };
}

}  // namespace

// The service refers to the provider, so the provider is declared first. The scope is declared
// last and so destroyed first, ahead of the provider that its listener reaches through this.
PushInstaller::PushInstaller(const Setup& setup)
    : provider(ProviderSetup(setup)),
      service({setup.engine.scheduler, provider, setup.preferences, setup.timeSource, setup.engine.clock.zone}),
      scope(setup.engine.scheduler) {
    scope.Listen(setup.engine.deepLinkActivated, [this](const std::string& link) { OnLink(link); });
}

}  // namespace PL
