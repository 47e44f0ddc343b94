/*
 * Turns waterfall data into text and into event parameters.
 */
#include "api/analytics/ad_reports.h"

#include "api/ads/ad_result.h"
#include "api/analytics/analytics_data.h"

namespace PL {

std::string WaterfallInfo::ToString() const {
    // The values are matched by position, so both structs must keep the same field order.
    return RevenueWaterfallInfo{name, testName, latency, networkName, networkLatency}.ToString();
}

std::vector<AnalyticParameter> WaterfallParameters::GetWaterfallParameters() const {
    // All five are returned even when nothing is known; latencies travel as whole numbers.
    return {{AnalyticsData::paramWaterfallName, waterfallInfo.name},
            {AnalyticsData::paramWaterfallTestName, waterfallInfo.testName},
            {AnalyticsData::paramWaterfallLatency, waterfallInfo.latency},
            {AnalyticsData::paramWaterfallNetworkName, waterfallInfo.networkName},
            {AnalyticsData::paramWaterfallNetworkLatency, waterfallInfo.networkLatency}};
}

}  // namespace PL
