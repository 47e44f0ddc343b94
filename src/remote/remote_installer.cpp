#include "remote/remote_installer.h"

#include <nlohmann/json.hpp>

#include "core/time/pause_checker.h"
#include "engine/engine.h"
#include "engine/services/settings.h"

namespace PL {
namespace {

LocalRemoteValues::Options RemoteValuesOptions(const RemoteConfigSettings& settings, const Device& device) {
    return {.source = settings.source,
            .cachePath = device.dataDirectory.empty() ? "" : device.dataDirectory + "/remote_values.json",
            .fetch = {settings.minimumFetchIntervalSeconds, settings.fetchTimeoutSeconds}};
}

RemoteConfigMap ServerDefaults(const RemoteValueMap& replaced) {
    RemoteConfigMap values;
    for (const auto& [key, value] : replaced) {
        values.emplace(key, value.json && !value.json->is_null() ? *value.json : Json(value.text));
    }
    return values;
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
                   settings.defaults),
      config(ChooseConfig(engine)) {
    connections += pauseChecker.pause.Connect([this] { quibCore.OnApplicationPause(); });
    connections += pauseChecker.focus.Connect([this] { quibCore.OnApplicationReturn(); });
    connections += engine.pauseChanged.Connect([this](bool paused) { remoteConfig.OnApplicationPause(paused); });
}

IRemoteConfigService& RemoteInstaller::ChooseSource(Engine& engine) {
    if (settings.provider == RemoteConfigSettings::Provider::Source) {
        return remoteConfig;
    }
    if (backendSettings.url.empty()) {
        engine.settings.Reject("remote_config.provider", "the back end's list needs a backend.url");
    }
    return serverConfig.emplace(platform, quibCore, engine.store, ServerDefaults(settings.defaults));
}

IRemoteConfigService& RemoteInstaller::ChooseConfig(Engine& engine) {
    IRemoteConfigService& source = ChooseSource(engine);
    const Json* remote = engine.settings.Find("remote_config");
    const auto given = remote ? remote->find("fake_values") : Json::const_iterator{};
    if (!remote || given == remote->end()) {
        return source;
    }
    fakeValues.emplace(engine.files);
    try {
        ReadJson(JsonReader(*given, engine.clock.zone), *fakeValues);
    } catch (const std::exception& error) {
        engine.settings.Reject("remote_config.fake_values", error.what());
    }
    // A developer's aid: with the switch off the game reads the fetched values directly, as it ships.
    if (!fakeValues->overrideRemoteConfigValues) {
        return source;
    }
    return fakeRemoteConfig.emplace(&*fakeValues, source, engine.scheduler, engine.clock.zone);
}

}  // namespace PL
