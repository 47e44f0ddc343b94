#pragma once

#include <functional>
#include <memory>

#include "api/puzzle/game_type.h"
#include "base/event.h"

namespace PL {

class ILevelModel;

/// Saves whatever level its owner is playing.
class ILevelStateSaver {
public:
    virtual ~ILevelStateSaver() = default;

    virtual void SaveLevelState() = 0;
};

/// Keeps the player's place in one game type's progression and the level being played there. Most of the game holds
/// the facade, which stands for the controller of whichever game type is current.
class ILevelsController : public ILevelStateSaver {
public:
    Event<> levelLoaded;
    /// Follows `levelLoaded` on a restart.
    Event<> levelReloaded;
    Event<> levelCompleted;
    /// Raised by `FinishLevel` within its writes, so that what a listener stores for the win is kept or lost with it.
    Event<> levelFinished;
    /// Special and limited-moves levels never raise it.
    Event<> itemsMovedOnLevel;

    virtual bool IsTutorial() const = 0;
    virtual GameType Type() const = 0;
    /// Null before the first load. Keep the pointer to go on using a level after the next has replaced it.
    virtual std::shared_ptr<ILevelModel> CurrentLevel() const = 0;
    virtual LevelIndex CurrentLevelIndex() const = 0;
    virtual int TotalLevelIndex() const = 0;
    virtual int LevelCompleteReward() const = 0;
    int Position() const { return TotalLevelIndex() + 1; }

    virtual void LoadLevel() = 0;
    virtual void ReloadLevel() = 0;
    /// Saves the won level and reports it; the place stays until `FinishLevel`.
    virtual void CompleteLevel() = 0;
    /// Records the win and advances the place, but loads nothing.
    virtual void FinishLevel() = 0;
    virtual void ResetLevelState() = 0;
    /// Runs a change of the board together with the writes that pay for it, such as a booster's count. The board is
    /// saved after every change anyway; in here the store keeps it and those writes together, or neither.
    virtual void ChangeBoard(const std::function<void()>& change) = 0;
    virtual void SkipTutorial() = 0;
    virtual void MoveLevelsBy(int count) = 0;
    virtual void LoadLevelWithIndex(int index) = 0;
};

/// The controller of the main progression.
class IDefaultLevelsController : public virtual ILevelsController {
public:
    /// Unlike `Position`, it stays put between finishing a level and loading the next. 0 before the first load.
    virtual int PositionOnLevelLoaded() const = 0;
};

/// The controller of the special levels, which are offered before they are loaded and may be turned down.
class ISpecialLevelsController : public virtual ILevelsController {
public:
    virtual LevelLayoutType CurrentLayoutType() const = 0;
    virtual void SkipLevel() = 0;
};

/// The controller of a daily mode.
class IDailyLevelController : public virtual ILevelsController {
public:
    /// Moves the place, never below 0, and loads nothing.
    virtual void MoveTotalLevelIndex(int count) = 0;
};

/// Marks the controller of the extra-hard mode.
class IExtraHardLevelsController : public virtual IDailyLevelController {};

/// A controller whose levels are played as a run of steps. Only the last step raises `levelCompleted`.
class IWinStreakLevelsController : public virtual ILevelsController {
public:
    /// A step before the last was won. The progress has already advanced, so `LoadLevel` brings the next step.
    Event<> stepCompleted;
    Event<> levelsToCompleteChanged;

    virtual int StepsCountToComplete() const = 0;
    virtual int CurrentStepsProgress() const = 0;
    virtual void Setup(int levelsCountToComplete, int currentStepsProgress) = 0;
};

/// A run of levels that share one move budget.
class ILimitMovesLevelsController : public IWinStreakLevelsController, public virtual IDailyLevelController {
public:
    virtual int MovesLimitCount() const = 0;
};

/// Knows which game type is being played. Whoever switches it loads the level afterwards.
class IGameTypeController {
public:
    virtual ~IGameTypeController() = default;

    /// Raised by every `SetGameType`, also when the type stays the same.
    Event<> gameTypeChanged;

    virtual GameType CurrentType() const = 0;
    virtual ILevelsController& LevelsController() const = 0;
    virtual void SetGameType(GameType type) = 0;
};

}  // namespace PL
