#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "remote/backend/quib_networking.h"

namespace PL {

enum class FetchStatus { NoFetchYet, Success, Failure };
enum class RemoteConfigSource { Default, Remote };

using RemoteConfigMap = std::map<std::string, Json, std::less<>>;

/// Where the server client's values come from, and how its last fetch went.
struct RemoteConfigMeta {
    void MapJson(JsonFields& f);

    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    /// Ticks of 100 ns since 1601-01-01 UTC; 0 for none.
    int64_t lastFetchTime = 0;
    RemoteConfigSource source = RemoteConfigSource::Default;
    uint64_t schemaVersion = 0;
    /// The last update failed.
    bool isEmergencyStateActive = false;
};

/// The two files in which the server client keeps its values and its state. Each server has a pair of its own. A write
/// replaces its file in one step or throws; callers on several threads bring their own lock.
class RemoteConfigPersistence {
public:
    /// Throws FileNotFoundError without a directory.
    RemoteConfigPersistence(const std::optional<std::string>& storageDirectory, QuibNetworking::Server server);

    static std::string_view ServerSuffix(QuibNetworking::Server server);

    void StoreRemoteConfig(const RemoteConfigMap& values) const;
    void StoreRemoteConfigMeta(const RemoteConfigMeta& meta) const;

    const std::string filePath;
    const std::string fileMetaPath;
};

}  // namespace PL
