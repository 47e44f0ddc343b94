#pragma once

#include <string>
#include <vector>

#include "api/analytics/ad_reports.h"

// What the ad reports of both back ends have in common.
namespace PL {

struct AnalyticsData;

std::vector<AnalyticParameter> AdFailParameters(const AdFailInfo& adFailInfo);
std::vector<AnalyticParameter> AdClickParameters(const AdClickInfo& adClickInfo);
/// Logs an error when the record names none.
std::string ReportedCurrency(const AdShowInfo& adShowInfo);
bool IsRevenueWanted(const AnalyticsData& analyticsData, const AdShowInfo& adShowInfo, AffectedAnalytics backEnd);

}  // namespace PL
