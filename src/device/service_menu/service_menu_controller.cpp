#include "device/service_menu/service_menu_controller.h"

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
        // Another application's link, or one of the game's own: the companion may still answer.
        return false;
    }
    std::optional<std::string> token;
    try {
        token = uris.SubscribeTokenFrom(uri);
    } catch (const MissingTokenError&) {
        // A link without a token answers nothing: it is a new request, whether or not an older one is still waiting
        // for a companion that never replied.
    }
    if (!pending || !token) {
        const auto expected = serviceApplication.Subscribe(action, info);
        pending = expected ? std::optional<Request>({action, *expected}) : std::nullopt;
        return true;
    }
    // Only the answer ends the wait: anyone may send the game a link, and a forged one must not cancel the request
    // that the companion is about to answer. An answer counts only for the action that was asked, so that a reply to
    // a lock can't be rewritten into an unlock.
    if (action != pending->action || token != pending->token) {
        EngineLog::Warning("A link to the service menu carries a token that answers no request");
        return true;
    }
    pending.reset();
    if (performAction) {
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
