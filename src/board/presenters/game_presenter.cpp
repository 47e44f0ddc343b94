/*
 * Replaces the board whenever the levels controller reports a loaded level. Start asks for the
 * load and Enable listens for its result, so a level reported before Enable is not shown. Each
 * load clears the old board, then sets the layout and creates the columns.
 */
#include "board/presenters/game_presenter.h"

#include "api/puzzle/levels_controller.h"
#include "board/gameplay_settings.h"
#include "board/layout/field_layout.h"
#include "core/performance/on_demand_rendering.h"
#include "puzzle/rules/level_model.h"

namespace PL {

GameLevelTransitionConfig::Transition GameLevelTransitionConfig::GetSettings(GameType gameType) const {
    if (gameType != GameType::LimitMoves) {
        // Other game types get the default transition.
        return {};
    }
    return {gameSettings.gameFieldPositionAnimationDuration, gameSettings.gameFieldPositionAnimationEase};
}

void GamePresenter::Start() {
    levelsController.LoadLevel();
}

void GamePresenter::Enable() {
    levelLoaded = levelsController.levelLoaded.Connect([this] { OnLevelLoaded(); });
}

void GamePresenter::OnLevelLoaded() {
    // The old board stays for as long as the camera takes to leave it.
    const GameType gameType = levelsController.Type();
    // The cached type must be compared before it is overwritten below. A change of game type
    // clears with a duration of 0.
    view.Clear(gameType == cachedGameType ? transitionConfig.GetSettings(gameType).duration : 0);
    cachedGameType = gameType;

    const std::shared_ptr<ILevelModel> level = levelsController.CurrentLevel();
    const LevelDisplayType displayType = level->DisplayType();
    // Assigning replaces the connection to the previous level. The layout already has slots up to
    // the maximum column count, so an added column needs no new one. shared_from_this requires the
    // model to be owned by a shared_ptr.
    extraColumnAdded = level->extraColumnAdded.Connect([this, displayType](ColumnModelBase& column) {
        view.CreateColumn(displayType, column.shared_from_this(), false);
    });
    view.SetLayout(*level, layoutFactory.Create(*level));
    view.CreateColumns(displayType, level->Columns());
    onDemandRendering.Reset();
}

}  // namespace PL
