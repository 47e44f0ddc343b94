/*
 * Builds the level options of the service menu and turns their use into signals, calls on the
 * hidden content, or stored preferences. Level numbers shown to the tester start at 1, while the
 * indices behind them start at 0; LevelNumber and SetLevelNumber convert between the two. Both
 * ways of changing level raise debugBeforeLoadNewLevel first and the signal that does the move
 * second.
 */
#include "device/service_menu/levels_service_menu.h"

#include "api/puzzle/hidden_content_service.h"
#include "api/puzzle/level_signals.h"
#include "api/puzzle/levels_controller.h"
#include "core/persistence/preferences.h"

namespace PL {
namespace {

std::string Category() {
    return std::string(ServiceMenuCategories::levels);
}

/// A switch that is stored for the tester, though nothing in the game reads it.
DebugOption KeptOnly(DebugOption option) {
    option.note = "Only kept; changes nothing";
    return option;
}

}  // namespace

// The callbacks run long after this returns. Those that capture a local reference bind to the
// service it refers to, not to the local itself; those that capture this need the menu to outlive
// the options.
std::vector<DebugOption> LevelsServiceMenu::GetOptions() {
    LevelSignals& signals = services.signals;
    HiddenContentService& hidden = services.hiddenContent;
    IPreferences& preferences = services.preferences;
    return {
        DebugAction(Category(), "Complete Level", [&signals] { signals.debugLevelComplete.Raise(); }),
        DebugAction(Category(), "Skip Tutorial", [&signals] { signals.debugSkipTutorial.Raise(); }),
        DebugNumber(
            Category(), "Levels Amount", [this] { return levelsAmount; },
            [this](int amount) { levelsAmount = amount; }),
        DebugAction(Category(), "Pass Levels", [this] { PassLevels(); }),
        DebugNumber(
            Category(), "Level Index", [this] { return LevelNumber(); },
            [this](int number) { SetLevelNumber(number); }),
        DebugToggle(
            Category(), "Is Questions Enabled", [&hidden] { return hidden.IsHidden(); },
            [&hidden](bool hide) { hidden.SetVisibility(hide); }),
        KeptOnly(DebugToggle(
            Category(), "Every level Special", [&preferences] { return preferences.EveryLevelSpecial(); },
            [&preferences](bool on) { preferences.SetEveryLevelSpecial(on); })),
        DebugAction(Category(), "Show Balls", [&hidden] { hidden.ShowBalls(); }),
        DebugAction(Category(), "Add Extra", [&signals] { signals.debugExtraFlaskAdd.Raise(); }),
        DebugAction(Category(), "Add Undo", [&signals] { signals.debugUndoAdd.Raise(); }),
    };
}

int LevelsServiceMenu::LevelNumber() const {
    // The controller's own index, not one picked by the special mode's flag: that flag outlives the special level.
    const ILevelsController* levels = services.levels();
    // Without a game scene the number comes from the stored index instead. Index 41 gives 42
    // either way.
    return (levels ? levels->TotalLevelIndex() : services.preferences.TotalLevelIndex()) + 1;
}

void LevelsServiceMenu::SetLevelNumber(int number) {
    // Entering the present number raises nothing, so this can't be used to reload a level.
    // Entering 42 while on another level sends index 41 with both signals.
    if (number <= 0 || number == LevelNumber()) {
        return;
    }
    services.signals.debugBeforeLoadNewLevel.Raise(number - 1);
    services.signals.debugMoveToLevel.Raise(number - 1);
}

void LevelsServiceMenu::PassLevels() {
    // The amount may be negative: the overlay's tool for going back sends -20 through the same two
    // signals.
    services.signals.debugBeforeLoadNewLevel.Raise(levelsAmount);
    services.signals.debugPassLevels.Raise(levelsAmount);
}

}  // namespace PL
