#pragma once

#include "api/puzzle/levels_controller.h"

namespace PL {

class IPreferences;

/// Enters and leaves the special levels, and remembers across runs what became of the one on offer.
class ISpecialModeService {
public:
    virtual ~ISpecialModeService() = default;

    virtual LevelLayoutType LayoutType() const = 0;
    virtual bool IsLevelInProgress() const = 0;
    /// Also true for one that was skipped or left.
    virtual bool IsCurrentLevelCompleted() const = 0;
    /// Special levels are offered only from the main progression.
    virtual bool IsReadyToPlay() const = 0;

    virtual void SkipLevel() = 0;
    virtual void Play() = 0;
    /// Does nothing outside the special mode.
    virtual void MarkCurrentLevelAsCompleted() = 0;
    virtual void MarkCurrentLevelAsNotCompleted() = 0;
    virtual void Exit() = 0;
};

/// Keeps the special mode's two flags in the preferences.
class SpecialModeService final : public ISpecialModeService {
public:
    SpecialModeService(ISpecialLevelsController& specialLevels, IGameTypeController& gameTypeController,
                       IPreferences& preferences);

    LevelLayoutType LayoutType() const override { return specialLevels.CurrentLayoutType(); }
    bool IsLevelInProgress() const override;
    bool IsCurrentLevelCompleted() const override;
    bool IsReadyToPlay() const override { return gameTypeController.CurrentType() == GameType::Default; }

    void SkipLevel() override;
    void Play() override;
    void MarkCurrentLevelAsCompleted() override;
    void MarkCurrentLevelAsNotCompleted() override;
    void Exit() override;

private:
    void Settle(bool completed);
    void SwitchTo(GameType type);

    ISpecialLevelsController& specialLevels;
    IGameTypeController& gameTypeController;
    IPreferences& preferences;
    Connection levelLoaded;
};

}  // namespace PL
