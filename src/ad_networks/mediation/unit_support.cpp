/*
 * Holds what the mediation's units have in common: the retry delay, the last load error, the price
 * floor, and the conversion of the mediation's records into those of the ads core.
 */
#include "ad_networks/mediation/unit_support.h"

#include <algorithm>
#include <cmath>

#include "ads/mediation_failures.h"
#include "base/text.h"

namespace PL {

// The power stops growing at its maximum, and so does the delay. With a base of 2 and a maximum of
// 6, three failures give 8, and six or more give 64. No failures give 1, not 0.
double ExponentialBackoff::NextDelay() const {
    return std::pow(delayBase, std::min(delayMaxPower, failedAttempts));
}

// The code is that of the latest failed load. A success clears it, and the answer is then plain
// not ready.
AdCallbackResult ApplovinRetryState::FailedResult() const {
    return errorCode ? LoadFailureResult(*errorCode, AdFailureReason::NotReadyFailed) : AdCallbackResult::NotReady();
}

void ApplovinRetryState::RecordFailedAttempt(int code) {
    backoff.RecordFailedAttempt();
    errorCode = code;
}

void ApplovinRetryState::RecordSuccessfulAttempt() {
    backoff.RecordSuccessfulAttempt();
    errorCode.reset();
}

// Turns a price per impression into one per thousand and rounds it to the set number of decimals.
// With 2 decimals, 0.0123456 becomes 12.3456 and is kept as 12.35. No price clears the floor.
void MediationPriceFloor::Set(std::optional<double> cpi) {
    const double steps = std::pow(10, AdsConstants::applovinBidfloorPrecision);
    // nearbyint rounds ties to even.
    cpm = cpi ? std::optional(std::nearbyint(*cpi * 1000 * steps) / steps) : std::nullopt;
}

void MediationPriceFloor::Send(IMediation& mediation, const std::string& adUnitId) const {
    if (cpm) {
        mediation.SetExtraParameter(adUnitId, AdsConstants::applovinBidfloorKey, FormatNumber(*cpm));
    }
}

AdDetails ToAdDetails(const MediationAdInfo& adInfo) {
    return {adInfo.adUnitId, adInfo.networkName, adInfo.revenue, AdsConstants::currencyUsd,
            AdsConstants::platformApplovin};
}

// The placement that the mediation reports wins, and the unit's own is used only when that one is
// empty.
RevenuePaidInfo ToRevenuePaidInfo(const MediationAdInfo& adInfo, Ad ad, const std::string& placement,
                                  const std::string& adReviewCreativeId) {
    return {.ad = ad,
            .revenue = adInfo.revenue,
            .currency = AdsConstants::currencyUsd,
            .placement = adInfo.placement.empty() ? placement : adInfo.placement,
            .network = adInfo.networkName,
            .adUnitIdentifier = adInfo.adUnitId,
            .waterfallInfo = WaterfallInfoOf(adInfo),
            .mediation = AdsConstants::platformApplovin,
            .adReviewCreativeId = adReviewCreativeId,
            .networkPlacementId = adInfo.networkPlacement};
}

ClickInfo ToClickInfo(const MediationAdInfo& adInfo, Ad ad, const std::string& placement,
                      const std::string& adReviewCreativeId) {
    return {.ad = ad,
            .placement = adInfo.placement.empty() ? placement : adInfo.placement,
            .network = adInfo.networkName,
            .networkPlacementId = adInfo.networkPlacement,
            .adReviewCreativeId = adReviewCreativeId,
            .mediation = AdsConstants::platformApplovin};
}

}  // namespace PL
