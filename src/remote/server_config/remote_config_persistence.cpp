/*
 * Builds the paths of the values file and the state file for one server, and writes each as JSON.
 * The two writes are independent, so their order is the caller's to choose.
 */
#include "remote/server_config/remote_config_persistence.h"

#include <nlohmann/json.hpp>

#include "api/device/native_shim.h"
#include "core/dev_log.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr std::string_view remoteConfigFile = "com.remote-config.file";
constexpr std::string_view remoteConfigMetaFile = "com.remote-config.meta.file";

std::string PathOf(const std::optional<std::string>& directory, std::string_view name, QuibNetworking::Server server) {
    // This runs while the constructor initializes its members, so without a directory no object
    // comes into being.
    if (!directory) {
        DevLog::Error(LogCategory::RemoteConfig, "can't create persistence");
        throw FileNotFoundError("[RemoteConfig] can't create persistence");
    }
    return fmt::format("{}/{}{}", *directory, name, RemoteConfigPersistence::ServerSuffix(server));
}

}  // namespace

// These names are the format of the kept file: a renamed one would no longer match the files
// already on a device.
void RemoteConfigMeta::MapJson(JsonFields& f) {
    f("LastFetchStatus", lastFetchStatus);
    f("LastFetchTime", lastFetchTime);
    f("Source", source);
    f("SchemaVersion", schemaVersion);
    f("IsEmergencyStateActive", isEmergencyStateActive);
}

RemoteConfigPersistence::RemoteConfigPersistence(const std::optional<std::string>& storageDirectory,
                                                 QuibNetworking::Server server)
    : filePath(PathOf(storageDirectory, remoteConfigFile, server)),
      fileMetaPath(PathOf(storageDirectory, remoteConfigMetaFile, server)) {}

std::string_view RemoteConfigPersistence::ServerSuffix(QuibNetworking::Server server) {
    using enum QuibNetworking::Server;
    switch (server) {
    // Production uses the bare file name, while Staging1 turns "com.remote-config.file" into
    // "com.remote-config.file.staging". Changing a suffix would make the client overlook what it
    // kept under the old one.
    case Production:
        return "";
    case Staging1:
        return ".staging";
    case Qa1:
        return ".qa1";
    case Qa2:
        return ".qa2";
    case Dev1:
        return ".dev1";
    case Dev2:
        return ".dev2";
    }
    // Reached only for a number that is none of the enumerators listed above.
    return ".unknown";
}

void RemoteConfigPersistence::StoreRemoteConfig(const RemoteConfigMap& values) const {
    WriteFile(filePath, ToJson(values));
}

void RemoteConfigPersistence::StoreRemoteConfigMeta(const RemoteConfigMeta& meta) const {
    WriteFile(fileMetaPath, ToJson(meta));
}

}  // namespace PL
