#pragma once

#include <functional>

#include "api/device/service_menu.h"

namespace PL {

class HiddenContentService;
class ILevelsController;
class IPreferences;
struct LevelSignals;

/// The testers' level tools: win, skip or jump, show what is hidden, and add boosters. It reaches the levels only
/// through the signals, since the panel outlives the game scene.
class LevelsServiceMenu final : public IServiceMenuOptionsProvider {
public:
    struct Services {
        LevelSignals& signals;
        HiddenContentService& hiddenContent;
        IPreferences& preferences;
        /// The facade of the game scene's levels, or null while there is none.
        std::function<const ILevelsController*()> levels;
    };

    explicit LevelsServiceMenu(Services services) : services(std::move(services)) {}

    std::vector<DebugOption> GetOptions() override;

    /// 1 for the first level of the game type being played.
    int LevelNumber() const;
    /// Loads the level with that number, unless it is not a number or the level is the present one.
    void SetLevelNumber(int number);

private:
    void PassLevels();

    Services services;
    int levelsAmount = 1;
};

}  // namespace PL
