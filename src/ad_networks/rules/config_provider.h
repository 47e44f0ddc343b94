#pragma once

#include <cstdint>

#include "ad_networks/mediation/mediation_settings.h"

namespace PL {

class IPreferences;
class IRemoteConfigValues;
class IRetentionDayService;

/// Further units by how long the player has stayed with the game. Only the three lists of each set are used.
struct RetentionDayAdUnits {
    const AdUnitsConfig& GetConfigByDate(uint32_t day) const;

    void MapJson(JsonFields& f);

    AdUnitsConfig from0To7;
    AdUnitsConfig from8To30;
    AdUnitsConfig from31;
};

struct AdUnitOverrideData {
    void MapJson(JsonFields& f);

    Ad adType = Ad::Banner;
    std::string originalAdUnit;
    std::string targetAdUnit;
};

/// The units that are swapped for others in one region.
struct AdUnitOverrideByGeoData {
    void Override(AdUnitsConfig& adUnitsConfig) const;

    void MapJson(JsonFields& f);

    std::string geo;
    std::vector<AdUnitOverrideData> overridesData;
};

/// Puts together the ad units of a run from the settings, the remote values and the player's progress, and owns the
/// configuration that the ads controller then works with.
class AdsControllerConfigProvider {
public:
    struct Sources {
        void MapJson(JsonFields& f);

        ApplovinStaticAdsSettings settings;
        AdsControllerConfig config;
        /// Interstitial units for the early levels.
        std::vector<std::string> alternativeAdUnitsConfigForInters;
        RetentionDayAdUnits retentionDayAdUnits;
        std::vector<AdUnitOverrideByGeoData> adUnitsOverrideByGeoData;
    };

    AdsControllerConfigProvider(Sources sources, const IRemoteConfigValues& remoteConfig,
                                const IPreferences& preferences, const IRetentionDayService& retentionDayService);

    /// Called once, when the remote values can be read.
    AdsControllerConfig& PrepareOnBoot();
    AdsControllerConfig& GetConfig() { return sources.config; }

    int MaxLevelForAlternativeInter() const;
    const std::vector<std::string>& IntersAdUnits() const { return sources.config.adUnits.interstitialAdUnitIds; }
    const std::vector<std::string>& AlternativeAdUnitsConfigForInters() const {
        return sources.alternativeAdUnitsConfigForInters;
    }

private:
    void AddAlternativeUnits(AdUnitsConfig& set) const;
    void AddRetentionUnits(AdUnitsConfig& set) const;
    void ApplyGeoOverrides(AdUnitsConfig& set) const;

    Sources sources;
    const IRemoteConfigValues& remoteConfig;
    const IPreferences& preferences;
    const IRetentionDayService& retentionDayService;
};

}  // namespace PL
