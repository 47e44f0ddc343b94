/*
 * Wraps the callback requests of the presenter and the controller as tasks, so that a waiter can
 * co_await the answer. The request has already started when its task is returned.
 */
#include "api/ads/ads_controller.h"
#include "api/ads/ads_presenter.h"
#include "api/ads/await_callback.h"

namespace PL {

Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsPresenter& adsPresenter, std::string placement) {
    // Capturing by reference works because `AwaitCallback` runs the lambda before it returns;
    // `placement` is gone once this function has returned its task.
    return AwaitCallback<AdCallbackResult>(
        [&](auto callback) { adsPresenter.LoadAndShowRewardedAd(placement, callback); });
}

Task<AdCallbackResult> ShowInterstitialAsync(IAdsPresenter& adsPresenter, std::string placement) {
    return AwaitCallback<AdCallbackResult>([&](auto callback) { adsPresenter.ShowInterstitial(placement, callback); });
}

Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsController& adsController, std::string placement, float timeout) {
    return AwaitCallback<AdCallbackResult>(
        [&](auto callback) { adsController.LoadAndShowRewardedAd(placement, timeout, callback); });
}

Task<AdCallbackResult> ShowInterstitialAsync(IAdsController& adsController, std::string placement) {
    return AwaitCallback<AdCallbackResult>([&](auto callback) { adsController.ShowInterstitial(placement, callback); });
}

Task<bool> InitializeAsync(IAdsController& adsController, AdsControllerConfig& adsConfig) {
    return AwaitCallback<bool>([&](auto callback) { adsController.Initialize(adsConfig, callback); });
}

}  // namespace PL
