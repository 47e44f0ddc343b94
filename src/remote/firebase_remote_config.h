#pragma once

#include "base/scope.h"
#include "remote/remote_config_reader.h"
#include "sdk/remote_value.h"

namespace PL {

class AppVersionMigration;
class IAnalyticsService;
class INativeShim;
class IRemoteValues;
class QuibCore;

/// The source of tunables in the running game: the shipped defaults at once, and whatever a fetch brings at the start
/// and after every pause. Its start is also the back-end client's.
class FirebaseRemoteConfig final : public RemoteConfigReader {
public:
    struct Dependencies {
        Scheduler& scheduler;
        const TimeZone& zone;
        IRemoteValues& remoteValues;
        IAnalyticsService& analytics;
        const INativeShim& shim;
        QuibCore& quibCore;
        const AppVersionMigration& appVersionMigration;
    };

    /// `replacedDefaults` stand in for single values of the defaults file.
    explicit FirebaseRemoteConfig(const Dependencies& dependencies, RemoteValueMap replacedDefaults = {});

    /// Fails with the back end's start. Nothing is fetched in such a run, but the defaults are served all the same.
    Task<> Configure() override;
    void OnApplicationPause(bool paused);

private:
    RemoteValueMap LoadDefaults() const;
    Task<> Fetch();

    Dependencies services;
    RemoteValueMap replacedDefaults;
    bool isConfigured = false;
    Scope scope;
};

}  // namespace PL
