#pragma once

#include <map>
#include <string>

namespace PL {

class JsonFields;
class Settings;

/// How the local mediation and bid services behave. Times are seconds, prices US dollars for one impression.
struct HouseAdsSettings {
    /// Throws SettingsError.
    static HouseAdsSettings Load(const Settings& settings);

    void MapJson(JsonFields& f);

    bool fill = true;
    bool displayFails = false;
    bool startFails = false;
    float startDelay = 0.1f;
    float loadDelay = 0.3f;
    float bidDelay = 0.1f;
    float interstitialSeconds = 2;
    float rewardedSeconds = 5;
    double bannerRevenue = 0.0002;
    double interstitialRevenue = 0.008;
    double rewardedRevenue = 0.015;
    /// What the house pays for these ad units in place of its price for their format.
    std::map<std::string, double> adUnitRevenues;
    double bidPrice = 0.0001;
};

}  // namespace PL
