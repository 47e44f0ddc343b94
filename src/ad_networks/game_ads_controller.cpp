/*
 * Ties the base ads controller to the game: it starts the first loads, sets the fallback for
 * rewarded ads, and reports revenue and failures with the level and mode they belong to. Revenue
 * comes in as an event, is matched to a level, turned into a report and handed to analytics.
 * GameLink lends the level and mode controllers for as long as it lives, so both pointers can be
 * null and are checked before use.
 */
#include "ad_networks/game_ads_controller.h"

#include "ads/ads_debug.h"
#include "api/ads/ads_presenter.h"
#include "api/analytics/ad_reports.h"
#include "api/analytics/analytics_tracker.h"
#include "api/puzzle/levels_controller.h"
#include "base/enum.h"
#include "core/analytics/tracking_catalogue.h"
#include "remote/keys.h"
#include "sdk/crash_reporter.h"

namespace PL {
namespace {

AdShowInfo ToAdShowInfo(const RevenuePaidInfo& info, const LevelIndex& level, GameType gameType) {
    std::vector<AnalyticParameter> parameters{
        {"level_id", level.id}, {"position", std::to_string(level.position)}, {"mode", AnalyticsString(gameType)}};
    // A waterfall equal to a default one carries no data, so its parameters are left out of the
    // report.
    if (const auto& waterfall = info.waterfallInfo; waterfall != RevenueWaterfallInfo{}) {
        const WaterfallParameters details{
            {waterfall.name, waterfall.testName, waterfall.latency, waterfall.networkName, waterfall.networkLatency}};
        for (auto& parameter : details.GetWaterfallParameters()) {
            parameters.push_back(std::move(parameter));
        }
    }
    return {.revenue = info.revenue,
            .currency = info.currency,
            .placement = info.placement,
            .adFormat = std::string(ToLogString(info.ad)),
            .network = info.network,
            .networkPlacementId = info.networkPlacementId,
            .adReviewCreativeId = info.adReviewCreativeId,
            .additionalParameters = std::move(parameters),
            .adUnitIdentifier = info.adUnitIdentifier,
            .mediation = info.mediation};
}

}  // namespace

ApplovinAdsController::GameLink::GameLink(ApplovinAdsController& ads, const ILevelsController& levelsController,
                                          const IGameTypeController& gameTypeController)
    : ads(ads) {
    ads.levelsController = &levelsController;
    ads.gameTypeController = &gameTypeController;
}

// Both pointers are cleared no matter which link set them, so a new link must be made only after
// the old one is gone.
ApplovinAdsController::GameLink::~GameLink() {
    ads.levelsController = nullptr;
    ads.gameTypeController = nullptr;
}

ApplovinAdsController::ApplovinAdsController(const Setup& setup, Services services)
    : AdsController(setup),
      services(services),
      adsFailureTracker(*this),
      adsCrashlyticsReporter(*this, services.crashReporter),
      gameScope(setup.scheduler) {
    gameScope.Listen(services.remoteConfig.remoteConfigChanged, [this] { AdsConditions().Configure(); });
    gameScope.Listen(revenuePaid, [this](const RevenuePaidInfo& info) { OnRevenuePaid(info); });
    gameScope.Listen(interstitialDidShow, [&appValues = services.appValues](const std::string& placement) {
        // Each interstitial writes this flag, so one shown at any other placement clears what a
        // restart had set.
        appValues.isLevelRestarted = placement == AdPlacements::restartLevel;
    });
    gameScope.Listen(adsFailureTracker.onAdFailure,
                     [this](const AdsFailureTracker::FailInfo& info) { OnAdFailure(info); });
}

void ApplovinAdsController::Initialize(AdsControllerConfig& adsConfig, Reply<bool> initializeCallback) {
    AdsController::Initialize(adsConfig, [this, callback = std::move(initializeCallback)](bool success) {
        if (success) {
            // The core sets its preloaders up only after this callback.
            gameScope.After(0, [this] { LoadAds(); }, Clock::Real);
        }
        // The caller hears of failure as well as success, and may pass an empty callback. The
        // loads are only queued above, so they do not hold this call up.
        if (callback) {
            callback(success);
        }
    });
}

// Needs the config to be present, since it is read without a check. Conditions are configured
// first so that the loads start under current rules. Interstitials and rewarded ads are requested
// in any case, but the banner only while ads are enabled.
void ApplovinAdsController::LoadAds() {
    ConfigureConditions();
    LoadInterstitial(AdChannel::Main);
    LoadRewarded(AdChannel::Main);
    if (Config()->useReserveAdChannel) {
        LoadInterstitial(AdChannel::Reserve);
        LoadRewarded(AdChannel::Reserve);
    }
    if (IsAdsEnabled()) {
        LoadBanner();
    }
}

void ApplovinAdsController::LoadAndShowRewardedAd(const std::string& placement, float timeout, AdCallback adCallback) {
    if (auto* adsConfig = Config()) {
        // The remote value is read at every request, so a change takes effect with the next
        // rewarded ad. It has to be written before the base class starts the request, and without
        // a config the request goes ahead unchanged.
        adsConfig->canFallbackToInterstitial = services.remoteConfig[Keys::isShowInterstitialAfterFailedReward];
    }
    AdsController::LoadAndShowRewardedAd(placement, timeout, std::move(adCallback));
}

void ApplovinAdsController::OnRevenuePaid(const RevenuePaidInfo& info) {
    // Revenue that arrives before both analytics and ads are initialised is dropped, not kept for
    // later.
    if (!services.analytics.IsInitialized() || !IsInitialized()) {
        return;
    }
    // Declared outside the try block so that the handler can log whatever was found before the
    // failure.
    LevelIndex level;
    GameType gameType = GameType::None;
    try {
        LocateImpression(info.placement, level, gameType);
        services.analytics.TrackRevenue(ToAdShowInfo(info, level, gameType));
    } catch (const std::exception&) {
        // The revenue is lost to the report, but the ad was shown and paid: the game goes on, and the failure is
        // counted and reported with what was known of the impression.
        services.crashReporter.Log(fmt::format(
            "OnRevenuePaid mode:{}, levelIndex:{}, revenueInfo:{}, LevelsController:{}, GameTypeController:{}",
            EnumName(gameType), fmt::format("{} at {}", level.id, level.position),
            fmt::format("{} {} for {}", info.revenue, info.currency, info.placement), levelsController ? "set" : "",
            gameTypeController ? "set" : ""));
        gameScope.scheduler.Report(std::current_exception());
    }
}

// Without a levels controller the arguments keep the values the caller gave them, here an empty
// level and GameType::None.
void ApplovinAdsController::LocateImpression(const std::string& placement, LevelIndex& level,
                                             GameType& gameType) const {
    if (levelsController) {
        level = levelsController->CurrentLevelIndex();
        gameType = levelsController->Type();
    }
    // By the time of this ad the levels controller already points at the next level.
    if (placement == AdPlacements::continueLevel) {
        // If position 12 was just completed and the controller already reports 13, the impression
        // counts for 12. Level and type fall back separately to the controller's values when none
        // was recorded.
        level = services.gameContext.completedLevelIndex.value_or(level);
        gameType = services.gameContext.completedGameType.value_or(gameType);
    }
}

// The failure report needs the current mode, so without a game type controller the failure is only
// logged and not tracked.
void ApplovinAdsController::OnAdFailure(const AdsFailureTracker::FailInfo& info) {
    if (gameTypeController) {
        TrackAndNotShown(services.analytics, info, AnalyticsString(gameTypeController->CurrentType()));
    } else {
        AdsDebug::LogError("GameTypeController == null: {}", true);
    }
}

}  // namespace PL
