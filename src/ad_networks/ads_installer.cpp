/*
 * Builds the game's advertising from its settings and ties it to the engine and the other
 * services. The settings choose between a mediated provider and one without ads, and decide
 * whether the optional early interstitials and the milestone watch exist at all. The run-long
 * installer owns the controller with all that it draws on; the screens' installer borrows that
 * controller for its presenter and for the ad shown on return from the background.
 */
#include "ad_networks/ads_installer.h"

#include "ad_networks/mediation/bid_preloader.h"
#include "ad_networks/mediation/mediation_provider.h"
#include "ads/units/no_ads_provider.h"
#include "engine/engine.h"
#include "remote/remote_config.h"
#include "ui/popup_installer.h"

namespace PL {
namespace {

/// Uses the members that stand before the controller.
AdsController::Setup ControllerSetup(Engine& engine, AdsInstaller& ads) {
    // The provider without ads is the default, replaced below only when the settings ask for
    // mediation.
    AdsController::Setup setup{.scheduler = engine.scheduler,
                               .device = engine.device,
                               .sessionValues = ads.sessionValues,
                               .providerFactory = [] { return std::make_unique<NoAdsProvider>(); },
                               .conditions = &ads.conditions,
                               .preloadAdsOnStart = ads.settings.preloadAdsOnStart,
                               .disableAdTypes = ads.settings.disableAdTypes};
    if (ads.settings.provider == AdsSettings::Provider::Mediation) {
        // Both factories hold their own copy of this, since they may be called after this function
        // has returned.
        const MediationAccess access{engine.scheduler, ads.mediation, ads.settings.sources.settings};
        setup.providerFactory = [access] { return std::make_unique<ApplovinAdsProvider>(access); };
        setup.preloaderFactory = AmazonAdsPreloaderFactory{ads.bids, ads.settings.bids, access};
    }
    return setup;
}

}  // namespace

AdsSettings AdsSettings::Load(const Settings& settings) {
    auto loaded = settings.Get<AdsSettings>("ads");
    // A provider value outside the enumeration is rejected here, while the settings can still name
    // the faulty key, rather than falling through to no ads later.
    if (!IsEnumerator(loaded.provider)) {
        settings.Reject("ads.provider", "expected Mediation or NoAds");
    }
    return loaded;
}

void AdsSettings::ReturnFromBackground::MapJson(JsonFields& f) {
    f("placement", placement);
    f("delay_seconds", delaySecondsToShow);
}

void AdsSettings::MapJson(JsonFields& f) {
    f("provider", provider);
    f("preload_ads_on_start", preloadAdsOnStart);
    f("disable_ad_types", disableAdTypes);
    f("return_from_background", returnFromBackground);
    f("bids", bids);
    f.OmitEmpty("early_interstitials", earlyInterstitials);
    f.OmitEmpty("show_rules", showRules);
    f("ecpm_milestone", ecpmMilestone);
    // Passing the same fields on puts the sources' keys beside these ones, not in an object of
    // their own, so their names must not clash.
    sources.MapJson(f);
}

// Members are built in the order the header declares them, whatever this list says. Later ones
// take earlier ones by reference, as the conditions do the config provider, so moving a
// declaration can hand over an object not yet built.
AdsInstaller::AdsInstaller(Engine& engine, const Services& services)
    : settings(AdsSettings::Load(engine.settings)),
      houseAdsSettings(HouseAdsSettings::Load(engine.settings)),
      houseAdScreen(engine.canvas),
      mediation(engine.scheduler, engine.device, engine.store, services.journal, houseAdsSettings, houseAdScreen),
      bids(engine.scheduler, engine.device, services.journal, houseAdsSettings),
      retentionDayService(engine.store, engine.clock),
      configProvider(settings.sources, services.remoteConfig, services.preferences, retentionDayService),
      sessionValues(engine.scheduler),
      appValues(services.preferences),
      conditions(services.remoteConfig, {sessionValues}, appValues, configProvider,
                 settings.showRules ? &*settings.showRules : nullptr),
      controller(ControllerSetup(engine, *this),
                 {services.analytics, services.crashReporter, services.remoteConfig, appValues, services.gameContext}),
      impressionsAnalytics(services.preferences, controller, services.analytics, engine.clock),
      playerLevel(engine.scheduler, services.preferences) {
    if (settings.earlyInterstitials) {
        earlyInterstitials.emplace(controller, playerLevel, *settings.earlyInterstitials, engine.store);
        // The controller is given the plugin itself, which is why the destructor has to take it
        // back.
        controller.RegisterPlugin(*earlyInterstitials);
    }
    // An empty list of events means that no watch is made.
    if (!settings.ecpmMilestone.events.empty()) {
        ecpmMilestone.emplace(settings.ecpmMilestone,
                              EcpmMilestoneWatch::Services{controller, playerLevel, services.analytics, engine.store});
    }
}

// Runs before any member is destroyed. The plugin is declared after the controller and so goes
// first; unregistering here keeps the controller from outliving a plugin it still knows.
AdsInstaller::~AdsInstaller() {
    if (earlyInterstitials) {
        controller.UnregisterPlugin(*earlyInterstitials);
    }
}

Task<bool> AdsInstaller::Initialize() {
    return InitializeAsync(controller, configProvider.PrepareOnBoot());
}

AdsUIInstaller::AdsUIInstaller(Engine& engine, const Services& services)
    : popups(services.popups.manager, services.popups.hudViewFactory),
      presenter({engine.scheduler, engine.device, services.ads.controller, services.remoteConfig, popups,
                 services.gdprPresenter, services.supportService}),
      returnFromBackground(
          {.pauseChecker = services.pauseChecker,
           .clock = engine.clock,
           .remoteConfig = services.remoteConfig,
           .adsController = services.ads.controller,
           .isBlockingPopupShowing = [&manager = services.popups.manager] { return manager.IsAnyPopupActive(); },
           .placement = services.ads.settings.returnFromBackground.placement,
           .delaySecondsToShow = services.ads.settings.returnFromBackground.delaySecondsToShow}) {}

}  // namespace PL
