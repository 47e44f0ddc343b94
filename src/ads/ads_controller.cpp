// Starting the ads, building and loading the units. Requests are served in ads_controller_requests.cpp.
#include "ads/ads_controller.h"

#include <algorithm>
#include <stdexcept>

#include "ads/ads_debug.h"
#include "ads/cheat_controller.h"
#include "ads/units/no_ads_provider.h"
#include "base/enum.h"

namespace PL {

// Only stores what it is given. The provider, units and preloaders come later, so consent can be
// set and plugins registered before Initialize.
AdsController::AdsController(Setup setup)
    : scheduler(setup.scheduler),
      device(setup.device),
      sessionValues(setup.sessionValues),
      providerFactory(std::move(setup.providerFactory)),
      preloaderFactory(std::move(setup.preloaderFactory)),
      preloadAdsOnStart(setup.preloadAdsOnStart),
      disableAdTypes(setup.disableAdTypes),
      scope(scheduler) {
    if (setup.conditions) {
        adsConditions.Add(*setup.conditions);
    }
}

void AdsController::Initialize(AdsControllerConfig& adsConfig, Reply<bool> initializeCallback) {
    // The guard looks at the provider, not at isInitialized. After rejected ad units a second call
    // is possible, but after a provider that failed to start it throws.
    if (adsProvider) {
        throw std::logic_error("The ads are initialized once in a run");
    }
    // The pointer is kept and read throughout the run, so the caller's object must outlive this
    // controller.
    config = &adsConfig;
    if (const auto reason = config->adUnits.Validate()) {
        AdsDebug::LogError("Can't use received ad units because \"{}\". Initialization failed", *reason);
        initializeCallback(false);
        return;
    }
    adsProvider = providerFactory();
    // The order matters from here on. Units need the provider, the postbid controller needs the
    // units, and the selection keeps company with both. Consent is handed over before the provider
    // starts.
    BuildUnits();
    PassConsentOn();
    postbidController.emplace(adUnits, sessionValues, config->postbid).InitializeAdUnits();
    multiUnitSelection.emplace(adUnits, adsConditions, *postbidController);
    // Comes last because the reply leads to Configure, which loads units, and their event handlers
    // use postbidController without a check.
    adsProvider->Initialize(
        [this, callback = std::move(initializeCallback)](bool status) { OnProviderStarted(status, callback); });
}

void AdsController::BuildUnits() {
    BuildFullscreenUnits(Ad::Interstitial, AdChannel::Main);
    BuildFullscreenUnits(Ad::Rewarded, AdChannel::Main);
    BuildBanner();
    for (const auto channel : {AdChannel::Reserve, AdChannel::Postbid}) {
        // The switch is tested while building, so a channel that is off gets no units here.
        if (config->UsesChannel(channel)) {
            BuildFullscreenUnits(Ad::Interstitial, channel);
            BuildFullscreenUnits(Ad::Rewarded, channel);
        }
    }
    if (config->UsesChannel(AdChannel::SecondInter)) {
        // Interstitials only: GetAdUnitIds throws for rewarded ads on this channel.
        BuildFullscreenUnits(Ad::Interstitial, AdChannel::SecondInter);
    }
}

void AdsController::BuildFullscreenUnits(Ad format, AdChannel channel) {
    for (const auto& id : config->adUnits.GetAdUnitIds(format, channel)) {
        // A bad id costs only its own unit; the loop goes on with the next one.
        if (!AdUnitsConfig::IsValidAdUnitId(id)) {
            AdsDebug::LogError("did not initialize {} {}: bad ad unit ID ({})", EnumName(channel), ToLogString(format),
                               id);
        } else if (auto* unit = CreateUnit(format, channel, id)) {
            // A null from the provider means no unit, which is then neither stored nor followed.
            Follow(*unit);
        }
    }
}

IFullscreenAdUnit* AdsController::CreateUnit(Ad format, AdChannel channel, const std::string& id) {
    if (format == Ad::Interstitial) {
        auto unit = adsProvider->CreateInterstitialAdUnit(id, channel);
        // The unit is moved into adUnits first, and the pointer handed back refers to the stored
        // one. The caller does not own it.
        return unit ? &adUnits.SetInterstitial(channel, std::move(unit)) : nullptr;
    }
    auto unit = adsProvider->CreateRewardedAdUnit(id, channel);
    return unit ? &adUnits.SetRewarded(channel, std::move(unit)) : nullptr;
}

// Joins a unit's events to the rest of the controller. Loads and failures go through OnUnitLoaded
// and OnUnitLoadFailed, while revenue and clicks are passed on unchanged.
void AdsController::Follow(IFullscreenAdUnit& unit) {
    scope.Listen(unit.loaded, [this](IAdUnit& loaded) { OnUnitLoaded(loaded); });
    scope.Listen(unit.loadFailed,
                 [this](IAdUnit& failed, const AdFailure& failure) { OnUnitLoadFailed(failed, failure); });
    scope.Listen(unit.revenuePaid, [this](const RevenuePaidInfo& info) { Notify(revenuePaid, info); });
    scope.Listen(unit.clicked, [this](const ClickInfo& info) { Notify(adClicked, info); });
    scope.Listen(unit.shown, [this](IAdUnit& shown, const std::string& placement, const AdCallbackResult& result) {
        // Plugins hear of the show before postbidController takes it into account.
        pluginNews.adShown.Raise(shown, placement, result);
        if (shown.type == Ad::Rewarded) {
            postbidController->OnRewardedAdShown(shown);
        } else {
            postbidController->OnInterstitialAdShown(shown);
        }
    });
}

void AdsController::BuildBanner() {
    const auto& id = config->adUnits.bannerAdUnitId;
    if (!AdUnitsConfig::IsValidAdUnitId(id)) {
        AdsDebug::Log("did not initialize banner: bad ad unit ID ({})", id);
        return;
    }
    auto created = adsProvider->CreateBannerAdUnit(id, AdChannel::Main);
    if (!created) {
        return;
    }
    auto& banner = adUnits.SetBanner(std::move(created));
    // Banner events go straight to the plugins and listeners and bypass postbidController, which
    // is only told about fullscreen units.
    scope.Listen(banner.loaded, [this](IAdUnit& unit) {
        pluginNews.adLoaded.Raise(unit);
        Notify(bannerLoaded);
    });
    scope.Listen(banner.bannerLoadFailed,
                 [this](IAdUnit& unit, const std::string& placement, const AdCallbackResult& result) {
                     // Plugins get just the failure, while the controller's own event carries the
                     // placement and the whole result.
                     pluginNews.adLoadFailed.Raise(unit, result.failure);
                     Notify(bannerLoadFailed, placement, result);
                 });
    scope.Listen(banner.revenuePaid, [this](const RevenuePaidInfo& info) { Notify(revenuePaid, info); });
}

void AdsController::OnUnitLoaded(IAdUnit& unit) {
    AdsDebug::Log("Ad loaded. {}", GetLogDetails(unit));
    pluginNews.adLoaded.Raise(unit);
    // Postbid is updated before the listeners are told, so one that asks for an ad in response
    // meets the new state.
    postbidController->OnAdLoaded(unit);
    Notify(unit.type == Ad::Rewarded ? rewardedAdLoaded : interstitialAdLoaded, unit.channel);
}

// Real failures and those made by Cheat both come through here, so plugins and postbid treat them
// alike.
void AdsController::OnUnitLoadFailed(IAdUnit& unit, const AdFailure& failure) {
    pluginNews.adLoadFailed.Raise(unit, failure);
    postbidController->OnAdLoadFailed(unit, failure);
}

void AdsController::OnProviderStarted(bool status, const Reply<bool>& initializeCallback) {
    // When this is false, nothing is configured or loaded, and plugins are not enabled on
    // registration.
    isInitialized = status;
    if (status) {
        AdsDebug::Log("provider initialized");
        Configure();
    } else {
        AdsDebug::LogError("provider not initialized");
    }
    // Last, so that whoever waits for the start finds the ads ready to serve.
    initializeCallback(status);
}

// Each step prepares a later one. Preloaders must exist before any load, plugins are told of the
// start before the conditions are configured, and the autoload flags must be set before
// PreloadOnStart reads them.
void AdsController::Configure() {
    if (config->bannerRefreshRate) {
        SetBannerRefreshRate(*config->bannerRefreshRate);
    }
    ConfigurePreloaders();
    pluginNews.started.Raise();
    ConfigureConditions();
    if (preloadAdsOnStart) {
        PreloadOnStart();
    }
}

void AdsController::ConfigurePreloaders() {
    // Every channel gets an entry, if only an idle one, because the load methods use `at`, which
    // throws for a missing key.
    for (const auto channel : {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid, AdChannel::SecondInter}) {
        const bool takesBids = preloaderFactory && config->UsesChannel(channel);
        adsPreloaders[channel] = takesBids ? preloaderFactory(channel) : std::make_unique<NoopAdsPreloader>();
    }
    for (const auto& [channel, preloader] : adsPreloaders) {
        preloader->Initialize(nullptr);
    }
}

void AdsController::ConfigureConditions() {
    adsConditions.Configure();
    SyncConditions();
}

void AdsController::SyncConditions() {
    for (auto* unit : adUnits.AllFullscreenAdUnits()) {
        // This is a copy of the answer at this moment. When the conditions change, the flag stays
        // as it is until SyncConditions runs again.
        unit->autoload = adsConditions.CanAutoloadAdUnit(unit->adUnitId);
    }
}

// The main units and the banner start at once and the other channels follow after their delays.
// With the default delays, reserve and second interstitials start at 3 seconds and reserve
// rewarded ads at 5. Postbid units are not started here.
void AdsController::PreloadOnStart() {
    LoadInterstitial(AdChannel::Main);
    LoadRewarded(AdChannel::Main);
    LoadBanner();
    if (ShouldUseReserveAdChannel(Ad::Interstitial)) {
        scope.After(
            config->reserveInterstitialPreloadDelay, [this] { LoadInterstitial(AdChannel::Reserve); }, Clock::Real);
    }
    if (ShouldUseReserveAdChannel(Ad::Rewarded)) {
        scope.After(config->reserveRewardedPreloadDelay, [this] { LoadRewarded(AdChannel::Reserve); }, Clock::Real);
    }
    if (config->UsesChannel(AdChannel::SecondInter)) {
        scope.After(
            config->secondInterstitialPreloadDelay, [this] { LoadInterstitial(AdChannel::SecondInter); }, Clock::Real);
    }
}

bool AdsController::ShouldUseReserveAdChannel(Ad format) const {
    // Both must agree: the provider has to support the channel for this format, and the config has
    // to switch it on.
    return adsProvider->SupportsReserveAdChannel(format) && config->useReserveAdChannel;
}

void AdsController::LoadInterstitial(AdChannel channel) {
    // Checked when the load is due, not when it was scheduled, so a format switched off during the
    // delay is not loaded.
    if (IsAdFormatEnabled(Ad::Interstitial)) {
        // The units load inside the callback, so the preloader decides when loading begins.
        adsPreloaders.at(channel)->PreloadInterstitial(
            [this, channel] { scope.Run(LoadOneByOne(Ad::Interstitial, channel)); });
    }
}

void AdsController::LoadRewarded(AdChannel channel) {
    if (IsAdFormatEnabled(Ad::Rewarded)) {
        adsPreloaders.at(channel)->PreloadRewardedAd(
            [this, channel] { scope.Run(LoadOneByOne(Ad::Rewarded, channel)); });
    }
}

Task<> AdsController::LoadOneByOne(Ad format, AdChannel channel) {
    for (auto* unit : adUnits.GetFullscreenAds(format, channel)) {
        // A skipped unit costs no waiting time. With an interval of 5 and units A, B, C where B
        // has autoload off, A loads at 0 seconds and C at 5.
        if (!unit->autoload) {
            AdsDebug::Log("Didn't load {} on start, unit={}, autoLoad=false",
                          format == Ad::Rewarded ? "rewarded ad" : "interstitial", unit->adUnitId);
            continue;
        }
        AdsDebug::Log("load {}, unit={}", ToLogString(format), unit->adUnitId);
        unit->Load();
        // Spaces out the starts only; it does not wait for the load to finish or succeed.
        co_await scope.Delay(config->adUnitsPreloadInterval);
    }
}

void AdsController::LoadBanner() {
    // There is no banner when its id was bad or the provider made none.
    if (!IsAdFormatEnabled(Ad::Banner) || Banner() == nullptr) {
        return;
    }
    // The banner has no channel of its own, so it uses the main preloader.
    adsPreloaders.at(AdChannel::Main)->PreloadBanner([this] {
        AdsDebug::Log("load banner");
        Banner()->Load();
        isBannerCreated->SetValue(true);
        // Only from now on, so that creating the banner does not show it unasked.
        bannerVisibility = isBannerEnabled.changed.Connect([this] { UpdateBannerVisibility(); });
    });
}

void AdsController::SetIsAdsEnabled(bool enabled) {
    isAdsEnabled = enabled;
    // Switching ads off hides an enabled banner, but switching them on again does not bring it
    // back here.
    if (!enabled && isBannerEnabled) {
        HideBanner();
    }
}

void AdsController::SetHasUserConsent(bool value) {
    // Stored even without a provider, so that an answer given before the start reaches it through
    // PassConsentOn. The two setters below work the same way.
    hasUserConsent = value;
    if (adsProvider) {
        adsProvider->SetHasUserConsent(value);
    }
}

void AdsController::SetDoNotSell(bool value) {
    doNotSell = value;
    if (adsProvider) {
        adsProvider->SetDoNotSell(value);
    }
}

void AdsController::SetIsAgeRestrictedUser(bool value) {
    hasAgeRestrictedUser = value;
    if (adsProvider) {
        adsProvider->SetIsAgeRestrictedUser(value);
    }
}

void AdsController::PassConsentOn() {
    // Tests whether an answer was given, not what it was: a stored false is passed on, and an
    // unset value leaves the provider's own default alone.
    if (hasUserConsent) {
        adsProvider->SetHasUserConsent(*hasUserConsent);
    }
    if (doNotSell) {
        adsProvider->SetDoNotSell(*doNotSell);
    }
    if (hasAgeRestrictedUser) {
        adsProvider->SetIsAgeRestrictedUser(*hasAgeRestrictedUser);
    }
}

void AdsController::RegisterPlugin(IAdsPlugin& plugin) {
    // The connections are kept under the plugin's address and capture it by reference, so it must
    // be unregistered before it dies. Registering it twice would deliver each event twice.
    Connections& told = plugins[&plugin];
    told += pluginNews.started.Connect([&plugin] { plugin.Enable(); });
    told += pluginNews.adLoaded.Connect([&plugin](IAdUnit& unit) { plugin.OnAdLoaded(unit); });
    told += pluginNews.adLoadFailed.Connect(
        [&plugin](IAdUnit& unit, const AdFailure& failure) { plugin.OnAdLoadFailed(unit, failure); });
    told += pluginNews.adShown.Connect(
        [&plugin](IAdUnit& unit, const std::string& placement, const AdCallbackResult& result) {
            plugin.OnAdShown(unit, placement, result);
        });
    if (auto* conditions = plugin.ExtraConditions()) {
        adsConditions.Add(*conditions);
    }
    // A plugin that comes after the start has missed `started`, so it is enabled here, unless it
    // already is.
    if (isInitialized && !plugin.IsEnabled()) {
        plugin.Enable();
    }
}

void AdsController::UnregisterPlugin(IAdsPlugin& plugin) {
    if (isInitialized && plugin.IsEnabled()) {
        plugin.Disable();
    }
    // ExtraConditions must return the same object as at registration, or the conditions added then
    // would stay behind.
    if (auto* conditions = plugin.ExtraConditions()) {
        adsConditions.Remove(*conditions);
    }
    plugins.erase(&plugin);
}

void AdsController::OpenDebugMenu() {
    AdsDebug::Log("open debug menu");
    // Before Initialize has made a provider, the request is only logged.
    if (adsProvider) {
        adsProvider->OpenDebugMenu();
    }
}

bool AdsController::Cheat(const std::string& code) {
    // The cheat controller lives for this one call. Its failures take the same path as real ones.
    return CheatController(adUnits,
                           [this](IAdUnit& unit, const AdFailure& failure) { OnUnitLoadFailed(unit, failure); })
        .Handle(code);
}

}  // namespace PL
