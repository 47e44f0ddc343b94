/*
 * Converts reports into calls of the analytics service, giving each parameter its typed form. Ad
 * failures and clicks go through `TrackEvent`, which logs only events whose flags include
 * Firebase. Revenue takes another path: `IsRevenueWanted` filters it, and the revenue tracker
 * passed to the constructor logs it directly. `Init` must come before the ad reports, because they
 * read their events through `analyticsData`, which is null until then.
 */
#include "analytics/firebase_event_tracker.h"

#include "analytics/ad_parameters.h"
#include "api/analytics/analytics_data.h"
#include "core/dev_log.h"
#include "sdk/analytics_service.h"

namespace PL {
namespace {

// The type tag alone decides which value is read. A tag outside the three cases throws, so no
// parameter goes out with a value picked at random.
EventParameter CreateFirebaseParameter(const AnalyticParameter& parameter) {
    switch (parameter.type) {
    case ParameterType::String:
        return {parameter.name, parameter.stringValue};
    case ParameterType::Long:
        return {parameter.name, parameter.longValue};
    case ParameterType::Double:
        return {parameter.name, parameter.doubleValue};
    }
    throw std::out_of_range("type");
}

void LogEvent(IAnalyticsService& service, std::string_view name, std::span<const AnalyticParameter> parameters) {
    std::vector<EventParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        typed.push_back(CreateFirebaseParameter(parameter));
    }
    service.LogEvent(name, typed);
}

std::vector<AnalyticParameter> RevenueParameters(const AdShowInfo& adShowInfo) {
    std::vector<AnalyticParameter> parameters = {
        {IAnalyticsService::parameterAdSource, adShowInfo.network},
        {IAnalyticsService::parameterAdFormat, adShowInfo.adFormat},
        {IAnalyticsService::parameterValue, adShowInfo.revenue},
        {IAnalyticsService::parameterCurrency, ReportedCurrency(adShowInfo)},
        {AnalyticsData::paramPlacement, adShowInfo.placement},
        {AnalyticsData::paramNetworkPlacementId, adShowInfo.networkPlacementId},
        {AnalyticsData::paramAdReviewCreativeId, adShowInfo.adReviewCreativeId},
        {IAnalyticsService::parameterAdUnitName, adShowInfo.adUnitIdentifier},
        {AnalyticsData::paramMediation, adShowInfo.mediation},
    };
    // Extra parameters go last and are not compared with the fixed ones, so a name used in both
    // would be in the list twice.
    parameters.insert(parameters.end(), adShowInfo.additionalParameters.begin(), adShowInfo.additionalParameters.end());
    return parameters;
}

}  // namespace

void FirebaseRevenueTracker::Track(std::string_view eventName, const AdShowInfo& adShowInfo) {
    LogEvent(service, eventName, RevenueParameters(adShowInfo));
}

void FirebaseImpressionRevenueTracker::Track(std::string_view eventName, const AdShowInfo& adShowInfo) {
    // An empty mediation is only logged. The events below still go out, with an empty
    // `ad_platform`.
    if (adShowInfo.mediation.empty()) {
        DevLog::Error(LogCategory::Analytics,
                      "Please fill Mediation info for AdShowInfo to tack revenue events correctly");
    }
    // When the flag is set, one impression gives two events: first `eventName`, then
    // `ad_impression` with the same parameters plus `ad_platform`. When it is not set, `eventName`
    // goes unused.
    if (trackOriginalImpression) {
        FirebaseRevenueTracker::Track(eventName, adShowInfo);
    }
    auto parameters = RevenueParameters(adShowInfo);
    parameters.emplace_back(adPlatform, adShowInfo.mediation);
    LogEvent(service, adImpression, parameters);
}

void FirebaseEventTracker::SetConsent(bool hasConsent) {
    service.SetAnalyticsStorageConsent(hasConsent);
}

void FirebaseEventTracker::TrackAdNotShown(const AdFailInfo& adFailInfo) {
    auto parameters = AdFailParameters(adFailInfo);
    // An empty ad unit or game mode leaves its parameter out, rather than sending an empty text.
    if (!adFailInfo.adUnitName.empty()) {
        parameters.emplace_back(IAnalyticsService::parameterAdUnitName, adFailInfo.adUnitName);
    }
    if (!adFailInfo.gameMode.empty()) {
        parameters.emplace_back(AnalyticsData::paramGameMode, adFailInfo.gameMode);
    }
    if (adFailInfo.waterfallInfo.IsPresent()) {
        // This event has the latencies as texts, although revenue events have them as numbers.
        for (const auto& parameter : WaterfallParameters{adFailInfo.waterfallInfo}.GetWaterfallParameters()) {
            parameters.emplace_back(parameter.name, parameter.stringValue);
        }
    }
    TrackEvent(analyticsData->eventMonetizationAdNotShown, parameters);
}

void FirebaseEventTracker::TrackRevenue(const AdShowInfo& adShowInfo) {
    // Revenue does not pass through `TrackEvent`, so this is the check that can hold it back. It
    // covers `ad_impression` too, which the revenue tracker sends without looking at any flags.
    if (IsRevenueWanted(*analyticsData, adShowInfo, AffectedAnalytics::Firebase)) {
        revenueTracker.Track(analyticsData->eventMonetizationAdRevenue.EventName(), adShowInfo);
    }
}

void FirebaseEventTracker::TrackAdClick(const AdClickInfo& adClickInfo) {
    TrackEvent(analyticsData->eventMonetizationAdClick, AdClickParameters(adClickInfo));
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& analyticEvent,
                                      std::span<const AnalyticParameter> parameters) {
    // An event meant for other back ends ends here silently, since every back end is handed every
    // report.
    if (IncludesFirebase(analyticEvent.affectedAnalytics)) {
        LogEvent(service, analyticEvent.EventName(), parameters);
    }
}

}  // namespace PL
