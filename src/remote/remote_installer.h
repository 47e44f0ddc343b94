#pragma once

#include "remote/backend/quib_core.h"
#include "remote/firebase_remote_config.h"
#include "remote/remote_settings.h"
#include "sdk/remote_values.h"

namespace PL {

class Engine;
class PauseChecker;

/// Remote configuration and the back-end client, for the whole run. The start-up calls `networking.UpdateDeviceInfo()`
/// and later awaits `remoteConfig.Configure()`.
struct RemoteInstaller {
    /// Throws SettingsError.
    RemoteInstaller(Engine& engine, const PauseChecker& pauseChecker, INativeShim& shim, IAnalyticsService& analytics,
                    const AppVersionMigration& appVersionMigration);

    const BackendSettings backendSettings;
    const RemoteConfigSettings settings;
    const BackendPlatform platform;
    QuibNetworking networking;
    QuibCore quibCore;
    LocalRemoteValues remoteValues;
    FirebaseRemoteConfig remoteConfig;
    Connections connections;
};

}  // namespace PL
