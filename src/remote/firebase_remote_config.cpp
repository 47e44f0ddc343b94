#include "remote/firebase_remote_config.h"

#include <fmt/core.h>

#include "api/device/native_shim.h"
#include "core/dev_log.h"
#include "core/persistence/migration.h"
#include "engine/services/engine_log.h"
#include "remote/backend/quib_core.h"
#include "sdk/analytics_service.h"
#include "sdk/remote_values.h"

namespace PL {

FirebaseRemoteConfig::FirebaseRemoteConfig(const Dependencies& dependencies, RemoteValueMap replacedDefaults)
    : RemoteConfigReader(dependencies.remoteValues.Values(), dependencies.zone, dependencies.scheduler),
      services(dependencies),
      replacedDefaults(std::move(replacedDefaults)),
      scope(dependencies.scheduler) {}

Task<> FirebaseRemoteConfig::Configure() {
    // A new version may need values that the last one never fetched.
    if (services.appVersionMigration.IsMigrationOccurredInCurrentSession()) {
        services.remoteValues.SetMinimumFetchInterval(0);
    }
    services.remoteValues.SetDefaults(LoadDefaults());
    co_await services.quibCore.Configure();
    services.analytics.SetUserProperty("qa_device_id", services.quibCore.networking.Info()->idfa);
    scope.Run(Fetch());
    isConfigured = true;
}

void FirebaseRemoteConfig::OnApplicationPause(bool paused) {
    if (!paused && isConfigured) {
        scope.Run(Fetch());
    }
}

RemoteValueMap FirebaseRemoteConfig::LoadDefaults() const {
    RemoteValueMap defaults = replacedDefaults;
    try {
        defaults.merge(FromJson<RemoteValueMap>(services.shim.AssetsFileContent(defaultRemoteConfigFilename)));
    } catch (const std::exception&) {
        // The values replaced in the settings still serve, and each reading falls back to its own default.
        services.scheduler.Report(std::current_exception());
    }
    return defaults;
}

Task<> FirebaseRemoteConfig::Fetch() {
    bool isActivated = false;
    try {
        isActivated = co_await services.remoteValues.FetchAndActivate();
    } catch (const std::exception& error) {
        // A source out of reach or one that does not read is the outside world, not a fault of the game's: the values
        // in use stay, the next return to the game fetches again, and the player's log says why.
        EngineLog::Warning(fmt::format("the remote values were not fetched: {}", FullText(error)));
    }
    if (isActivated) {
        DevLog::Info(LogCategory::RemoteConfig, "config changed {}", EnumName(services.remoteValues.Status()));
        remoteConfigChanged.Raise();
    }
}

}  // namespace PL
