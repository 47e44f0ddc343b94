#pragma once

#include <vector>

#include "puzzle/levels/controllers/levels_controller_base.h"
#include "puzzle/levels/level_providers.h"

namespace PL {

/// The limited-moves mode: a run of levels, called steps, that share the sum of their move limits. The position stays
/// that of the run's first level until the last step is finished.
class LimitMovesLevelsController final : public LevelsControllerBase, public ILimitMovesLevelsController {
public:
    LimitMovesLevelsController(ILevelProvider& provider, const LevelsControllerServices& services);

    int TotalLevelIndex() const override { return services.preferences.LimitMovesTotalLevelIndex(); }
    int LevelCompleteReward() const override { return 200; }
    int StepsCountToComplete() const override { return static_cast<int>(levels.size()); }
    int CurrentStepsProgress() const override { return currentStepsProgress; }
    /// A remote level that replaces a step leaves the budget alone.
    int MovesLimitCount() const override;

    void Setup(int levelsCountToComplete, int currentStepsProgress) override;
    void LoadLevel() override;
    void CompleteLevel() override;
    void FinishLevel() override;
    void MoveTotalLevelIndex(int count) override { ShiftTotalLevelIndex(count); }
    void MoveLevelsBy(int /*count*/) override {}
    void LoadLevelWithIndex(int /*index*/) override {}

private:
    void SetTotalLevelIndex(int index) override { services.preferences.SetLimitMovesTotalLevelIndex(index); }
    /// A remote step leaves the run's budget as the shipped steps make it.
    std::optional<int> MoveLimitAt(int position) const override;
    bool IsLastStep() const { return currentStepsProgress >= StepsCountToComplete() - 1; }

    ILevelProvider& provider;
    std::vector<LevelData> levels;
    int currentStepsProgress = 0;
};

/// A daily mode that plays its own levels in order, and then at random.
class SimpleLevelsControllerBase : public LevelsControllerBase, public virtual IDailyLevelController {
public:
    void LoadLevel() final;
    void SkipTutorial() final;
    void MoveTotalLevelIndex(int count) final { ShiftTotalLevelIndex(count); }

protected:
    SimpleLevelsControllerBase(GameType type, ILevelProvider& plain, ILevelProvider& random,
                               const LevelsControllerServices& services, const std::string& savePrefix)
        : LevelsControllerBase(type, services, savePrefix), plain(plain), random(random) {}

private:
    ILevelProvider& plain;
    ILevelProvider& random;
};

/// The daily mode of the hardest boards.
class ExtraHardLevelsController final : public SimpleLevelsControllerBase, public IExtraHardLevelsController {
public:
    ExtraHardLevelsController(ILevelProvider& plain, ILevelProvider& random, const LevelsControllerServices& services)
        : SimpleLevelsControllerBase(GameType::ExtraHard, plain, random, services, "daily_extra_hard_") {}

    int TotalLevelIndex() const override { return services.preferences.ExtraHardTotalLevelIndex(); }

private:
    void SetTotalLevelIndex(int index) override { services.preferences.SetExtraHardTotalLevelIndex(index); }
};

/// The daily mode of hidden rings.
class KittyQuestionLevelsController final : public SimpleLevelsControllerBase {
public:
    KittyQuestionLevelsController(ILevelProvider& plain, ILevelProvider& random,
                                  const LevelsControllerServices& services)
        : SimpleLevelsControllerBase(GameType::KittyQuestion, plain, random, services, "daily_kitty_question_") {}

    int TotalLevelIndex() const override { return services.preferences.KittyQuestionTotalIndex(); }

private:
    void SetTotalLevelIndex(int index) override { services.preferences.SetKittyQuestionTotalIndex(index); }
};

}  // namespace PL
