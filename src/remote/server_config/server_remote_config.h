#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "remote/backend/quib_core.h"
#include "remote/remote_config.h"
#include "remote/server_config/remote_config_persistence.h"

namespace PL {

class PreferenceStore;

/// The back end's own source of tunables, which can stand in for the usual one or beside it. It refreshes itself when
/// the game comes back, keeps the last good values across runs, and goes on serving them when a fetch fails.
///
/// Its reads are strict: a value of another JSON type than the one asked for gives way to the default, and that to
/// zero with an error in the log. An int is clamped. Each type has a test and a conversion of its own over the whole of
/// `Json`, which a header does not see, so the reads are written out here rather than through `TypedRemoteValues`.
class RemoteConfig final : public IRemoteConfigValues {
public:
    struct Settings {
        bool isAutoUpdateEnabled = true;
        /// When false, the minimum interval applies instead.
        bool isUpdateOncePerDay = true;
        ParameterMap customParameters{};
        uint64_t minimumFetchIntervalInSeconds = 1800;
    };

    struct Configuration {
        uint64_t schemaVersion = 0;
        /// A shipped file that holds an array of {"key", "value"} objects, like the back end's reply.
        std::optional<std::string> defaults{};
        bool deleteRemoteConfigIfMigrationNeeded = true;
    };

    /// Restores the stored values. Throws FileNotFoundError when the core has no storage directory.
    RemoteConfig(const BackendPlatform& platform, QuibCore& core, PreferenceStore& store,
                 const Configuration& configuration);

    /// Starts the first update. It and both fetches throw InvalidOperationError until the networking is configured.
    void Initialize();
    /// Sends nothing while the update policy forbids it, but raises the event all the same.
    Task<> Fetch() { return AwaitUpdate(false); }
    Task<> ForceFetch() { return AwaitUpdate(true); }

    /// Single values in place of the shipped ones, as a tester gives them.
    void OverrideDefaults(const RemoteConfigMap& values);

    const RemoteConfigMeta& Info() const { return meta; }
    void UpdateSettings(Settings value) { settings = std::move(value); }

    int operator[](RemoteConfigKeyInt key) const override;
    int64_t operator[](RemoteConfigKeyLong key) const override;
    bool operator[](RemoteConfigKeyBool key) const override;
    float operator[](RemoteConfigKeyFloat key) const override;
    double operator[](RemoteConfigKeyDouble key) const override;
    std::string operator[](RemoteConfigKeyString key) const override;
    Json operator[](RemoteConfigKeyList key) const override;
    Json operator[](RemoteConfigKeyDictionary key) const override;
    void ReadRecord(std::string_view key, const RecordReader& read) const override;

    Event<> remoteConfigChanged;

private:
    /// Shared with the workers, and so never changed.
    using Values = std::shared_ptr<const RemoteConfigMap>;
    struct Files;

    void Restore(const Configuration& configuration);
    void SetDefaults(const std::string& path);
    void ResetFetchDateOnVersionChange(PreferenceStore& store);
    void Validate() const;
    bool IsPossibleUpdateAtThisTime() const;
    void OnApplicationFocused();

    Task<> AwaitUpdate(bool force);
    Task<> Update(bool notify, bool force, Completion<> finished = {});
    Task<bool> TryUpdate(bool notify, CancellationToken token);
    Task<Values> FetchConfig(CancellationToken token);
    Task<> ActivateFetched(Values fetched);
    Task<> ActivateEmergency();
    Task<> Store(Values fetched);

    const Json* Find(std::string_view key, std::string_view type, const std::function<bool(const Json&)>& accept) const;
    double ReadNumber(std::string_view key, std::string_view type) const;

    BackendPlatform platform;
    QuibCore& core;
    std::shared_ptr<Files> files;
    Settings settings;
    RemoteConfigMeta meta;
    /// Missing while the defaults are the source.
    Values sourceData;
    Values defaultData;
    std::optional<double> lastUpdateTime;
    CancellationSource runningFetch;
    long writeCount = 0;
    bool isUpdating = false;
    Scope scope;
};

/// Starts the back end and then its remote configuration, with the game's defaults file.
class QuibRemoteConfig {
public:
    QuibRemoteConfig(const BackendPlatform& platform, QuibCore& core, PreferenceStore& store)
        : platform(platform), core(core), store(store) {}

    Task<> Configure();
    /// Made on first use, so that it reads the files of the server chosen by then.
    RemoteConfig& Client();

private:
    BackendPlatform platform;
    QuibCore& core;
    PreferenceStore& store;
    std::optional<RemoteConfig> client;
    Connection changed;
};

/// The back end's own list of tunables as the source that the game runs on, in place of the usual one: the shipped
/// defaults at once, the back end's values once fetched, and fresh ones when the game comes back on another day.
class ServerRemoteConfigService final : public TypedRemoteValues<ServerRemoteConfigService, IRemoteConfigService> {
public:
    /// `replacedDefaults` stand in for single values of the defaults file. Throws FileNotFoundError when the back end
    /// has no folder for its files.
    ServerRemoteConfigService(const BackendPlatform& platform, QuibCore& core, PreferenceStore& store,
                              const RemoteConfigMap& replacedDefaults);

    /// Fails with the back end's start, and then serves the defaults.
    Task<> Configure() override { return starter.Configure(); }

    using TypedRemoteValues::operator[];
    Json operator[](RemoteConfigKeyList key) const final;
    Json operator[](RemoteConfigKeyDictionary key) const final;
    void ReadRecord(std::string_view key, const RecordReader& read) const override { client.ReadRecord(key, read); }

private:
    friend TypedRemoteValues;

    template <class T>
    auto ReadTyped(RemoteConfigKey<T> key) const {
        return client[key];
    }

    QuibRemoteConfig starter;
    RemoteConfig& client;
    Connection changed;
};

}  // namespace PL
