#include "remote/remote_installer.h"

#include "core/time/pause_checker.h"
#include "engine/engine.h"

namespace PL {
namespace {

LocalRemoteValues::Options RemoteValuesOptions(const RemoteConfigSettings& settings, const Device& device) {
    return {.source = settings.source,
            .cachePath = device.dataDirectory.empty() ? "" : device.dataDirectory + "/remote_values.json",
            .fetch = {settings.minimumFetchIntervalSeconds, settings.fetchTimeoutSeconds}};
}

}  // namespace

RemoteInstaller::RemoteInstaller(Engine& engine, const PauseChecker& pauseChecker, INativeShim& shim,
                                 IAnalyticsService& analytics, const AppVersionMigration& appVersionMigration)
    : backendSettings(BackendSettings::Load(engine.settings)),
      settings(RemoteConfigSettings::Load(engine.settings, engine.files)),
      platform{engine.scheduler, engine.clock, engine.device, shim, engine.http},
      networking(platform, backendSettings.url),
      quibCore(platform, networking, {.authorizationToken = backendSettings.token}),
      remoteValues(engine.scheduler, engine.clock, engine.http, RemoteValuesOptions(settings, engine.device)),
      remoteConfig({engine.scheduler, engine.clock.zone, remoteValues, analytics, shim, quibCore, appVersionMigration},
                   settings.defaults) {
    connections += pauseChecker.pause.Connect([this] { quibCore.OnApplicationPause(); });
    connections += pauseChecker.focus.Connect([this] { quibCore.OnApplicationReturn(); });
    connections += engine.pauseChanged.Connect([this](bool paused) { remoteConfig.OnApplicationPause(paused); });
}

}  // namespace PL
