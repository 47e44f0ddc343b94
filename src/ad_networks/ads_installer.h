#pragma once

#include "ad_networks/early_interstitials.h"
#include "ad_networks/ecpm_milestone.h"
#include "ad_networks/game_ads_controller.h"
#include "ad_networks/retention.h"
#include "ad_networks/rules/config_provider.h"
#include "ad_networks/rules/configurable_conditions.h"
#include "ad_networks/rules/show_conditions.h"
#include "ads/ads_session_values.h"
#include "ads/return_from_background.h"
#include "ads/view/rewarded_ad_popups.h"
#include "sdk/ads/local_bid_service.h"
#include "sdk/ads/local_mediation.h"
#include "sdk/ads/view/house_ad_views.h"

namespace PL {

class Engine;
struct PopupInstaller;

/// The game's side of the "ads" settings; `HouseAdsSettings` is the networks' side.
struct AdsSettings {
    enum class Provider { Mediation, NoAds };

    struct ReturnFromBackground {
        void MapJson(JsonFields& f);

        std::string placement;
        double delaySecondsToShow = 30;
    };

    /// Throws SettingsError.
    static AdsSettings Load(const Settings& settings);

    void MapJson(JsonFields& f);

    Provider provider = Provider::Mediation;
    bool preloadAdsOnStart = true;
    DisableAdTypes disableAdTypes;
    ReturnFromBackground returnFromBackground;
    AdsControllerConfigProvider::Sources sources;
    AmazonAdsSettings bids;
    /// Without it the game has no early interstitial units.
    std::optional<EarlyInterstitialsConfig> earlyInterstitials;
    EcpmMilestoneSettings ecpmMilestone;
    /// Without it the interstitials follow the tunables' rules.
    std::optional<AdsConfig> showRules;
};

/// Advertising for the whole run. The start-up awaits `Initialize()` once the remote values can be read, and the game
/// scene holds an `ApplovinAdsController::GameLink`.
struct AdsInstaller {
    struct Services {
        Journal& journal;
        ICrashReporter& crashReporter;
        IPreferences& preferences;
        const IGameContext& gameContext;
        const IRemoteConfigService& remoteConfig;
        IAnalyticsTracker& analytics;
    };

    /// Throws SettingsError.
    AdsInstaller(Engine& engine, const Services& services);
    AdsInstaller(const AdsInstaller&) = delete;
    AdsInstaller& operator=(const AdsInstaller&) = delete;
    ~AdsInstaller();

    /// Whether the ads have started. The game goes on either way.
    Task<bool> Initialize();

    const AdsSettings settings;
    const HouseAdsSettings houseAdsSettings;
    HouseAdScreen houseAdScreen;
    LocalMediation mediation;
    LocalBidService bids;
    RetentionDayService retentionDayService;
    AdsControllerConfigProvider configProvider;
    AdsSessionValues sessionValues;
    AdsAppValues appValues;
    ApplovinAdsConditions conditions;
    ApplovinAdsController controller;
    ImpressionsAnalytics impressionsAnalytics;
    PlayerLevelSource playerLevel;
    std::optional<EarlyInterstitialsPlugin> earlyInterstitials;
    std::optional<EcpmMilestoneWatch> ecpmMilestone;
};

/// Advertising as the screens meet it, for as long as they are up.
struct AdsUIInstaller {
    struct Services {
        AdsInstaller& ads;
        const PauseChecker& pauseChecker;
        PopupInstaller& popups;
        const IRemoteConfigValues& remoteConfig;
        IGdprPresenter& gdprPresenter;
        const ISupportService& supportService;
    };

    AdsUIInstaller(Engine& engine, const Services& services);

    RewardedAdPopups popups;
    AdsPresenter presenter;
    InterstitialReturnFromBackgroundWithDelay returnFromBackground;
};

}  // namespace PL
