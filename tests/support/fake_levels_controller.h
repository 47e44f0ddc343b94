#pragma once

#include "api/puzzle/levels_controller.h"

namespace PL {

/// A place in the main progression and nothing else, for the tests of folders that come before the puzzle.
class FakeLevelsController : public ILevelsController {
public:
    bool IsTutorial() const override { return false; }
    GameType Type() const override { return GameType::Default; }
    std::shared_ptr<ILevelModel> CurrentLevel() const override { return nullptr; }
    LevelIndex CurrentLevelIndex() const override { return {"level", Position()}; }
    int TotalLevelIndex() const override { return totalLevelIndex; }
    int LevelCompleteReward() const override { return 0; }

    void SaveLevelState() override {}
    void LoadLevel() override {}
    void ReloadLevel() override {}
    void CompleteLevel() override {}
    void FinishLevel() override {}
    void ResetLevelState() override {}
    void ChangeBoard(const std::function<void()>& change) override { change(); }
    void SkipTutorial() override {}
    void MoveLevelsBy(int) override {}
    void LoadLevelWithIndex(int) override {}

    int totalLevelIndex = 0;
};

}  // namespace PL
