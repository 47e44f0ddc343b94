#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/reply.h"

namespace PL {

enum class Ad { Banner, Interstitial, Rewarded };

/// The role of an ad unit among the units of its format.
enum class AdChannel {
    Main = 1,
    Reserve,      ///< Tried when the main channel cannot show.
    Postbid,      ///< Its price floor follows what the main units earn.
    SecondInter,  ///< The second ad of a double interstitial.
};

enum class AdFailureReason {
    NotInitialized,
    NoConnection,
    NotReady,
    NotReadyFailed,
    FailedToLoad,
    FailedToDisplay,
    Timeout,
    Dismissed,
    Skipped,
    Busy,
    NoFill,
};

/// Analytics events carry these texts, so they must not change.
std::string_view ToLogString(Ad ad);
std::string_view ToLogString(AdChannel channel);
std::string_view ToLogString(AdFailureReason reason);

namespace AdsConstants {
inline constexpr const char* platformApplovin = "AppLovin";
inline constexpr const char* platformAdmob = "AdMob";
inline constexpr const char* currencyUsd = "USD";
inline constexpr const char* applovinBannerRefreshRateKey = "ad_refresh_seconds";
inline constexpr const char* applovinBidfloorKey = "jC7Fp";
inline constexpr int applovinBidfloorPrecision = 2;
}  // namespace AdsConstants

/// The waterfall that produced an ad or a failure, with its slowest network. Latencies are milliseconds; the default
/// value means that nothing is known.
struct RevenueWaterfallInfo {
    std::string name;
    std::string testName;
    int64_t latency = 0;
    std::string networkName;
    int64_t networkLatency = 0;

    std::string ToString() const;
    bool operator==(const RevenueWaterfallInfo&) const = default;
};

/// Why an ad was not shown.
struct AdFailure {
    AdFailureReason reason = AdFailureReason::NotInitialized;
    int errorCode = 0;  ///< The mediation's code, or 0 when the failure is our own.
    std::string network{};
    RevenueWaterfallInfo waterfallInfo{};
    std::string mediation{};

    static AdFailure Timeout() { return {AdFailureReason::Timeout}; }
    static AdFailure Dismissed() { return {AdFailureReason::Dismissed}; }
    static AdFailure Skipped() { return {AdFailureReason::Skipped}; }
    static AdFailure Busy() { return {AdFailureReason::Busy}; }
    static AdFailure NotReady() { return {AdFailureReason::NotReady}; }
    static AdFailure NoConnection() { return {AdFailureReason::NoConnection}; }

    bool operator==(const AdFailure&) const = default;
};

/// The one answer that every ad request gets. A reward is due only when `success` is true.
struct AdCallbackResult {
    bool success = false;
    AdFailure failure{};

    static AdCallbackResult Completed() { return {true}; }
    static AdCallbackResult Dismissed() { return FromFailure(AdFailure::Dismissed()); }
    static AdCallbackResult Busy() { return FromFailure(AdFailure::Busy()); }
    static AdCallbackResult Skipped() { return FromFailure(AdFailure::Skipped()); }
    static AdCallbackResult NotReady() { return FromFailure(AdFailure::NotReady()); }

    static AdCallbackResult FromFailure(AdFailure failure) { return {false, std::move(failure)}; }

    bool IsDismissed() const { return !success && failure.reason == AdFailureReason::Dismissed; }
    bool IsNoFill() const { return !success && failure.reason == AdFailureReason::NoFill; }
    bool IsSkipped() const { return !success && failure.reason == AdFailureReason::Skipped; }

    bool operator==(const AdCallbackResult&) const = default;
};

/// May be empty wherever a request takes one.
using AdCallback = Reply<const AdCallbackResult&>;

/// One failed request, as it is reported to analytics. Channel and unit are missing when no unit was involved.
struct AdFailureInfo {
    AdFailure failure{};
    Ad adFormat = Ad::Banner;
    std::optional<AdChannel> adChannel{};
    std::string placement{};
    std::string adUnit{};
    std::string mediation{};

    std::string ToString() const;
};

}  // namespace PL
