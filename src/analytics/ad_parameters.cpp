/*
 * Turns ad records into the named parameters and the revenue decisions that the back ends share.
 * The two list builders copy the fields as they are, without leaving out empty ones. The revenue
 * helpers settle which currency is reported and whether a given back end wants the report at all.
 */
#include "analytics/ad_parameters.h"

#include "api/analytics/analytics_data.h"
#include "core/dev_log.h"

namespace PL {

std::vector<AnalyticParameter> AdFailParameters(const AdFailInfo& adFailInfo) {
    return {
        {AnalyticsData::paramPlacement, adFailInfo.placement}, {AnalyticsData::paramCountInRow, adFailInfo.countInRow},
        {AnalyticsData::paramReason, adFailInfo.reason},       {AnalyticsData::paramErrorCode, adFailInfo.errorCode},
        {AnalyticsData::paramAdFormat, adFailInfo.adFormat},   {AnalyticsData::paramNetwork, adFailInfo.network},
        {AnalyticsData::paramMediation, adFailInfo.mediation}};
}

std::vector<AnalyticParameter> AdClickParameters(const AdClickInfo& adClickInfo) {
    return {{AnalyticsData::paramAdFormat, adClickInfo.adFormat},
            {AnalyticsData::paramNetwork, adClickInfo.network},
            {AnalyticsData::paramPlacement, adClickInfo.placement},
            {AnalyticsData::paramNetworkPlacementId, adClickInfo.networkPlacementId},
            {AnalyticsData::paramAdReviewCreativeId, adClickInfo.adReviewCreativeId}};
}

std::string ReportedCurrency(const AdShowInfo& adShowInfo) {
    if (adShowInfo.currency.value_or("").empty()) {
        DevLog::Error(LogCategory::Analytics, "Ad revenue reported without currency code");
    }
    // A record without a currency still yields one, `defaultCurrency`, so the revenue is reported
    // and not dropped.
    return adShowInfo.currency.value_or(std::string(AnalyticsData::defaultCurrency));
}

// A banner impression has to pass both masks, another impression just the first. With Adjust in
// `affectedAnalytics` but not in `bannerMonetizationTrackers`, a banner's revenue is refused and
// that of other formats is accepted.
bool IsRevenueWanted(const AnalyticsData& analyticsData, const AdShowInfo& adShowInfo, AffectedAnalytics backEnd) {
    return Includes(analyticsData.eventMonetizationAdRevenue.affectedAnalytics, backEnd) &&
           (!AnalyticsData::IsBannerMonetization(adShowInfo) ||
            Includes(analyticsData.bannerMonetizationTrackers, backEnd));
}

}  // namespace PL
