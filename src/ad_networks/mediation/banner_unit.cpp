/*
 * Turns calls on one banner into mediation calls, and the mediation's callbacks into events for
 * the ads core. A load drops the details of the last ad, and the unit is ready again only when a
 * loaded callback stores new ones. The floor is kept for the next load, the placement for the
 * failure and revenue reports.
 */
#include "ad_networks/mediation/banner_unit.h"

#include <cmath>

#include "ads/ads_debug.h"
#include "ads/mediation_failures.h"
#include "core/dev_log.h"

namespace PL {

ApplovinBannerAdUnit::ApplovinBannerAdUnit(std::string adUnitId, AdChannel channel, MediationAccess access)
    : IBannerAdUnit(std::move(adUnitId), channel), mediation(access.mediation), scope(access.scheduler) {
    const auto& callbacks = mediation.Callbacks(MediationFormat::Banner);
    scope.Listen(callbacks.loadFailed, [this](const MediationErrorInfo& error) { OnLoadFailed(error); });
    scope.Listen(callbacks.loaded, [this](const MediationAdInfo& ad) { OnLoaded(ad); });
    scope.Listen(callbacks.revenuePaid, [this](const MediationAdInfo& ad) { OnRevenuePaid(ad); });
}

void ApplovinBannerAdUnit::Load() {
    loadedAdDetails.reset();
    isAlive = true;
    // The floor goes out before the banner is created, so that it is in force when the view asks
    // for its first ad.
    floor.Send(mediation, adUnitId);
    mediation.CreateBanner(adUnitId, BannerPosition::BottomCenter);
    mediation.SetBannerBackgroundColor(adUnitId, {0, 0, 0, 0});
}

bool ApplovinBannerAdUnit::SetPriceFloor(std::optional<double> cpi) {
    floor.Set(cpi);
    return true;
}

void ApplovinBannerAdUnit::Show(const std::string& newPlacement) {
    placement = newPlacement;
    mediation.SetBannerPlacement(adUnitId, placement);
    mediation.ShowBanner(adUnitId);
}

void ApplovinBannerAdUnit::Hide() {
    mediation.HideBanner(adUnitId);
}

void ApplovinBannerAdUnit::SetRefreshRate(double seconds) {
    // Ties go to the even number in the default rounding mode, so 12.5 becomes "12".
    const auto wholeSeconds = std::to_string(std::lrint(seconds));
    AdsDebug::Log("Setting Applovin banner refresh rate to {}s", wholeSeconds);
    mediation.SetExtraParameter(adUnitId, AdsConstants::applovinBannerRefreshRateKey, wholeSeconds);
}

void ApplovinBannerAdUnit::OnLoaded(const MediationAdInfo& ad) {
    DevLog::Info(LogCategory::Ads, "banner loaded {}", ad.networkName);
    loadedAdDetails = ToAdDetails(ad);
    loaded.Raise(*this);
}

void ApplovinBannerAdUnit::OnLoadFailed(const MediationErrorInfo& error) {
    DevLog::Info(LogCategory::Ads, "banner load failed {}, {}", MediationErrorCode::Name(error.code), error.message);
    loadedAdDetails.reset();
    const auto result = LoadFailureResult(error.code, AdFailureReason::FailedToLoad);
    loadFailed.Raise(*this, result.failure);
    bannerLoadFailed.Raise(*this, placement, result);
}

void ApplovinBannerAdUnit::OnRevenuePaid(const MediationAdInfo& ad) {
    // Zero revenue is still reported, a negative value is not. The report runs later, so it holds
    // a copy of the ad but reads the placement only then.
    if (ad.adUnitId == adUnitId && ad.revenue >= 0) {
        scope.After(
            0, [this, ad] { revenuePaid.Raise(ToRevenuePaidInfo(ad, Ad::Banner, placement, "")); }, Clock::Real);
    }
}

}  // namespace PL
