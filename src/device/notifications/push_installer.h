#pragma once

#include "device/notifications/push_service.h"
#include "sdk/notifications/desktop_push_provider.h"

namespace PL {

class Engine;
class Journal;

/// The device's notifications and the game's list of them, for the whole run. The desktop shows them only in a
/// window: a run without one keeps and journals them all the same.
struct PushInstaller {
    struct Setup {
        Engine& engine;
        Journal& journal;
        IPreferences& preferences;
        const ITimeSource& timeSource;
    };

    explicit PushInstaller(const Setup& setup);

    /// Takes note of the link that the game was started or brought back with, if a notification's click gave it.
    void OnLink(std::string_view link) { provider.Open(link); }

    DesktopPushProvider provider;
    BasicPushService service;
    Scope scope;
};

}  // namespace PL
