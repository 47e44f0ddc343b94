#pragma once

#include <vector>

#include "analytics/level_stats_tracker.h"
#include "api/analytics/analytics_tracker.h"

namespace PL {

struct Device;

/// One back end. It decides by an event's flags whether the event concerns it.
class IAnalyticsEventTracker : public IAnalyticsEventBaseTracker {};

/// Builds the game's own events and hands every report to all back ends, in their order. What is reported before
/// `Initialize` reaches nobody.
class BasicEventTracker final : public IAnalyticsTracker, public IAnalyticsEventBaseTracker {
public:
    BasicEventTracker(const AnalyticsData& analyticsData, LevelStats& levelStats, const Device& device,
                      std::vector<IAnalyticsEventTracker*> backEnds);
    BasicEventTracker(const BasicEventTracker&) = delete;
    BasicEventTracker& operator=(const BasicEventTracker&) = delete;

    /// Also sends the statistics of a level that the last run left unfinished.
    void Initialize();

    bool IsInitialized() const override { return isInitialized; }
    const AnalyticsData& Data() const override { return analyticsData; }
    CustomLevelStatsTracker& StatsTracker() override { return levelStatsTracker; }

    TrackEventBuilder& LevelStartEvent(ParameterText levelId, ParameterText position, ParameterText placement,
                                       ParameterText levelState) override;
    TrackEventBuilder& LevelStatsEvent(ParameterText levelId, ParameterText position, ParameterText placement) override;
    TrackEventBuilder& LevelExitEvent(ParameterText levelId, ParameterText position, ParameterText placement) override;
    TrackEventBuilder& LevelFinishEvent(ParameterText levelId, ParameterText position, ParameterText result,
                                        ParameterText placement) override;
    TrackEventBuilder& ButtonTapEvent(ParameterText buttonName) override;
    TrackEventBuilder& SessionStartEvent(int sessionCount, ParameterText sessionType) override;
    TrackEventBuilder& HintUseEvent(ParameterText levelId, ParameterText hintType) override;
    TrackEventBuilder& NewEvent(const AnalyticEvent& analyticEvent) override;
    void TrackLevelReachedIfNecessary(int levelIndex) override;

    void Init(const AnalyticsData& data) override;
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(const AdFailInfo& adFailInfo) override;
    void TrackRevenue(const AdShowInfo& adShowInfo) override;
    void TrackAdClick(const AdClickInfo& adClickInfo) override;
    void TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) override;

private:
    TrackEventBuilder& LevelEvent(const AnalyticEvent& analyticEvent, ParameterText levelId, ParameterText position);

    const AnalyticsData& analyticsData;
    LevelStats& levelStats;
    const Device& device;
    const std::vector<IAnalyticsEventTracker*> backEnds;
    /// The back ends once they have their data; empty until then.
    std::span<IAnalyticsEventTracker* const> eventTrackers;
    TrackEventBuilder eventBuilder;
    CustomLevelStatsTracker levelStatsTracker;
    bool isInitialized = false;
};

}  // namespace PL
