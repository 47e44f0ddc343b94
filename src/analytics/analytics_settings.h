#pragma once

#include <string>

#include "api/analytics/analytics_data.h"

namespace PL {

class Settings;

/// The settings "analytics".
struct AnalyticsSettings {
    /// Throws SettingsError.
    static AnalyticsSettings Load(const Settings& settings);

    void MapJson(JsonFields& f);

    /// The attribution service's name for this application.
    std::string appToken;
    /// Seconds between two saves of the time on a level.
    double autoSavePeriod = 1;
    /// Whether revenue is logged as the service's standard impression event and, if so, also as the game's own.
    bool trackImpressions = true;
    bool trackOriginalImpression = true;
    AnalyticsData data;
};

}  // namespace PL
