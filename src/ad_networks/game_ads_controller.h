#pragma once

#include "ads/ads_app_values.h"
#include "ads/ads_controller.h"
#include "ads/ads_observers.h"
#include "core/persistence/game_stats.h"

namespace PL {

class IGameTypeController;
class ILevelsController;
class IRemoteConfigService;

/// The ads controller that the game runs. To the neutral core it adds the first loads, the remote values, and the
/// reports of revenue and failures with the level in which they happened.
class ApplovinAdsController : public AdsController {
public:
    struct Services {
        IAnalyticsTracker& analytics;
        ICrashReporter& crashReporter;
        const IRemoteConfigService& remoteConfig;
        AdsAppValues& appValues;
        const IGameContext& gameContext;
    };

    /// Lends the game scene's controllers to the reports for as long as it lives. Without it, revenue goes out without
    /// a level and failures are only logged.
    class GameLink {
    public:
        GameLink(ApplovinAdsController& ads, const ILevelsController& levelsController,
                 const IGameTypeController& gameTypeController);
        GameLink(const GameLink&) = delete;
        GameLink& operator=(const GameLink&) = delete;
        ~GameLink();

    private:
        ApplovinAdsController& ads;
    };

    ApplovinAdsController(const Setup& setup, Services services);

    void Initialize(AdsControllerConfig& adsConfig, Reply<bool> initializeCallback) override;
    void LoadAndShowRewardedAd(const std::string& placement, float timeout, AdCallback adCallback) override;

private:
    void LoadAds();
    void OnRevenuePaid(const RevenuePaidInfo& info);
    void LocateImpression(const std::string& placement, LevelIndex& level, GameType& gameType) const;
    void OnAdFailure(const AdsFailureTracker::FailInfo& info);

    const Services services;
    const ILevelsController* levelsController = nullptr;
    const IGameTypeController* gameTypeController = nullptr;
    AdsFailureTracker adsFailureTracker;
    AdsCrashlyticsReporter adsCrashlyticsReporter;
    Scope gameScope;
};

}  // namespace PL
