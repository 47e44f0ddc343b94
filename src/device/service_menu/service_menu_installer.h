#pragma once

#include "device/service_menu/service_menu_controller.h"
#include "device/service_menu/service_menu_options.h"
#include "ui/debug_options_panel.h"

namespace PL {

class Engine;
class JsonFields;
class Journal;
class Settings;

/// The settings member "service_menu". The companion holds the same secret in its own settings.
struct ServiceMenuSettings {
    /// Throws SettingsError, without a word of the secret.
    static ServiceMenuSettings Load(const Settings& settings);

    void MapJson(JsonFields& f);

    std::string secret;
};

/// The service menu for the whole run: the handshake with the companion, the switch that it sets, and the panel that
/// the switch unlocks. The panel's host comes later, once the menu is enabled.
struct ServiceMenuInstaller {
    /// Throws SettingsError.
    ServiceMenuInstaller(Engine& engine, Journal& journal, const INativeShim& shim);

    ServiceApplication companion;
    HostApplication host;
    ServiceMenuController controller;
    DebugOptionsPanel panel;
    ServiceMenuScene scene;
};

}  // namespace PL
