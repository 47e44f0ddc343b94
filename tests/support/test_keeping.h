#pragma once

#include "core/persistence/keeping.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"

namespace PL {

/// What the game keeps of the player, on a host's store and clock, handed to a feature as its `Keeping`.
struct TestKeeping {
    /// `host` is a `TestServices` or a `Stage`.
    template <class Host>
    explicit TestKeeping(Host& host)
        : persistence(host.store, host.clock),
          preferences(persistence, host.clock, host.device.application.version),
          timeSource(host.clock) {}

    PlayerPrefsPersistence persistence;
    Preferences preferences;
    RealTimeSource timeSource;
    const Keeping keeping{persistence, preferences, timeSource};
};

}  // namespace PL
