#pragma once

#include <functional>
#include <string>

#include "api/ads/ad_result.h"
#include "api/ads/ads_consent.h"
#include "base/event.h"
#include "base/task.h"

namespace PL {

class AdUnits;
class CompositeBool;
class IAdsConditions;
class IAdsPlugin;
class IAdsSessionValues;
class IAdUnit;
class IMonetizationAreaHandling;
struct AdsControllerConfig;
struct ClickInfo;
struct RevenuePaidInfo;

enum class InterstitialStep { ShowPostbid, ShowMain, ShowReserve };

enum class RewardedStep {
    ShowPostbidRewarded,
    LoadMainRewarded,
    ShowMainRewarded,
    ShowReserveRewarded,
    ShowPostbidInterstitial,
    ShowMainInterstitial,
    ShowReserveInterstitial,
    ShowDoubleInterstitialSubstep,
};

/// The single entry for advertising. Every request is answered exactly once, also when it is refused and whatever a
/// listener throws. Texts in the events are placements; a unit pointer is null when no unit was involved.
class IAdsController : public IAdsConsent {
public:
    /// `adsConfig` is kept and shared, not copied. The callback tells whether the network has started.
    virtual void Initialize(AdsControllerConfig& adsConfig, Reply<bool> initializeCallback) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ShowInterstitial(const std::string& placement, AdCallback adCallback) = 0;
    virtual bool IsInterstitialPossibleToShow(const std::string& placement) const = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// `timeout` limits the load, in seconds; a negative one means no limit.
    virtual void LoadAndShowRewardedAd(const std::string& placement, float timeout, AdCallback adCallback) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsAdsBusy() const = 0;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerRefreshRate(double seconds) = 0;
    /// Whoever must keep the banner off the screen for a while holds a false dependency here.
    virtual CompositeBool& IsBannerEnabled() = 0;

    /// A format is off only while ads are switched off and the format is marked as disabled as well.
    virtual bool IsAdsEnabled() const = 0;
    virtual void SetIsAdsEnabled(bool enabled) = 0;
    virtual bool IsAdFormatEnabled(Ad adFormat) const = 0;
    virtual void EnableAd(Ad adFormat, bool enable) = 0;

    virtual const PL::AdUnits& AdUnits() const = 0;
    virtual IAdsConditions& AdsConditions() = 0;
    virtual IAdsSessionValues& SessionValues() = 0;
    virtual IMonetizationAreaHandling& MonetizationAreaHandling() = 0;
    /// Null before `Initialize`.
    virtual AdsControllerConfig* Config() const = 0;

    /// The plugin must outlive its registration.
    virtual void RegisterPlugin(IAdsPlugin& plugin) = 0;
    virtual void UnregisterPlugin(IAdsPlugin& plugin) = 0;
    /// Asks the conditions again which units may load by themselves.
    virtual void SyncConditions() = 0;
    virtual void ResetSessionValues() = 0;
    virtual void OpenDebugMenu() = 0;
    virtual bool Cheat(const std::string& code) = 0;

    Event<> bannerLoaded;
    Event<const std::string&, const AdCallbackResult&> bannerLoadFailed;

    /// Raised for every request, before it is known whether an ad will show.
    Event<const std::string&> interstitialWillShow;
    Event<const std::string&> interstitialDidShow;
    Event<const std::string&, const AdCallbackResult&> interstitialDidFail;
    Event<AdChannel> interstitialAdLoaded;
    Event<InterstitialStep, IAdUnit*> interstitialStepStarted;
    Event<bool> doubleInterstitialCurtainAction;
    Event<const std::string&> doubleInterstitialsDidShow;

    Event<const std::string&> rewardedWillShow;
    /// Also raised for an ad that was closed before its reward.
    Event<const std::string&, const AdCallbackResult&> rewardedDidShow;
    Event<const std::string&, const AdCallbackResult&> rewardedDidFail;
    Event<bool> rewardLoadingAction;
    Event<AdChannel> rewardedAdLoaded;
    Event<RewardedStep, IAdUnit*> rewardedStepStarted;

    Event<const RevenuePaidInfo&> revenuePaid;
    Event<const ClickInfo&> adClicked;
    Event<const std::string&, Ad, IAdUnit*, const AdFailure&> anyAdErrorOccured;
};

/// The waiter resumes inside the operation's callback.
Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsController& adsController, std::string placement, float timeout);
Task<AdCallbackResult> ShowInterstitialAsync(IAdsController& adsController, std::string placement);
Task<bool> InitializeAsync(IAdsController& adsController, AdsControllerConfig& adsConfig);

}  // namespace PL
