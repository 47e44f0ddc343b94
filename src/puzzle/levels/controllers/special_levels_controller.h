#pragma once

#include "puzzle/levels/controllers/levels_controller_base.h"
#include "puzzle/levels/level_providers.h"

namespace PL {

/// The special levels. Remote values give each place a layout, and each layout works through its own levels, first in
/// order and then at random.
class SpecialLevelsController final : public LevelsControllerBase, public ISpecialLevelsController {
public:
    struct Providers {
        ISpecialLevelProvider& custom;
        ISpecialLevelProvider& randomCustom;
        ISpecialLevelProvider& horizontal;
        ISpecialLevelProvider& randomHorizontal;
    };

    SpecialLevelsController(Providers providers, const LevelsControllerServices& services);

    /// Names the level of the present place even before it is loaded, for the popup that offers it.
    LevelIndex CurrentLevelIndex() const override { return {CurrentLevelId(), Position()}; }
    int TotalLevelIndex() const override { return services.preferences.SpecialTotalLevelIndex(); }
    int LevelCompleteReward() const override { return Config().levelCompleteReward; }
    LevelLayoutType CurrentLayoutType() const override { return Config().GetLevelLayoutType(TotalLevelIndex()); }

    void LoadLevel() override;
    /// Unlike the other game types, records the completion here and not in `FinishLevel`.
    void CompleteLevel() override;
    void FinishLevel() override;
    void SkipLevel() override;

private:
    void SetTotalLevelIndex(int index) override;
    SpecialModeConfig Config() const;
    ISpecialLevelProvider& GetLevelProvider(LevelLayoutType layout) const;
    ISpecialLevelProvider& CurrentProvider() const { return GetLevelProvider(CurrentLayoutType()); }
    std::string CurrentLevelId() const;

    Providers providers;
};

}  // namespace PL
