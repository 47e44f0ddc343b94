#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api/device/service_menu.h"
#include "device/service_menu/service_menu_links.h"

namespace PL {

class INativeShim;
class PreferenceStore;

/// The companion application as this game sees it: whether it is installed, and the link that starts its side of the
/// handshake.
class ServiceApplication {
public:
    /// Hands a link to the system, which starts the application of its scheme.
    using OpenUrl = std::function<void(const std::string&)>;

    ServiceApplication(const INativeShim& shim, OpenUrl openUrl, ServiceRequestSubscriber subscriber);

    static ApplicationLinkInfo Info() { return {"Service Menu", "com.pellarin.servicemenu"}; }

    bool IsInstalled() const;
    /// Opens the companion with a fresh key, and gives the token that its reply must carry. Nothing when the companion
    /// is not installed.
    std::optional<std::string> Subscribe(ServiceMenuAction action, const ApplicationLinkInfo& host) const;

private:
    const INativeShim& shim;
    OpenUrl openUrl;
    ServiceRequestSubscriber subscriber;
};

/// This game's side of the handshake. A request link makes it ask the companion, and the next link of the menu is taken
/// as the reply: it acts only when that reply is for the action asked and carries the token of that request. Any reply,
/// fitting or not, and any other link that the game is opened with end the wait, so the companion starts over.
class HostApplication {
public:
    HostApplication(ApplicationLinkInfo info, const ServiceApplication& serviceApplication);

    const ApplicationLinkInfo& Info() const { return info; }
    /// Whether the link was an action link of the menu.
    bool Handle(const ServiceUri& uri);

    /// The one listener: the controller.
    std::function<void(ServiceMenuAction)> performAction;

private:
    ApplicationLinkInfo info;
    ApplicationUris uris;
    const ServiceApplication& serviceApplication;
    struct Request {
        ServiceMenuAction action;
        /// An empty token is still a token.
        std::string token;
    };

    /// Nothing while no handshake is pending.
    std::optional<Request> pending;
};

/// Keeps the switch of the service menu on the device. The menu counts as enabled only while the companion is
/// installed as well, so removing the companion locks it and installing it again unlocks it.
class ServiceMenuController final : public IServiceMenu {
public:
    static constexpr char serviceMenuEnabledKey[] = "com.pellarin.servicemenu.enabled";

    ServiceMenuController(PreferenceStore& store, HostApplication& host, const ServiceApplication& serviceApplication);

    bool IsMenuEnabled() const override;
    void SetIsMenuEnabled(bool enabled);
    bool Handle(std::string_view url) override;

private:
    void PerformAction(ServiceMenuAction action);

    PreferenceStore& store;
    HostApplication& host;
    const ServiceApplication& serviceApplication;
};

}  // namespace PL
