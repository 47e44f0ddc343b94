/*
 * Reads the "ads" section of the settings into a struct and reports waits outside the allowed
 * range through Reject. MapJson ties each JSON name to its field.
 */
#include "sdk/ads/house_ads_settings.h"

#include "engine/services/settings.h"

namespace PL {

HouseAdsSettings HouseAdsSettings::Load(const Settings& settings) {
    const auto loaded = settings.Get<HouseAdsSettings>("ads");
    // The start and the screens wait for these without a time-out.
    const auto requireShort = [&](const char* member, float seconds) {
        // Both ends pass: 0 and 600 are accepted, while -0.1 and 600.5 are rejected.
        if (seconds < 0 || seconds > 600) {
            settings.Reject(member, "expected 0 to 600 seconds");
        }
    };
    // These names repeat the keys in MapJson behind the prefix "ads.", so a renamed key has to
    // change in both places.
    requireShort("ads.start_delay", loaded.startDelay);
    requireShort("ads.load_delay", loaded.loadDelay);
    requireShort("ads.bid_delay", loaded.bidDelay);
    requireShort("ads.interstitial_seconds", loaded.interstitialSeconds);
    requireShort("ads.rewarded_seconds", loaded.rewardedSeconds);
    return loaded;
}

void HouseAdsSettings::MapJson(JsonFields& f) {
    f("fill", fill);
    f("display_fails", displayFails);
    f("start_fails", startFails);
    f("start_delay", startDelay);
    f("load_delay", loadDelay);
    f("bid_delay", bidDelay);
    f("interstitial_seconds", interstitialSeconds);
    f("rewarded_seconds", rewardedSeconds);
    f("banner_revenue", bannerRevenue);
    f("interstitial_revenue", interstitialRevenue);
    f("rewarded_revenue", rewardedRevenue);
    f("ad_unit_revenues", adUnitRevenues);
    f("bid_price", bidPrice);
}

}  // namespace PL
