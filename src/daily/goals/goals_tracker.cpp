/*
 * Turns what happens in play into changes of the daily goals, and decides on which levels the
 * goals run. The activator waits for a loaded level that qualifies, then looks at the type of each
 * later level and switches the goals service, the tracker and the debug tools together. While
 * switched on, the tracker listens to level and booster events, has the converter turn them into
 * goal changes and passes those to the service. The converter keeps no counts: it reads the
 * current level and the progress bar at the moment of the call. Nothing runs until `Initialize` is
 * called.
 */
#include "daily/goals/goals_tracker.h"

#include <array>
#include <stdexcept>

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_quest_model.h"
#include "core/constants.h"
#include "daily/goals/daily_goals_service.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

using ColumnColor = GameActionConverter::ColumnColor;

// Each colour listed here needs a case in `GoalOf`, or every completed level would throw.
constexpr std::array countedColors{ColumnColor::Yellow, ColumnColor::Crimson,   ColumnColor::Orange,   ColumnColor::Red,
                                   ColumnColor::Beige,  ColumnColor::LightPink, ColumnColor::LightBlue};

GoalType GoalOf(ColumnColor color) {
    switch (color) {
    case ColumnColor::LightBlue:
        return GoalType::CollectLightBlueBalls;
    case ColumnColor::Yellow:
        return GoalType::CollectYellowBalls;
    case ColumnColor::Crimson:
        return GoalType::CollectCrimsonBalls;
    case ColumnColor::Beige:
        return GoalType::CollectBeigeBalls;
    case ColumnColor::Orange:
        return GoalType::CollectOrangeBalls;
    case ColumnColor::Red:
        return GoalType::CollectRedBalls;
    case ColumnColor::LightPink:
        return GoalType::CollectLightPinkBalls;
    default:
        throw std::out_of_range("color");
    }
}

}  // namespace

// A level must be loaded, since the pointer is used unchecked. A default level with 5 non-empty
// columns, 8 yellow items and three stars gives FinishLevel, WinStreak, CompleteColumns 5,
// CollectYellowBalls 8 and the star goal, in that order.
std::vector<GoalChange> GameActionConverter::ConvertLevelCompleteAction() const {
    // The level is held on to, so that the counts stay its own even if the next one loads meanwhile.
    const std::shared_ptr<ILevelModel> level = levels.CurrentLevel();
    const GameType gameType = levels.Type();
    std::vector<GoalChange> changes = GetCompleteLevelGoalChange(*level, gameType);
    changes.push_back(GetCompleteColumnsChange(level->NonEmptyColumnCount()));
    for (const ColumnColor color : countedColors) {
        if (const auto change = GetCompleteColorNutsChange(level->GetTotalItemsCount(static_cast<int>(color)), color)) {
            changes.push_back(*change);
        }
    }
    if (const auto change = GetCompleteLevelFor3StarsChange(gameType == GameType::Default)) {
        changes.push_back(*change);
    }
    return changes;
}

// The special check comes before the switch, so a level that is special in itself counts as one
// under whatever game type it is played.
std::vector<GoalChange> GameActionConverter::GetCompleteLevelGoalChange(const ILevelModel& level, GameType gameType) {
    if (gameType == GameType::Special || IsSpecialLevel(level)) {
        return {GoalChange::OneReach(GoalType::FinishLevel), GoalChange::OneReach(GoalType::CompleteSpecials),
                GoalChange::OneReach(GoalType::WinStreak)};
    }
    switch (gameType) {
    case GameType::LimitMoves:
    case GameType::ExtraHard:
        return {};
    case GameType::Default:
        return {GoalChange::OneReach(GoalType::FinishLevel), GoalChange::OneReach(GoalType::WinStreak)};
    default:
        throw std::out_of_range("gameType");
    }
}

// The goal is looked up before the amount is tested, so a colour without a goal throws even when
// its amount is 0.
std::optional<GoalChange> GameActionConverter::GetCompleteColorNutsChange(int itemsAmount, ColumnColor color) {
    const GoalType goalType = GoalOf(color);
    if (itemsAmount <= 0) {
        return std::nullopt;
    }
    return GoalChange{goalType, itemsAmount, false};
}

std::optional<GoalChange> GameActionConverter::GetCompleteLevelFor3StarsChange(bool isDefaultLevel) const {
    const auto values = progressBar != nullptr ? progressBar->Values() : std::nullopt;
    if (values && isDefaultLevel && values->currentStarState == ProgressBarStarState::ThreeStars) {
        return GoalChange::OneReach(GoalType::CompleteLevelsWithTreeStars);
    }
    return std::nullopt;
}

void GoalsTracker::SetActive(bool isActive) {
    // Ending the old subscriptions first keeps a second activation from counting each event twice.
    subscriptions.EndAll();
    if (!isActive) {
        return;
    }
    subscriptions.Listen(levels.levelCompleted,
                         [this] { dailyGoals.ApplyWin(converter.ConvertLevelCompleteAction()); });
    subscriptions.Listen(levels.levelFinished, [this] { dailyGoals.BookWin(); });
    subscriptions.Listen(undo.undoStateChanged, [this] { dailyGoals.Apply(converter.GetUseUndoBoosterChange()); });
    subscriptions.Listen(extraColumn.addItemToExtraColumn,
                         [this] { dailyGoals.Apply(converter.GetUseExtraBoosterChange()); });
    subscriptions.Listen(levels.levelReloaded, [this] { dailyGoals.Apply(converter.ResetWinStreakGoal()); });
}

void DailyGoalsActivator::Initialize() {
    subscriptions.Listen(levels.levelLoaded, [this] { CheckStateOfDailyGoals(); });
    // A level may be loaded already, and its event would not come again.
    CheckStateOfDailyGoals();
}

void DailyGoalsActivator::CheckStateOfDailyGoals() {
    if (levels.CurrentLevel() != nullptr && !levels.IsTutorial() && levels.Type() == GameType::Default &&
        levels.Position() >= Constants::levelToShowDailyGoals) {
        ActivateDailyGoals();
    }
}

void DailyGoalsActivator::ActivateDailyGoals() {
    // This drops the listener that led here, so the position and tutorial checks are not made
    // again; from now on only the level's type matters.
    subscriptions.EndAll();
    subscriptions.Listen(levels.levelLoaded, [this] { CheckActiveStateOfDailyGoalsOnLevel(); });
    CheckActiveStateOfDailyGoalsOnLevel();
}

void DailyGoalsActivator::CheckActiveStateOfDailyGoalsOnLevel() {
    const bool isActive = levels.Type() == GameType::Default || levels.Type() == GameType::Special;
    // Acts on a change only. The types Default, Special, LimitMoves, Default in a row give on,
    // nothing, off, on.
    if (isActive != isDailyGoalsActiveOnLevel) {
        isDailyGoalsActiveOnLevel = isActive;
        SetActiveDailyGoals(isActive);
    }
}

void DailyGoalsActivator::SetActiveDailyGoals(bool isActive) {
    dailyGoals.SetActive(isActive);
    tracker.SetActive(isActive);
    debug.ActivateDebug(isActive);
}

}  // namespace PL
