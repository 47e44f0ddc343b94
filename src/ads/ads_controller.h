/*
 * Takes the game's ad requests, chooses a show command for each and turns what the commands report
 * into events and counters. A request first passes the checks for format, start-up and a busy
 * monetization area, then becomes a command that Start hands to the scope. The commands answer
 * through three listener interfaces, whose overrides forward results to virtual hooks that a
 * subclass may replace. Initialize has to come first: until isInitialized is set, requests are
 * answered without an ad and no banner can be reached.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ads/ads_config.h"
#include "ads/ads_plugin.h"
#include "ads/commands/double_interstitial_commands.h"
#include "ads/commands/rewarded_commands.h"
#include "ads/units/ads_provider.h"
#include "api/ads/ads_controller.h"
#include "base/scope.h"
#include "core/utils/composite_bool.h"

namespace PL {

/// The ads core, which knows no network. It builds and loads the units of each channel, decides whether a request may
/// be served, and starts one show command for each that may. It keeps no state for a request: the command owns that.
///
/// An exception from a listener is reported and goes no further, so that it cannot cost anyone an answer.
class AdsController : public IAdsController,
                      protected RewardedCommand::IListener,
                      protected InterstitialCommand::IListener,
                      protected DoubleInterstitialCommand::IListener {
public:
    // The controller keeps the scheduler, the device and the session values as references, so all
    // three must outlive it.
    struct Setup {
        Scheduler& scheduler;
        const Device& device;
        IAdsSessionValues& sessionValues;
        AdsProviderFactory providerFactory;
        AdsPreloaderFactory preloaderFactory{};  ///< May be empty.
        IAdsConditions* conditions = nullptr;
        bool preloadAdsOnStart = true;
        DisableAdTypes disableAdTypes{};
    };

    explicit AdsController(Setup setup);

    void Initialize(AdsControllerConfig& adsConfig, Reply<bool> initializeCallback) override;
    bool IsInitialized() const final { return isInitialized; }

    void ShowInterstitial(const std::string& placement, AdCallback adCallback) override;
    bool IsInterstitialPossibleToShow(const std::string& placement) const final;
    // Tells only whether a unit is ready. The show conditions are not asked, so this can be true
    // while IsInterstitialPossibleToShow is false.
    bool IsInterstitialReady() const final { return IsAnyReady(Ad::Interstitial); }
    void LoadAndShowRewardedAd(const std::string& placement, float timeout, AdCallback adCallback) override;
    bool IsRewardedAdReady() const final { return IsAnyReady(Ad::Rewarded); }
    // Busyness has no flag of its own here. It is read from the area object that is also handed to
    // every command with its request.
    bool IsAdsBusy() const final { return monetizationAreaHandling.IsInArea(); }

    void ShowBanner(const std::string& placement) final;
    void HideBanner() final;
    void SetBannerRefreshRate(double seconds) final;
    // Returned by mutable reference so that others can add their own dependencies, as the
    // presenter does while the support screen is open.
    CompositeBool& IsBannerEnabled() final { return isBannerEnabled; }

    bool IsAdsEnabled() const final { return isAdsEnabled; }
    void SetIsAdsEnabled(bool enabled) final;
    // The set of disabled formats counts only while isAdsEnabled is false. With ads enabled,
    // DisableAd(Ad::Banner) changes nothing yet. After SetIsAdsEnabled(false), banners are off,
    // while a format that is not in the set can still be served.
    bool IsAdFormatEnabled(Ad adFormat) const final { return isAdsEnabled || !disableAdTypes.Contains(adFormat); }
    // The set holds the disabled formats, hence the negation: enabling a format takes it out of
    // the set.
    void EnableAd(Ad adFormat, bool enable = true) final { disableAdTypes.Set(adFormat, !enable); }
    void DisableAd(Ad adFormat) { EnableAd(adFormat, false); }

    void SetHasUserConsent(bool value) final;
    void SetDoNotSell(bool value) final;
    void SetIsAgeRestrictedUser(bool value) final;

    const PL::AdUnits& AdUnits() const final { return adUnits; }
    IAdsConditions& AdsConditions() final { return adsConditions; }
    IAdsSessionValues& SessionValues() final { return sessionValues; }
    IMonetizationAreaHandling& MonetizationAreaHandling() final { return monetizationAreaHandling; }
    AdsControllerConfig* Config() const final { return config; }

    void RegisterPlugin(IAdsPlugin& plugin) final;
    void UnregisterPlugin(IAdsPlugin& plugin) final;
    void SyncConditions() final;
    void ResetSessionValues() final { sessionValues.Reset(); }
    void OpenDebugMenu() final;
    bool Cheat(const std::string& code) final;

    Event<DoubleInterstitialCommand::Step, IAdUnit*> doubleInterstitialStepStarted;

protected:
    void ConfigureConditions();
    void LoadInterstitial(AdChannel channel);
    void LoadRewarded(AdChannel channel);
    void LoadBanner();

    // Receives a request that has already passed the format, start-up and busy checks. An override
    // must start a command or answer the callback itself, because the caller does nothing more
    // afterwards.
    virtual void ExecuteRewardedCommand(ShowRequest request, RewardedCommand::Options options);
    // The base versions of these hooks update the session counters and raise the events. An
    // override that does not call its base loses both.
    virtual void OnInterstitialCommandComplete(const std::string& placement, IAdUnit* adUnit,
                                               const AdCallbackResult& result);
    virtual void OnDoubleInterstitialComplete(const std::string& placement, const AdCallbackResult& first,
                                              const AdCallbackResult& second);
    virtual void OnRewardedSucceed(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result);
    virtual void OnRewardedDidFail(const std::string& placement, const AdCallbackResult& result);

    /// Keeps the command until it has answered.
    void Start(std::unique_ptr<IShowAdsCommand> command);
    InterstitialCommand::StrategyFlags InterstitialStrategy() const;
    // Dereferences the optional without a test, so it may be called only once the selection has
    // been built.
    const MultiUnitSelection& Selection() const { return *multiUnitSelection; }

private:
    void BuildUnits();
    void BuildFullscreenUnits(Ad format, AdChannel channel);
    IFullscreenAdUnit* CreateUnit(Ad format, AdChannel channel, const std::string& id);
    void BuildBanner();
    void Follow(IFullscreenAdUnit& unit);
    void PassConsentOn();

    void OnProviderStarted(bool status, const Reply<bool>& initializeCallback);
    void Configure();
    void ConfigurePreloaders();
    void PreloadOnStart();
    Task<> LoadOneByOne(Ad format, AdChannel channel);
    bool ShouldUseReserveAdChannel(Ad format) const;

    void OnUnitLoaded(IAdUnit& unit);
    void OnUnitLoadFailed(IAdUnit& unit, const AdFailure& failure);

    std::optional<AdCallbackResult> AnswerWithoutAd(Ad format) const;
    void RefuseAsBusy(Ad format, const std::string& placement, const AdCallback& adCallback);
    bool CanShowDoubleInterstitial(const std::string& placement) const;
    std::unique_ptr<IShowAdsCommand> DecideInterstitial(ShowRequest request) noexcept;
    std::unique_ptr<IShowAdsCommand> CreateInterstitialCommand(ShowRequest request);
    void OnAdError(const std::string& placement, Ad format, IAdUnit* adUnit, const AdFailure& failure);
    bool IsAnyReady(Ad format) const;
    void UpdateBannerVisibility();
    // Null before initialization, and whenever the units hold no banner, so callers test the
    // result before using it.
    IBannerAdUnit* Banner() const { return isInitialized ? adUnits.Banner() : nullptr; }

    // The listener interfaces share method names, and only the parameter types tell the overloads
    // apart. The type of the step decides which event is raised.
    void OnStepStarted(InterstitialStep step, IAdUnit* adUnit) override;
    void OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) override;
    void OnComplete(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) override;

    void SetCurtain(bool enable) override;
    void OnStepStarted(DoubleInterstitialCommand::Step step, IAdUnit* adUnit) override;
    void OnStepCompleted(DoubleInterstitialCommand::Step step, IAdUnit* adUnit,
                         const AdCallbackResult& result) override;
    void OnComplete(const std::string& placement, const AdCallbackResult& first,
                    const AdCallbackResult& second) override;

    void OnLoadStarted() override;
    void OnLoadEnded() override;
    void OnWillShow(const std::string& placement) override;
    void OnFail(const std::string& placement, const AdCallbackResult& result) override;
    void OnSuccess(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) override;
    void OnStepStarted(RewardedStep step, IAdUnit* adUnit) override;
    void OnError(const std::string& placement, Ad adType, IAdUnit* adUnit, const AdFailure& failure) override;

    // The identity type keeps the arguments out of deduction, so that Args comes from the event
    // alone. Without it, passing nullptr for an IAdUnit* would deduce a conflicting type and not
    // compile.
    template <class... Args>
    void Notify(Event<Args...>& event, std::type_identity_t<Args>... args) {
        event.Raise(args...);
    }

    Scheduler& scheduler;
    const Device& device;
    IAdsSessionValues& sessionValues;
    const AdsProviderFactory providerFactory;
    const AdsPreloaderFactory preloaderFactory;
    const bool preloadAdsOnStart;
    DisableAdTypes disableAdTypes;

    // Not owned. Requests dereference it without a test once isInitialized is true, so it must be
    // set before that flag.
    AdsControllerConfig* config = nullptr;
    bool isInitialized = false;
    bool isAdsEnabled = true;
    // Empty means that nobody has set the flag, which is different from a flag set to false.
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
    std::optional<bool> hasAgeRestrictedUser;

    std::unique_ptr<IAdsProvider> adsProvider;
    std::map<AdChannel, std::unique_ptr<IAdsPreloader>> adsPreloaders;
    PL::AdUnits adUnits;
    CompositeAdsConditions adsConditions;
    PL::MonetizationAreaHandling monetizationAreaHandling;
    // Both optionals are filled after construction. Serving a request dereferences them, so they
    // must hold values before isInitialized becomes true.
    std::optional<PostbidController> postbidController;
    std::optional<MultiUnitSelection> multiUnitSelection;
    /// What the plugins hear, as events, so that one that fails keeps neither the others nor the controller from going
    /// on, and one registered or unregistered while they are told waits for the next.
    struct PluginNews {
        Event<> started;
        Event<IAdUnit&> adLoaded;
        Event<IAdUnit&, const AdFailure&> adLoadFailed;
        Event<IAdUnit&, const std::string&, const AdCallbackResult&> adShown;
    } pluginNews;
    // The key is a bare pointer and does not own the plugin. The value holds that plugin's
    // subscriptions to pluginNews.
    std::map<IAdsPlugin*, Connections> plugins;

    // The last placement that ShowBanner accepted, kept so that UpdateBannerVisibility can show
    // the banner there again.
    std::string bannerPlacement;
    CompositeBool isBannerEnabled{false};
    // Must stay below isBannerEnabled, since members are initialized in the order of declaration
    // and this one is made from it.
    CompositeBool::Dependency isBannerCreated = isBannerEnabled.GetDependency(false);
    Connection bannerVisibility;

    // Must stay the last member. Members are destroyed in reverse order, so the scope goes first,
    // while the units, the selection and the events that its commands use still exist.
    Scope scope;
};

}  // namespace PL
