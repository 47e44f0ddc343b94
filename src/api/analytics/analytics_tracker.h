#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "api/analytics/analytic_event.h"

namespace PL {

class ILevelStatsTracker;
struct AdClickInfo;
struct AdFailInfo;
struct AdShowInfo;
struct AnalyticsData;

/// Takes finished reports: one back end, or the tracker that hands them to all back ends.
class IAnalyticsEventBaseTracker {
public:
    virtual ~IAnalyticsEventBaseTracker() = default;

    /// The record must outlive the tracker.
    virtual void Init(const AnalyticsData& analyticsData) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void TrackAdNotShown(const AdFailInfo& adFailInfo) = 0;
    virtual void TrackRevenue(const AdShowInfo& adShowInfo) = 0;
    virtual void TrackAdClick(const AdClickInfo& adClickInfo) = 0;
    /// The parameters are only lent for the call.
    virtual void TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) = 0;
};

/// Collects the parameters of one event, in order. The whole game shares one builder, so finish a chain with `Track`
/// before anything else can start an event.
class TrackEventBuilder {
public:
    TrackEventBuilder(size_t capacity, IAnalyticsEventBaseTracker& tracker);

    TrackEventBuilder& SetEvent(const AnalyticEvent& event);
    TrackEventBuilder& Add(std::string_view name, ParameterText value);
    TrackEventBuilder& Add(std::string_view name, int64_t value) { return Add(AnalyticParameter(name, value)); }
    TrackEventBuilder& Add(std::string_view name, int value) { return Add(AnalyticParameter(name, value)); }
    TrackEventBuilder& Add(std::string_view name, double value) { return Add(AnalyticParameter(name, value)); }
    TrackEventBuilder& Add(std::string_view name, std::same_as<bool> auto value) = delete;
    TrackEventBuilder& Add(std::string_view name, std::nullptr_t) = delete;
    TrackEventBuilder& Add(AnalyticParameter parameter);
    TrackEventBuilder& Add(std::span<const AnalyticParameter> parameters);

    /// Forgets the parameters; the event stays.
    void Clear() { paramsToTrack.clear(); }
    /// Keeps event and parameters, so a second call sends them again.
    void Track();

    const std::vector<AnalyticParameter>& ParamsToTrack() const { return paramsToTrack; }

private:
    std::vector<AnalyticParameter> paramsToTrack;
    IAnalyticsEventBaseTracker& tracker;
    AnalyticEvent analyticsEvent;
};

/// The game's one way into analytics. The operations that return the builder send nothing themselves: the caller adds
/// what it has and calls `Track`. Most callers want the named reports of tracking_catalogue.h instead.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    virtual bool IsInitialized() const = 0;
    virtual const AnalyticsData& Data() const = 0;
    virtual ILevelStatsTracker& StatsTracker() = 0;

    virtual TrackEventBuilder& LevelStartEvent(ParameterText levelId, ParameterText position, ParameterText placement,
                                               ParameterText levelState) = 0;
    virtual TrackEventBuilder& LevelStatsEvent(ParameterText levelId, ParameterText position,
                                               ParameterText placement) = 0;
    /// Exit and finish first send the statistics of the level that ends.
    virtual TrackEventBuilder& LevelExitEvent(ParameterText levelId, ParameterText position,
                                              ParameterText placement) = 0;
    virtual TrackEventBuilder& LevelFinishEvent(ParameterText levelId, ParameterText position, ParameterText result,
                                                ParameterText placement) = 0;
    virtual TrackEventBuilder& ButtonTapEvent(ParameterText buttonName) = 0;
    virtual TrackEventBuilder& SessionStartEvent(int sessionCount, ParameterText sessionType) = 0;
    /// Also counts the hint.
    virtual TrackEventBuilder& HintUseEvent(ParameterText levelId, ParameterText hintType) = 0;
    virtual TrackEventBuilder& NewEvent(const AnalyticEvent& analyticEvent) = 0;

    virtual void TrackLevelReachedIfNecessary(int levelIndex) = 0;
    virtual void TrackAdNotShown(const AdFailInfo& adFailInfo) = 0;
    virtual void TrackRevenue(const AdShowInfo& adShowInfo) = 0;
    virtual void TrackAdClick(const AdClickInfo& adClickInfo) = 0;
};

}  // namespace PL
