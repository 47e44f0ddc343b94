/*
 * Translates the mediation's error codes and waterfalls into the game's failure and revenue
 * records. Load and display failures share one test for connection errors and differ in how they
 * treat the remaining codes.
 */
#include "ads/mediation_failures.h"

#include <algorithm>

#include "sdk/ads/mediation.h"

namespace PL {
namespace {

bool IsConnectionError(int code) {
    return code == MediationErrorCode::noNetwork || code == MediationErrorCode::networkTimeout ||
           code == MediationErrorCode::networkError;
}

RevenueWaterfallInfo Summarize(const MediationWaterfall& waterfall) {
    if (waterfall.responses.empty()) {
        return {};
    }
    // Needs at least one response, hence the check above. Among equals the first wins: latencies
    // of 100, 300 and 300 give the second response.
    const auto& slowest = *std::ranges::max_element(waterfall.responses, {}, &MediationWaterfall::Response::latency);
    return {waterfall.name, waterfall.testName, waterfall.latency, slowest.networkName, slowest.latency};
}

}  // namespace

RevenueWaterfallInfo WaterfallInfoOf(const MediationAdInfo& adInfo) {
    return Summarize(adInfo.waterfall);
}

RevenueWaterfallInfo WaterfallInfoOf(const MediationErrorInfo& errorInfo) {
    return errorInfo.waterfall ? Summarize(*errorInfo.waterfall) : RevenueWaterfallInfo{};
}

AdFailure LoadFailure(int errorCode, AdFailureReason reason) {
    if (IsConnectionError(errorCode)) {
        reason = AdFailureReason::NoConnection;
    } else if (errorCode == MediationErrorCode::noFill) {
        reason = AdFailureReason::NoFill;
    }
    return {.reason = reason, .errorCode = errorCode, .mediation = AdsConstants::platformApplovin};
}

// No fill has no case of its own here and becomes `FailedToDisplay`. The network comes from the
// ad, but the waterfall from the error, and it stays empty if the error carries none.
AdFailure DisplayFailure(const MediationErrorInfo& errorInfo, const MediationAdInfo& adInfo) {
    return {
        .reason = IsConnectionError(errorInfo.code) ? AdFailureReason::NoConnection : AdFailureReason::FailedToDisplay,
        .errorCode = errorInfo.code,
        .network = adInfo.networkName,
        .waterfallInfo = WaterfallInfoOf(errorInfo),
        .mediation = AdsConstants::platformApplovin};
}

}  // namespace PL
