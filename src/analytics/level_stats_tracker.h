#pragma once

#include "analytics/level_stats.h"

namespace PL {

class DebugFpsCounter;
class IAnalyticsTracker;
class IGameTypeController;
class TrackEventBuilder;

class ILevelStatsTracker {
public:
    virtual ~ILevelStatsTracker() = default;

    virtual const LevelStats& Stats() const = 0;
    virtual void OnLevelEnter(ParameterText levelId, ParameterText position, ParameterText placement) = 0;
    virtual void OnLevelRestart() = 0;
    virtual void OnLevelExit() = 0;
    virtual void OnLevelFinish() = 0;
};

/// Sends the level statistics whenever a stretch of play ends: at a restart, an exit, a finish or a pause, and at the
/// start of a run for the level on which the last one ended.
class LevelStatsTracker : public ILevelStatsTracker {
public:
    LevelStatsTracker(LevelStats& levelStats, IAnalyticsTracker& tracker) : levelStats(levelStats), tracker(tracker) {}

    void Initialize();
    void FlushStatsOnLevel();
    virtual void OnApplicationPause(bool paused);
    /// The pause that comes first has reported the level, so the next start has nothing left to report.
    void OnApplicationQuit();

    const LevelStats& Stats() const override { return levelStats; }
    void OnLevelEnter(ParameterText levelId, ParameterText position, ParameterText placement) override;
    void OnLevelRestart() override { FlushStatsOnLevel(); }
    void OnLevelExit() override;
    void OnLevelFinish() override { OnLevelExit(); }

protected:
    /// May add to the event, and holds it back by answering false.
    virtual bool ConfigureEvent(TrackEventBuilder& /*eventBuilder*/) { return true; }

private:
    void FlushStats();

    LevelStats& levelStats;
    IAnalyticsTracker& tracker;
    bool isInitialized = false;
};

/// Adds the moves of the stretch and the frame rate to the level statistics.
class CustomLevelStatsTracker final : public LevelStatsTracker {
public:
    using LevelStatsTracker::LevelStatsTracker;

    void OnApplicationPause(bool paused) override;
    /// Whole frames a second; 0 while there is no game scene to measure.
    int Fps() const;

    int movesCount = 0;
    /// Both belong to the game scene, and are set while it lives.
    const DebugFpsCounter* fpsCounter = nullptr;
    const IGameTypeController* gameTypeController = nullptr;

private:
    bool ConfigureEvent(TrackEventBuilder& eventBuilder) override;
};

}  // namespace PL
