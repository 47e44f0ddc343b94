#include "device/service_menu/service_menu_controller.h"

#include <utility>

#include <fmt/core.h>

#include "api/device/native_shim.h"
#include "engine/services/engine_log.h"
#include "engine/services/preference_store.h"

namespace PL {

ServiceApplication::ServiceApplication(const INativeShim& shim, OpenUrl openUrl, ServiceRequestSubscriber subscriber)
    : shim(shim), openUrl(std::move(openUrl)), subscriber(std::move(subscriber)) {}

bool ServiceApplication::IsInstalled() const {
    try {
        return shim.CanOpenURL(Info().urlScheme + "://testInstall");
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("Can't tell whether the service menu is installed: {}", error.what()));
        return false;
    }
}

std::optional<std::string> ServiceApplication::Subscribe(ServiceMenuAction action,
                                                         const ApplicationLinkInfo& host) const {
    const std::string key = ServiceRequestSubscriber::GenerateKey();
    const std::string version(ServiceRequestSubscriber::latestVersion);
    const std::string request = ApplicationUris(host).BuildSubscribeRequest(action, Info(), version, key);
    if (!shim.CanOpenURL(request)) {
        return std::nullopt;
    }
    openUrl(request);
    return subscriber.Subscribe(key, version);
}

HostApplication::HostApplication(ApplicationLinkInfo info, const ServiceApplication& serviceApplication)
    : info(info), uris(std::move(info)), serviceApplication(serviceApplication) {}

bool HostApplication::Handle(const ServiceUri& uri) {
    const ServiceMenuAction action = uris.ServiceMenuActionFrom(uri);
    if (action == ServiceMenuAction::Unknown) {
        pending.reset();
        return false;
    }
    if (!pending) {
        const auto expected = serviceApplication.Subscribe(action, info);
        pending = expected ? std::optional<Request>({action, *expected}) : std::nullopt;
        return true;
    }
    // Whatever comes while a request waits is its reply, and ends the wait: one that does not fit makes the companion
    // start over with a new key, so no sender can try token after token against one key.
    const Request asked = *std::exchange(pending, std::nullopt);
    std::optional<std::string> token;
    try {
        token = uris.SubscribeTokenFrom(uri);
    } catch (const MissingTokenError& error) {
        EngineLog::Error(error.what());
        return false;
    }
    // A reply counts only for the action that was asked, so that a reply to a lock can't be rewritten into an unlock.
    if (action == asked.action && token == asked.token && performAction) {
        performAction(action);
    }
    return true;
}

ServiceMenuController::ServiceMenuController(PreferenceStore& store, HostApplication& host,
                                             const ServiceApplication& serviceApplication)
    : store(store), host(host), serviceApplication(serviceApplication) {
    host.performAction = [this](ServiceMenuAction action) { PerformAction(action); };
}

bool ServiceMenuController::IsMenuEnabled() const {
    // The flag comes first, so that a player who never had the menu costs no look at the desktop's files.
    return store.GetInt(serviceMenuEnabledKey) != 0 && serviceApplication.IsInstalled();
}

void ServiceMenuController::SetIsMenuEnabled(bool enabled) {
    store.SetInt(serviceMenuEnabledKey, enabled ? 1 : 0);
    serviceMenuUpdated.Raise();
}

bool ServiceMenuController::Handle(std::string_view url) {
    const auto uri = ServiceUri::Parse(url);
    if (!uri) {
        EngineLog::Error("A link to the game is not a URI");
        return false;
    }
    return host.Handle(*uri);
}

void ServiceMenuController::PerformAction(ServiceMenuAction action) {
    if (action != ServiceMenuAction::Unknown) {
        SetIsMenuEnabled(action == ServiceMenuAction::EnableMenu);
    }
}

}  // namespace PL
