#include "api/ads/ad_result.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/enum.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

bool IsConnectionError(int code) {
    return code == MediationErrorCode::noNetwork || code == MediationErrorCode::networkTimeout ||
           code == MediationErrorCode::networkError;
}

std::string_view OrNull(const std::string& text) {
    return text.empty() ? "null" : std::string_view(text);
}

RevenueWaterfallInfo Summarize(const MediationWaterfall& waterfall) {
    if (waterfall.responses.empty()) {
        return {};
    }
    const auto& slowest = *std::ranges::max_element(waterfall.responses, {}, &MediationWaterfall::Response::latency);
    return {waterfall.name, waterfall.testName, waterfall.latency, slowest.networkName, slowest.latency};
}

}  // namespace

std::string_view ToLogString(Ad ad) {
    switch (ad) {
    case Ad::Banner:
        return "banner";
    case Ad::Interstitial:
        return "interstitial";
    case Ad::Rewarded:
        return "rewarded";
    }
    return "unknown";
}

std::string_view ToLogString(AdChannel channel) {
    switch (channel) {
    case AdChannel::Main:
        return "main";
    case AdChannel::Reserve:
        return "reserve";
    case AdChannel::Postbid:
        return "postbid";
    case AdChannel::SecondInter:
        return "second_inter";
    }
    return "unknown";
}

std::string_view ToLogString(AdFailureReason reason) {
    // The reports know only the first seven reasons by name.
    static constexpr std::array names{"not_initialized", "no_connection",     "not_ready", "not_ready_failed",
                                      "failed_to_load",  "failed_to_display", "timeout"};
    const auto index = static_cast<size_t>(reason);
    return index < names.size() ? names[index] : "Unknown";
}

RevenueWaterfallInfo RevenueWaterfallInfo::FromAdInfo(const MediationAdInfo& adInfo) {
    return Summarize(adInfo.waterfall);
}

RevenueWaterfallInfo RevenueWaterfallInfo::FromErrorInfo(const MediationErrorInfo& errorInfo) {
    return errorInfo.waterfall ? Summarize(*errorInfo.waterfall) : RevenueWaterfallInfo{};
}

std::string RevenueWaterfallInfo::ToString() const {
    return fmt::format(
        "waterfallName={}, waterfallTestName={}, waterfallLatency={}, waterfallNetworkName={}, "
        "waterfallNetworkLatency={} ",
        OrNull(name), OrNull(testName), latency, OrNull(networkName), networkLatency);
}

AdFailure AdFailure::FromLoadError(int errorCode, AdFailureReason reason) {
    if (IsConnectionError(errorCode)) {
        reason = AdFailureReason::NoConnection;
    } else if (AdFailureUtils::IsNoFill(errorCode)) {
        reason = AdFailureReason::NoFill;
    }
    return {.reason = reason, .errorCode = errorCode, .mediation = AdsConstants::platformApplovin};
}

AdFailure AdFailure::FromDisplayError(const MediationErrorInfo& errorInfo, const MediationAdInfo& adInfo) {
    return {
        .reason = IsConnectionError(errorInfo.code) ? AdFailureReason::NoConnection : AdFailureReason::FailedToDisplay,
        .errorCode = errorInfo.code,
        .network = adInfo.networkName,
        .waterfallInfo = RevenueWaterfallInfo::FromErrorInfo(errorInfo),
        .mediation = AdsConstants::platformApplovin};
}

bool AdFailureUtils::IsNoFill(int errorCode) {
    return errorCode == MediationErrorCode::noFill;
}

AdCallbackResult AdCallbackResult::FromLoadFailure(int errorCode, AdFailureReason reason) {
    return FromFailure(AdFailure::FromLoadError(errorCode, reason));
}

AdCallbackResult AdCallbackResult::FromDisplayFailure(const MediationErrorInfo& errorInfo,
                                                      const MediationAdInfo& adInfo) {
    return FromFailure(AdFailure::FromDisplayError(errorInfo, adInfo));
}

std::string AdFailureInfo::ToString() const {
    return fmt::format("Ad failure: {} for {} in {} at {} at mediation {} with ad unit {}", EnumName(failure.reason),
                       EnumName(adFormat), adChannel ? EnumName(*adChannel) : "", placement, mediation, adUnit);
}

}  // namespace PL
