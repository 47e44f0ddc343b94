#pragma once

#include "remote/backend/quib_core.h"
#include "remote/fake_remote_config.h"
#include "remote/firebase_remote_config.h"
#include "remote/remote_settings.h"
#include "remote/server_config/server_remote_config.h"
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
    /// In place of `remoteConfig` when "remote_config.provider" asks for the back end's list.
    std::optional<ServerRemoteConfigService> serverConfig;
    std::optional<FakeRemoteConfigValuesSO> fakeValues;
    std::optional<FakeRemoteConfigService> fakeRemoteConfig;
    /// What the game reads: the chosen source, or the values that "remote_config.fake_values" forces over it.
    IRemoteConfigService& config;
    Connections connections;

private:
    IRemoteConfigService& ChooseSource(Engine& engine);
    IRemoteConfigService& ChooseConfig(Engine& engine);
};

}  // namespace PL
