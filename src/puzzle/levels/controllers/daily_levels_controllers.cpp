#include "puzzle/levels/controllers/daily_levels_controllers.h"

#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {

LimitMovesLevelsController::LimitMovesLevelsController(ILevelProvider& provider,
                                                       const LevelsControllerServices& services)
    : LevelsControllerBase(GameType::LimitMoves, services, "daily_limit_moves_"), provider(provider) {}

int LimitMovesLevelsController::MovesLimitCount() const {
    int budget = 0;
    for (const LevelData& level : levels) {
        budget += level.movesLimitCount;
    }
    return budget;
}

std::optional<int> LimitMovesLevelsController::MoveLimitAt(int position) const {
    const int step = position - Position();
    return step >= 0 && step < std::ssize(levels) ? std::optional(levels[step].movesLimitCount) : std::nullopt;
}

void LimitMovesLevelsController::Setup(int levelsCountToComplete, int progress) {
    levels = TakeLevels(provider, TotalLevelIndex(), levelsCountToComplete);
    currentStepsProgress = progress;
    levelsToCompleteChanged.Raise();
}

void LimitMovesLevelsController::LoadLevel() {
    if (currentStepsProgress < 0 || currentStepsProgress >= StepsCountToComplete()) {
        DevLog::Error("Call Setup before LoadLevel");
        return;
    }
    Begin(FindRemoteLevel(Position() + currentStepsProgress).value_or(levels[currentStepsProgress]),
          {.reportsMoves = false, .remoteStars = false});
    levelLoaded.Raise();
}

void LimitMovesLevelsController::CompleteLevel() {
    if (IsLastStep()) {
        LevelsControllerBase::CompleteLevel();
        return;
    }
    // No finish screen follows a step, so nobody else would finish it. What the listeners store for the step goes to
    // the disk with its win, or a kill between them would drop the won board and keep the run's old progress, and the
    // step would be played again on a budget already spent on it.
    const auto transaction = services.persistence.BeginTransaction();
    FinishLevel();
    stepCompleted.Raise();
}

void LimitMovesLevelsController::FinishLevel() {
    const auto transaction = services.persistence.BeginTransaction();
    RecordCompletion();
    if (IsLastStep()) {
        currentStepsProgress = StepsCountToComplete();
        ShiftTotalLevelIndex(StepsCountToComplete());
    } else {
        ++currentStepsProgress;
    }
    savedLevel.ResetState();
    levelFinished.Raise();
}

void SimpleLevelsControllerBase::LoadLevel() {
    std::optional<LevelData> remoteLevel = FindRemoteLevel(Position());
    Begin(remoteLevel ? std::move(*remoteLevel) : GetLevelOrRandom(plain, random, TotalLevelIndex()), {});
    levelLoaded.Raise();
}

void SimpleLevelsControllerBase::SkipTutorial() {
    DevLog::Info("No tutorial");
}

}  // namespace PL
