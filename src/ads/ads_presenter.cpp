/*
 * Stands between the screens and the ads controller, adding a time limit and error popups to
 * rewarded requests while interstitials pass straight through. It also shows the gameplay banner
 * after the consent step and holds it back while the support screen is open. Its listeners and
 * coroutines all run in its scope.
 */
#include "ads/ads_presenter.h"

#include <algorithm>

#include "api/app/gdpr_presenter.h"
#include "api/device/support_service.h"
#include "core/utils/composite_bool.h"
#include "engine/services/device.h"
#include "remote/keys.h"

namespace PL {
namespace {

/// The spinner takes all input, so a remote limit that is far too long, as one meant in milliseconds, would lock the
/// player out.
constexpr int longestLoadSeconds = 120;

}  // namespace

AdsPresenter::AdsPresenter(const Setup& setup)
    : device(setup.device),
      adsController(setup.adsController),
      remoteConfig(setup.remoteConfig),
      popups(setup.popups),
      scope(setup.scheduler) {
    scope.Listen(adsController.rewardLoadingAction, [this](bool isLoading) { OnRewardLoading(isLoading); });
    scope.Listen(setup.supportService.opened, [this] { adsController.IsBannerEnabled().GetDependency(this, false); });
    scope.Listen(setup.supportService.closed, [this] { adsController.IsBannerEnabled().Release(this); });
    scope.Run(ShowBannerAfterConsent(setup.gdprPresenter));
}

AdsPresenter::~AdsPresenter() {
    // The presenter may go while the support screen is open. Without this, its false dependency
    // would stay behind under a dead pointer and keep the banner off.
    adsController.IsBannerEnabled().Release(this);
}

Task<> AdsPresenter::ShowBannerAfterConsent(IGdprPresenter& gdprPresenter) {
    // The consent popup needs the screens that are built after this presenter.
    co_await scope.NextFrame();
    co_await gdprPresenter.Process();
    adsController.ShowBanner(AdPlacements::gameplayBottom);
}

void AdsPresenter::ShowInterstitial(const std::string& placement, AdCallback adCallback) {
    adsController.ShowInterstitial(placement, std::move(adCallback));
}

void AdsPresenter::LoadAndShowRewardedAd(const std::string& placement, AdCallback adCallback) {
    // A request refused here gets only the callback: it never reaches the controller, so there is
    // no event and no popup.
    if (!adsController.IsAdsBusy() && !IsRewardLoading()) {
        scope.Run(RunRewardedRequest(placement, std::move(adCallback)));
    } else {
        adCallback(AdCallbackResult::Busy());
    }
}

// Takes the placement by value, because the coroutine may outlive the caller's string.
Task<> AdsPresenter::RunRewardedRequest(std::string placement, AdCallback adCallback) {
    // A remote value of 30 stays 30 and 30000 becomes 120. A negative value passes through, and
    // the controller turns it into an empty timeout.
    const auto timeLimit =
        static_cast<float>(std::min(remoteConfig[Keys::attemptLoadRewardedTimeLimit], longestLoadSeconds));
    const auto result = co_await PL::LoadAndShowRewardedAdAsync(adsController, std::move(placement), timeLimit);
    ShowErrorFromResult(result);
    adCallback(result);
}

void AdsPresenter::ShowErrorFromResult(const AdCallbackResult& result) {
    if (result.success) {
        return;
    }
    switch (ValidateReason(result.failure.reason)) {
    case AdFailureReason::NoConnection:
        popups.ShowError("ads.failure.no.connection");
        break;
    case AdFailureReason::Dismissed:
        popups.ShowError("ads.failure.cancelled");
        break;
    default:
        popups.ShowError("ads.failure.not.available");
    }
}

bool AdsPresenter::HasInternetConnection() const {
    return device.IsOnline();
}

AdFailureReason AdsPresenter::ValidateReason(AdFailureReason reason) const {
    // A timeout while offline is shown as a missing connection. One while online keeps its reason
    // and gets the general message.
    return reason == AdFailureReason::Timeout && !HasInternetConnection() ? AdFailureReason::NoConnection : reason;
}

}  // namespace PL
