/*
 * Feeds the milestone tracker from two events, paid revenue and a change of the player's level,
 * and answers its question about completed levels.
 */
#include "ad_networks/ecpm_milestone.h"

#include "ads/units/ad_unit.h"
#include "api/ads/ad_result.h"
#include "api/ads/ads_controller.h"
#include "base/json.h"

namespace PL {

void EcpmMilestoneSettings::MapJson(JsonFields& f) {
    f("config", config);
    f("events", events);
}

// The tracker calls CompletedLevels while it is being built, so playerLevel has to be initialised
// before it.
EcpmMilestoneWatch::EcpmMilestoneWatch(const EcpmMilestoneSettings& settings, const Services& services)
    : playerLevel(services.playerLevel), tracker(settings, services.analytics, *this, services.store) {
    // UpdateConfig runs no check itself; the next interstitial or level change does.
    tracker.UpdateConfig(settings.config);
    connections += services.ads.revenuePaid.Connect([this](const RevenuePaidInfo& info) { OnRevenuePaid(info); });
    connections += playerLevel.currentLevelChanged.Connect([this] { tracker.OnLevelCompleted(); });
}

void EcpmMilestoneWatch::OnRevenuePaid(const RevenuePaidInfo& info) {
    if (info.ad == Ad::Interstitial) {
        tracker.OnInterstitialShown({.revenue = info.revenue, .adFormat = std::string(ToLogString(info.ad))});
    }
}

}  // namespace PL
