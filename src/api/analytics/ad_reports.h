#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/analytics/analytic_event.h"

namespace PL {

/// The mediation waterfall behind an impression or a failure. Latencies are milliseconds; the default value means that
/// nothing is known.
struct WaterfallInfo {
    bool IsPresent() const { return *this != WaterfallInfo{}; }
    std::string ToString() const;
    bool operator==(const WaterfallInfo&) const = default;

    std::string name{};
    std::string testName{};
    int64_t latency = 0;
    std::string networkName{};
    int64_t networkLatency = 0;
};

/// A waterfall as a revenue report carries it.
struct WaterfallParameters {
    std::vector<AnalyticParameter> GetWaterfallParameters() const;

    WaterfallInfo waterfallInfo;
};

/// An ad that was asked for and not shown.
struct AdFailInfo {
    std::string placement{};
    int countInRow = 0;
    std::string reason{};
    int errorCode = 0;
    std::string adFormat{};
    std::string network{};
    WaterfallInfo waterfallInfo{};
    std::string adUnitName{};
    std::string gameMode{};
    std::string mediation{};
};

/// What one impression earned.
struct AdShowInfo {
    double revenue = 0;
    /// A missing currency is reported as dollars, an empty one as it is.
    std::optional<std::string> currency{};
    std::string placement{};
    std::string adFormat{};
    std::string network{};
    std::string networkPlacementId{};
    std::string adReviewCreativeId{};
    std::vector<AnalyticParameter> additionalParameters{};
    std::string adUnitIdentifier{};
    std::string mediation{};
};

struct AdClickInfo {
    std::string adFormat{};
    std::string network{};
    std::string placement{};
    std::string networkPlacementId{};
    std::string adReviewCreativeId{};
};

}  // namespace PL
