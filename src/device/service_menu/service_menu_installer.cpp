#include "device/service_menu/service_menu_installer.h"

#include "base/json.h"
#include "engine/engine.h"
#include "sdk/journal.h"

namespace PL {
namespace {

ServiceApplication::OpenUrl SystemOpener(Engine& engine, Journal& journal) {
    return [&engine, &journal](const std::string& url) {
        journal.Write("system", "open_url", {{"url", url}});
        engine.OpenInSystem(url);
    };
}

}  // namespace

void ServiceMenuSettings::MapJson(JsonFields& f) {
    f("secret", secret);
}

ServiceMenuSettings ServiceMenuSettings::Load(const Settings& settings) {
    auto loaded = settings.Get<ServiceMenuSettings>("service_menu");
    if (!ServiceRequestSubscriber::IsValidSecret(loaded.secret)) {
        settings.Reject("service_menu.secret", "expected 18 printable ASCII characters");
    }
    return loaded;
}

ServiceMenuInstaller::ServiceMenuInstaller(Engine& engine, Journal& journal, const INativeShim& shim)
    : companion(shim, SystemOpener(engine, journal),
                ServiceRequestSubscriber(ServiceMenuSettings::Load(engine.settings).secret)),
      host(ApplicationLinkInfo::Current(engine.device), companion),
      controller(engine.store, host, companion) {}

}  // namespace PL
