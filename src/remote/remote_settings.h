#pragma once

#include <optional>
#include <string>

#include "sdk/remote_value.h"

namespace PL {

class PackagedFiles;
class Settings;

/// The settings "backend".
struct BackendSettings {
    /// Throws SettingsError.
    static BackendSettings Load(const Settings& settings);

    void MapJson(JsonFields& f);

    /// Ends in "/", or is empty when there is no back end.
    std::string url;
    std::optional<std::string> token = "";
};

/// The settings "remote_config".
struct RemoteConfigSettings {
    /// Where the tunables come from: `source` and its fetches, or the back end's own list at "backend.url".
    enum class Provider { Source, Backend };

    /// Throws SettingsError, also for a default that could not be read in place of the shipped one.
    static RemoteConfigSettings Load(const Settings& settings, const PackagedFiles& files);

    void MapJson(JsonFields& f);

    Provider provider = Provider::Source;
    /// A file or a URL that holds one JSON object; empty when nothing is fetched.
    std::string source;
    double minimumFetchIntervalSeconds = 3600;
    double fetchTimeoutSeconds = 60;
    RemoteValueMap defaults;
};

}  // namespace PL
