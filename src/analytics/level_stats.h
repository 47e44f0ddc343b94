#pragma once

#include <optional>
#include <string>

#include "api/analytics/analytic_event.h"
#include "base/event.h"

namespace PL {

class PreferenceStore;
class Scheduler;

/// Time and hints on the level being played, counted twice: for the whole level, and for the stretch since the last
/// pause. They are stored as they grow, so that the next run can report a level during which this one was killed.
class LevelStats {
public:
    LevelStats(Scheduler& scheduler, PreferenceStore& store, double autoSavePeriod = 1);

    void OnLevelEnter(ParameterText levelId, ParameterText position, ParameterText placement);
    void OnLevelLeave();
    void TrackHintUse();
    /// Ends the stretch, and keeps the time in the background out of the next one.
    void OnBackground();

    /// Whether the last run ended on a level; if so, its values are loaded.
    bool HasPendingValuesFromLastSession();
    void ClearPendingValues();

    bool IsOnLevel() const { return isOnLevel; }
    int LevelTimeInSeconds() const;
    int LevelStatsTimeInSeconds() const;
    int LevelHintUsed() const { return level.hints; }
    int LevelStatsHintUsed() const { return stretch.hints; }

    std::optional<std::string> cachedLevelId;
    std::optional<std::string> cachedPosition;
    std::optional<std::string> cachedPlacement;

private:
    struct Counters {
        double seconds = 0;
        int hints = 0;
    };

    void Update(float frameSeconds);
    void SetOnLevelFlag();
    void ClearOnLevelFlag();
    void SaveLevelTime();
    void SaveUsedHintsCount();

    PreferenceStore& store;
    double autoSavePeriod;
    double autoSaveTime = 0;
    Counters level;
    Counters stretch;
    bool isOnLevel = false;
    bool returnFromBackground = false;
    Connection everyFrame;
};

}  // namespace PL
