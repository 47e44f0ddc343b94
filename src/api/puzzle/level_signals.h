#pragma once

#include "api/daily/daily_goals.h"
#include "base/event.h"

namespace PL {

/// Messages to the levels, the boosters and the game view from senders that don't hold them. It lives for the whole
/// run, so a signal raised while no game is loaded reaches nobody.
struct LevelSignals {
    /// An extra column that isn't open yet was tapped.
    Event<> tryUseExtraColumn;
    /// A reward was credited.
    Event<> refreshGameHud;

    Event<> debugUndoAdd;
    Event<> debugExtraFlaskAdd;
    Event<> debugLevelComplete;
    Event<> debugSkipTutorial;
    /// Carries the number of levels to pass.
    Event<int> debugPassLevels;
    /// Carries a 0-based level index.
    Event<int> debugMoveToLevel;
    /// Precedes each of the two above, with the same number.
    Event<int> debugBeforeLoadNewLevel;

    Event<DebugUpdateDailyGoalProgressSignal> debugUpdateDailyGoalProgress;
    Event<DebugCompleteDailyGoalSignal> debugCompleteDailyGoal;
    Event<> debugCompleteAllDailyGoals;
    Event<> debugSetDailyCompletedYesterday;
    /// Carries the count that the daily game is asked for, which it overrules with its own.
    Event<int> debugSetMinimalMovesCount;
};

}  // namespace PL
