/*
 * Ties level changes, pauses and quitting to the counters in `LevelStats`, and sends those as
 * level statistics events. `Initialize` has to run before the first `OnLevelEnter`, which would
 * overwrite what the last run left.
 */
#include "analytics/level_stats_tracker.h"

#include "api/analytics/analytics_data.h"
#include "api/analytics/analytics_tracker.h"
#include "core/performance/fps_counter.h"

namespace PL {

void LevelStatsTracker::Initialize() {
    isInitialized = true;
    if (levelStats.HasPendingValuesFromLastSession()) {
        // `FlushStatsOnLevel` would send nothing here, as loaded values do not count as being on a
        // level.
        FlushStats();
        levelStats.ClearPendingValues();
    }
}

void LevelStatsTracker::FlushStatsOnLevel() {
    if (levelStats.IsOnLevel()) {
        FlushStats();
    }
}

void LevelStatsTracker::OnApplicationPause(bool paused) {
    // Until then the store still holds what the last run left to report, and saving would wipe it.
    if (paused && isInitialized) {
        // The report comes first, because `OnBackground` sets the stretch to zero.
        FlushStatsOnLevel();
        levelStats.OnBackground();
    }
}

void LevelStatsTracker::OnApplicationQuit() {
    if (isInitialized) {
        levelStats.OnLevelLeave();
    }
}

void LevelStatsTracker::OnLevelEnter(ParameterText levelId, ParameterText position, ParameterText placement) {
    levelStats.OnLevelEnter(levelId, position, placement);
}

void LevelStatsTracker::OnLevelExit() {
    // Must precede leaving, after which the check for an active level fails. For the same reason a
    // second exit sends nothing.
    FlushStatsOnLevel();
    levelStats.OnLevelLeave();
}

void LevelStatsTracker::FlushStats() {
    auto& builder =
        tracker.LevelStatsEvent(levelStats.cachedLevelId, levelStats.cachedPosition, levelStats.cachedPlacement);
    if (ConfigureEvent(builder)) {
        builder.Track();
    }
}

void CustomLevelStatsTracker::OnApplicationPause(bool paused) {
    LevelStatsTracker::OnApplicationPause(paused);
    // Cleared after the base class has sent the moves. The call for the return, with `paused`
    // false, clears them too.
    movesCount = 0;
}

int CustomLevelStatsTracker::Fps() const {
    return fpsCounter ? static_cast<int>(fpsCounter->FPS()) : 0;
}

bool CustomLevelStatsTracker::ConfigureEvent(TrackEventBuilder& eventBuilder) {
    eventBuilder.Add(AnalyticsData::paramMovesCount, movesCount).Add(AnalyticsData::paramFps, Fps());
    return true;
}

}  // namespace PL
