#pragma once

#include <string_view>

#include "api/ads/ads_controller.h"
#include "api/ads/ads_presenter.h"
#include "base/scope.h"

namespace PL {

class IGdprPresenter;
class IRemoteConfigValues;
class ISupportService;
struct Device;

/// What the player sees of a rewarded request, apart from the ad.
class IRewardedAdPopups {
public:
    virtual ~IRewardedAdPopups() = default;

    /// Hiding does nothing while there is no spinner.
    virtual void SetLoading(bool isLoading) = 0;
    virtual bool IsLoading() const = 0;
    virtual void ShowError(std::string_view textKey) = 0;
};

/// The face of advertising towards the screens. It shows the banner once the game screen is up, keeps it off the
/// support desk, and dresses each rewarded request with a spinner and, when it fails, a popup that says why.
class AdsPresenter final : public IAdsPresenter {
public:
    struct Setup {
        Scheduler& scheduler;
        const Device& device;
        IAdsController& adsController;
        const IRemoteConfigValues& remoteConfig;
        IRewardedAdPopups& popups;
        IGdprPresenter& gdprPresenter;
        const ISupportService& supportService;
    };

    explicit AdsPresenter(const Setup& setup);
    ~AdsPresenter() override;

    void ShowBanner(const std::string& placement) override { adsController.ShowBanner(placement); }
    void HideBanner() override { adsController.HideBanner(); }
    bool IsInterstitialReady() const override { return adsController.IsInterstitialReady(); }
    bool IsRewardedAdReady() const override { return adsController.IsRewardedAdReady(); }
    void ShowInterstitial(const std::string& placement, AdCallback adCallback) override;
    void LoadAndShowRewardedAd(const std::string& placement, AdCallback adCallback) override;

private:
    Task<> ShowBannerAfterConsent(IGdprPresenter& gdprPresenter);
    Task<> RunRewardedRequest(std::string placement, AdCallback adCallback);
    void OnRewardLoading(bool isLoading) { popups.SetLoading(isLoading); }
    bool IsRewardLoading() const { return popups.IsLoading(); }
    bool HasInternetConnection() const;
    void ShowErrorFromResult(const AdCallbackResult& result);
    AdFailureReason ValidateReason(AdFailureReason reason) const;

    const Device& device;
    IAdsController& adsController;
    const IRemoteConfigValues& remoteConfig;
    IRewardedAdPopups& popups;
    Scope scope;
};

}  // namespace PL
