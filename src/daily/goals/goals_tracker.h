#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/puzzle/game_type.h"
#include "base/scope.h"
#include "daily/goals/goal.h"

namespace PL {

class DailyGoalsService;
class IExtraColumnService;
class ILeaderboardProgressBarModel;
class ILevelModel;
class ILevelsController;
class IUndoService;

/// Turns what happens in play into changes of the goals.
class IGameActionConverter {
public:
    virtual ~IGameActionConverter() = default;

    virtual std::vector<GoalChange> ConvertLevelCompleteAction() const = 0;
    virtual GoalChange GetUseUndoBoosterChange() const = 0;
    virtual GoalChange GetUseExtraBoosterChange() const = 0;
    virtual GoalChange ResetWinStreakGoal() const = 0;
};

class GameActionConverter final : public IGameActionConverter {
public:
    /// The ring colour ids of the levels; only the first seven have goals.
    enum class ColumnColor {
        LightBlue,
        Yellow,
        Crimson,
        Beige,
        Orange,
        Red,
        LightPink,
        Green,
        Blue,
        Brown,
        Purple,
        LightGreen
    };

    /// `progressBar` may be null: there is no leaderboard, and no stars.
    GameActionConverter(const ILevelsController& levels, const ILeaderboardProgressBarModel* progressBar)
        : levels(levels), progressBar(progressBar) {}

    std::vector<GoalChange> ConvertLevelCompleteAction() const override;
    GoalChange GetUseUndoBoosterChange() const override { return GoalChange::OneReach(GoalType::UseUndoBooster); }
    GoalChange GetUseExtraBoosterChange() const override { return GoalChange::OneReach(GoalType::UseExtraBooster); }
    GoalChange ResetWinStreakGoal() const override { return GoalChange::ResetRetries(GoalType::WinStreak); }

    static std::vector<GoalChange> GetCompleteLevelGoalChange(const ILevelModel& level, GameType gameType);
    static GoalChange GetCompleteColumnsChange(int columnsCount) {
        return {GoalType::CompleteColumns, columnsCount, false};
    }
    static std::optional<GoalChange> GetCompleteColorNutsChange(int itemsAmount, ColumnColor color);
    std::optional<GoalChange> GetCompleteLevelFor3StarsChange(bool isDefaultLevel) const;

private:
    const ILevelsController& levels;
    const ILeaderboardProgressBarModel* progressBar;
};

/// Hands the goals what play does to them, while they run.
class GoalsTracker {
public:
    GoalsTracker(Scheduler& scheduler, const IGameActionConverter& converter, DailyGoalsService& dailyGoals,
                 ILevelsController& levels, IUndoService& undo, IExtraColumnService& extraColumn)
        : converter(converter),
          dailyGoals(dailyGoals),
          levels(levels),
          undo(undo),
          extraColumn(extraColumn),
          subscriptions(scheduler) {}

    void SetActive(bool isActive);

private:
    const IGameActionConverter& converter;
    DailyGoalsService& dailyGoals;
    ILevelsController& levels;
    IUndoService& undo;
    IExtraColumnService& extraColumn;
    Scope subscriptions;
};

/// Lets the goals run once the player is past the first levels, and then on the main and the special levels only.
class DailyGoalsActivator {
public:
    DailyGoalsActivator(Scheduler& scheduler, DailyGoalsService& dailyGoals, ILevelsController& levels,
                        GoalsTracker& tracker, IDailyGoalsDebug& debug)
        : dailyGoals(dailyGoals), levels(levels), tracker(tracker), debug(debug), subscriptions(scheduler) {}

    void Initialize();

private:
    void CheckStateOfDailyGoals();
    void ActivateDailyGoals();
    void CheckActiveStateOfDailyGoalsOnLevel();
    void SetActiveDailyGoals(bool isActive);

    DailyGoalsService& dailyGoals;
    ILevelsController& levels;
    GoalsTracker& tracker;
    IDailyGoalsDebug& debug;
    bool isDailyGoalsActiveOnLevel = false;
    Scope subscriptions;
};

}  // namespace PL
