#pragma once

#include <vector>

#include "ad_networks/mediation/unit_support.h"
#include "base/scope.h"

namespace PL {

/// What the two fullscreen units of the mediation share: the price floor, retries with a growing delay, the show, and
/// the revenue and click reports. Callbacks are taken out of the unit before they are called, since they may ask it for
/// the next ad.
template <class Interface>
class ApplovinFullscreenUnit : public Interface {
public:
    bool IsReady() const override;
    void Show(const std::string& placement, AdCallback callback) final;
    bool SetPriceFloor(std::optional<double> cpi) final;
    /// Asks for a new ad under the floor now in force, which the mediation lets the loaded one meet again. False when
    /// the loaded ad stays.
    bool Burn() final;
    /// Empty unless a show is under way.
    const std::string& Placement() const { return placement; }

protected:
    ApplovinFullscreenUnit(std::string adUnitId, AdChannel channel, MediationAccess access);

    void RequestLoad();
    /// Follows a callback of the mediation, for this unit's id only.
    template <class Record, class... Rest, class Handler>
    void Follow(const Event<const Record&, Rest...>& event, Handler handler);

    /// Comes before `loaded` is raised.
    virtual void OnAdArrived() {}
    /// Gives the failure that `loadFailed` carries.
    virtual AdFailure OnAdMissed(int errorCode) = 0;
    virtual void OnShowStarting() {}
    virtual AdCallbackResult ResultOfClosedAd() const { return AdCallbackResult::Completed(); }
    /// The unit will not load again by itself.
    virtual void OnStopped() {}

    const MediationAccess access;
    const MediationFormat format;
    ApplovinRetryState retryState;

private:
    using ShowEvent = Event<IAdUnit&, const std::string&, const AdCallbackResult&>;

    void OnLoaded(const MediationAdInfo& ad);
    void OnLoadFailed(const MediationErrorInfo& error);
    void FinishShow(ShowEvent& event, const AdCallbackResult& result);
    void Reload(std::optional<double> delay);
    void WhenCreativeIdIsDue(Scope::Callback report);
    void FollowReports();

    AdCallback cachedCallback;
    MediationPriceFloor floor;
    std::string placement;
    std::string adReviewCreativeId;
    Scope scope;
};

extern template class ApplovinFullscreenUnit<IInterstitialAdUnit>;
extern template class ApplovinFullscreenUnit<IRewardedAdUnit>;

class ApplovinInterstitialProvider final : public ApplovinFullscreenUnit<IInterstitialAdUnit> {
public:
    ApplovinInterstitialProvider(std::string adUnitId, AdChannel channel, MediationAccess access);

    std::string_view ClassName() const override { return "ApplovinInterstitialProvider"; }
    void Load() override;

private:
    AdFailure OnAdMissed(int errorCode) override;
};

/// Unlike the interstitial it runs one load at a time, which several callers may wait for.
class ApplovinRewardedAdProvider final : public ApplovinFullscreenUnit<IRewardedAdUnit> {
public:
    ApplovinRewardedAdProvider(std::string adUnitId, AdChannel channel, MediationAccess access);

    using IRewardedAdUnit::Load;

    std::string_view ClassName() const override { return "ApplovinRewardedAdProvider"; }
    bool IsReady() const override;
    void Load(AdCallback callback) override;
    void StopLoading() override;

private:
    void OnAdArrived() override;
    AdFailure OnAdMissed(int errorCode) override;
    void OnShowStarting() override { isRewarded = false; }
    AdCallbackResult ResultOfClosedAd() const override;
    void OnStopped() override;
    void AnswerLoadCallbacks(const AdCallbackResult& result);

    std::vector<AdCallback> cachedLoadCallbacks;
    bool isLoading = false;
    bool isRewarded = false;
};

}  // namespace PL
