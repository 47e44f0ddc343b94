#pragma once

#include <vector>

#include "ad_networks/early_interstitials.h"
#include "ad_networks/ecpm_tracker.h"
#include "base/event.h"

namespace PL {

class IAdsController;
struct RevenuePaidInfo;

/// The settings member "ads.ecpm_milestone": the milestone events that the attribution service knows, each with its
/// token, and the one to look out for. Without events, as the game ships, nothing is watched.
struct EcpmMilestoneSettings final : IAdjustEcpmEventsProvider {
    void MapJson(JsonFields& f);
    std::vector<AdjustEcpmEventData> GetEventDatas() const override { return events; }

    AdjustEcpmRemoteConfig config;
    std::vector<AdjustEcpmEventData> events;
};

/// Hands the milestone tracker each interstitial's revenue and each level that the player finishes. A level counts
/// once its win is recorded, which is when the player's place moves on.
class EcpmMilestoneWatch final : IAdjustEcpmUserProgress {
public:
    struct Services {
        IAdsController& ads;
        const EarlyInterstitialsPlugin::IDataSource& playerLevel;
        IAnalyticsTracker& analytics;
        PreferenceStore& store;
    };

    EcpmMilestoneWatch(const EcpmMilestoneSettings& settings, const Services& services);

    int CompletedLevels() const override { return playerLevel.CurrentLevel() - 1; }

private:
    void OnRevenuePaid(const RevenuePaidInfo& info);

    const EarlyInterstitialsPlugin::IDataSource& playerLevel;
    AdjustEcpmEventTracker tracker;
    Connections connections;
};

}  // namespace PL
