/*
 * Translates analytics events and ad records into the attribution service's own reports. Ordinary
 * events, failed shows and clicks all pass through `TrackEvent`, which decides whether they are
 * sent; revenue takes a separate path through the revenue tracker. `Init` must come before failed
 * shows, clicks and revenue are tracked, because these read the analytics data through a pointer
 * that is null until then.
 */
#include "analytics/adjust_event_tracker.h"

#include "analytics/ad_parameters.h"
#include "api/analytics/analytics_data.h"
#include "sdk/attribution_service.h"

namespace PL {
namespace {

// Adds behind what the target already holds, and takes the text form of each parameter whatever
// its type.
void Append(CallbackParameters& target, std::span<const AnalyticParameter> parameters) {
    for (const auto& parameter : parameters) {
        target.emplace_back(parameter.name, parameter.stringValue);
    }
}

}  // namespace

void AdjustRevenueTracker::Track(const AdShowInfo& adShowInfo) {
    // Any mediation other than `platformAdmob` is reported as "applovin_max_sdk", an unknown one
    // included. The source is set before `AddParameters`, so an override of that method receives
    // it filled in.
    AttributionAdRevenue report{.source = adShowInfo.mediation == AnalyticsData::platformAdmob ? "admob_sdk"
                                                                                               : "applovin_max_sdk"};
    AddParameters(report, adShowInfo);
    service.TrackAdRevenue(std::move(report));
}

void AdjustRevenueTracker::AddParameters(AttributionAdRevenue& report, const AdShowInfo& adShowInfo) const {
    report.revenue = adShowInfo.revenue;
    report.currency = ReportedCurrency(adShowInfo);
    report.network = adShowInfo.network;
    report.unit = adShowInfo.adUnitIdentifier;
    report.placement = adShowInfo.placement;
    report.callbackParameters.emplace_back(AnalyticsData::paramAdFormat, adShowInfo.adFormat);
    report.callbackParameters.emplace_back(AnalyticsData::paramNetworkPlacementId, adShowInfo.networkPlacementId);
    report.callbackParameters.emplace_back(AnalyticsData::paramAdReviewCreativeId, adShowInfo.adReviewCreativeId);
    // The record's own parameters follow the three fixed ones. Names are not compared, so a
    // repeated name gives two entries.
    Append(report.callbackParameters, adShowInfo.additionalParameters);
}

void AdjustEventTracker::SetConsent(bool hasConsent) {
    // The one answer drives both settings. Neither needs the analytics data, so consent does not
    // depend on `Init`.
    service.TrackMeasurementConsent(hasConsent);
    service.TrackThirdPartySharing(hasConsent);
}

void AdjustEventTracker::TrackAdNotShown(const AdFailInfo& adFailInfo) {
    auto parameters = AdFailParameters(adFailInfo);
    // The game mode is left out when it is empty, so a report has either seven or eight
    // parameters.
    if (!adFailInfo.gameMode.empty()) {
        parameters.emplace_back(AnalyticsData::paramGameMode, adFailInfo.gameMode);
    }
    TrackEvent(analyticsData->eventMonetizationAdNotShown, parameters);
}

void AdjustEventTracker::TrackRevenue(const AdShowInfo& adShowInfo) {
    if (IsRevenueWanted(*analyticsData, adShowInfo, AffectedAnalytics::Adjust)) {
        revenueTracker.Track(adShowInfo);
    }
}

void AdjustEventTracker::TrackAdClick(const AdClickInfo& adClickInfo) {
    TrackEvent(analyticsData->eventMonetizationAdClick, AdClickParameters(adClickInfo));
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) {
    // Both conditions must hold: the event is meant for Adjust and it has a token. Otherwise it is
    // dropped without a log entry.
    if (!IncludesAdjust(analyticEvent.affectedAnalytics) || analyticEvent.GetAdjustToken().empty()) {
        return;
    }
    AttributionEvent event{.token = std::string(analyticEvent.GetAdjustToken())};
    Append(event.callbackParameters, parameters);
    service.TrackEvent(std::move(event));
}

}  // namespace PL
