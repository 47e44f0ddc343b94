#pragma once

#include <string_view>

#include "analytics/basic_event_tracker.h"

namespace PL {

class IAnalyticsService;

/// Logs what an impression earned under the game's own event name.
class FirebaseRevenueTracker {
public:
    explicit FirebaseRevenueTracker(IAnalyticsService& service) : service(service) {}
    virtual ~FirebaseRevenueTracker() = default;

    virtual void Track(std::string_view eventName, const AdShowInfo& adShowInfo);

protected:
    IAnalyticsService& service;
};

/// Logs the service's standard impression event, after the game's own or in its place.
class FirebaseImpressionRevenueTracker final : public FirebaseRevenueTracker {
public:
    static constexpr std::string_view adImpression = "ad_impression";
    static constexpr std::string_view adPlatform = "ad_platform";

    FirebaseImpressionRevenueTracker(IAnalyticsService& service, bool trackOriginalImpression)
        : FirebaseRevenueTracker(service), trackOriginalImpression(trackOriginalImpression) {}

    void Track(std::string_view eventName, const AdShowInfo& adShowInfo) override;

private:
    bool trackOriginalImpression;
};

/// The back end for the analytics service, which takes events by name with typed parameters.
class FirebaseEventTracker final : public IAnalyticsEventTracker {
public:
    FirebaseEventTracker(IAnalyticsService& service, FirebaseRevenueTracker& revenueTracker)
        : service(service), revenueTracker(revenueTracker) {}

    void Init(const AnalyticsData& data) override { analyticsData = &data; }
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(const AdFailInfo& adFailInfo) override;
    void TrackRevenue(const AdShowInfo& adShowInfo) override;
    void TrackAdClick(const AdClickInfo& adClickInfo) override;
    void TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) override;

private:
    IAnalyticsService& service;
    FirebaseRevenueTracker& revenueTracker;
    const AnalyticsData* analyticsData = nullptr;
};

}  // namespace PL
