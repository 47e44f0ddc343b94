/*
 * Reads the "analytics" section and refuses unusable values at start-up, before any service is
 * built from them.
 */
#include "analytics/analytics_settings.h"

#include "engine/services/settings.h"
#include "sdk/attribution_service.h"

namespace PL {

AnalyticsSettings AnalyticsSettings::Load(const Settings& settings) {
    auto analytics = settings.Get<AnalyticsSettings>("analytics");
    if (!LocalAttributionService::IsAppToken(analytics.appToken)) {
        settings.Reject("analytics.appToken", "expected 12 lower-case letters and digits");
    }
    // A period of exactly 0 is refused as well, so the level statistics are handed a positive
    // interval.
    if (analytics.autoSavePeriod <= 0) {
        settings.Reject("analytics.autoSavePeriod", "expected more than 0 seconds");
    }
    return analytics;
}

// The quoted names are the keys of the settings, so renaming one changes what the settings must
// contain.
void AnalyticsSettings::MapJson(JsonFields& f) {
    f("appToken", appToken);
    f("autoSavePeriod", autoSavePeriod);
    f("trackImpressions", trackImpressions);
    f("trackOriginalImpression", trackOriginalImpression);
    f("data", data);
}

}  // namespace PL
