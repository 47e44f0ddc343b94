#pragma once

#include "analytics/basic_event_tracker.h"

namespace PL {

class IAttributionService;
struct AttributionAdRevenue;

/// Turns a paid impression into the attribution service's revenue report.
class AdjustRevenueTracker {
public:
    explicit AdjustRevenueTracker(IAttributionService& service) : service(service) {}
    virtual ~AdjustRevenueTracker() = default;

    void Track(const AdShowInfo& adShowInfo);

protected:
    virtual void AddParameters(AttributionAdRevenue& report, const AdShowInfo& adShowInfo) const;

private:
    IAttributionService& service;
};

/// The back end for the attribution service, which takes events by token with their parameters as texts. An event
/// without a token means nothing there, and is skipped.
class AdjustEventTracker final : public IAnalyticsEventTracker {
public:
    AdjustEventTracker(IAttributionService& service, AdjustRevenueTracker& revenueTracker)
        : service(service), revenueTracker(revenueTracker) {}

    void Init(const AnalyticsData& data) override { analyticsData = &data; }
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(const AdFailInfo& adFailInfo) override;
    void TrackRevenue(const AdShowInfo& adShowInfo) override;
    void TrackAdClick(const AdClickInfo& adClickInfo) override;
    void TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) override;

private:
    IAttributionService& service;
    AdjustRevenueTracker& revenueTracker;
    const AnalyticsData* analyticsData = nullptr;
};

}  // namespace PL
