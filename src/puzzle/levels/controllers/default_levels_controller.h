#pragma once

#include "puzzle/levels/controllers/levels_controller_base.h"
#include "puzzle/levels/level_providers.h"

namespace PL {

class AdsAppValues;

/// The main progression: the tutorial, then the standard levels with a question level at every so many places, then
/// both kinds in random orders for ever. Remote and override levels take precedence at their positions.
class DefaultLevelsController final : public LevelsControllerBase, public IDefaultLevelsController {
public:
    struct Providers {
        const OverrideLevelProvider& overrides;
        ILevelProvider& standard;
        ILevelProvider& tutorial;
        ILevelProvider& random;
        ILevelProvider& question;
        ILevelProvider& randomQuestion;
    };

    DefaultLevelsController(Providers providers, const LevelsControllerServices& services, AdsAppValues& adsAppValues);
    ~DefaultLevelsController() override;

    bool IsTutorial() const override { return TotalLevelIndex() < providers.tutorial.LevelsCount(); }
    int TotalLevelIndex() const override { return services.preferences.TotalLevelIndex(); }
    int PositionOnLevelLoaded() const override { return positionOnLevelLoaded; }

    void LoadLevel() override;
    void ResetLevelState() override;
    void SaveLevelState() override;
    void ChangeBoard(const std::function<void()>& change) override;
    void SkipTutorial() override { LoadLevelWithIndex(providers.tutorial.LevelsCount()); }

private:
    void SetTotalLevelIndex(int index) override { services.preferences.SetTotalLevelIndex(index); }
    /// The first tutorial levels lead the player from their start, so they neither keep a board nor open extra slots.
    bool IsGuided() const;
    /// Gives back what earlier tries of a guided level spent on undos, since it starts afresh at every load.
    void RestoreGuidedStart();
    /// The undos held, counting the first ones of a player who never used any.
    int UndoLeft() const;
    LevelData GetLevelByIndex(int index) const;
    LevelData GetShippedLevel(int index) const;
    /// Which question level, counting from 0, belongs at this index, if any does.
    std::optional<int> QuestionSlotAt(int index) const;

    Providers providers;
    AdsAppValues& adsAppValues;
    int positionOnLevelLoaded = 0;
};

}  // namespace PL
