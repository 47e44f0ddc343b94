#include "puzzle/levels/controllers/game_type_controller.h"

#include "base/enum.h"
#include "base/time_zone.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"

namespace PL {

GameTypeController::GameTypeController(GameType type, std::initializer_list<ILevelsController*> all) : gameType(type) {
    for (ILevelsController* controller : all) {
        controllers.emplace(controller->Type(), controller);
    }
    SetGameType(type);
}

void GameTypeController::SetGameType(GameType type) {
    gameType = type;
    if (const auto found = controllers.find(type); found != controllers.end()) {
        current = found->second;
    } else {
        DevLog::Error("Unknown game flow");
    }
    DevLog::Info("[GameType] Changed to: {}", EnumName(type));
    gameTypeChanged.Raise();
}

LevelsControllerFacade::LevelsControllerFacade(const IGameTypeController& gameTypeController) {
    Follow(gameTypeController.LevelsController());
    typeChanged = gameTypeController.gameTypeChanged.Connect([this, &gameTypeController] {
        // The old type's board is kept for its return. A switch to the same type keeps its controller, whose board
        // each move has saved already, and a save here would bring back one that was just cleared to start over.
        if (&gameTypeController.LevelsController() != followed) {
            followed->SaveLevelState();
        }
        Follow(gameTypeController.LevelsController());
    });
}

void LevelsControllerFacade::Follow(ILevelsController& controller) {
    followed = &controller;
    followedEvents.Clear();
    followedEvents += controller.levelLoaded.Connect([this] { levelLoaded.Raise(); });
    followedEvents += controller.levelReloaded.Connect([this] { levelReloaded.Raise(); });
    followedEvents += controller.levelCompleted.Connect([this] { levelCompleted.Raise(); });
    followedEvents += controller.levelFinished.Connect([this] { levelFinished.Raise(); });
    followedEvents += controller.itemsMovedOnLevel.Connect([this] { itemsMovedOnLevel.Raise(); });
}

GameTypeActivityService::GameTypeActivityService(IPreferences& preferences,
                                                 const IGameTypeController& gameTypeController, const WallClock& clock)
    : preferences(preferences), clock(clock) {
    typeChanged = gameTypeController.gameTypeChanged.Connect(
        [this, &gameTypeController] { RecordEntry(gameTypeController.CurrentType()); });
}

int GameTypeActivityService::GetInactiveDays(GameType gameType) const {
    const ActivityDates dates = preferences.LastActivityDateTime().value_or(ActivityDates{});
    const auto found = dates.find(gameType);
    return found == dates.end() ? 0 : (clock.Now() - found->second).Days();
}

void GameTypeActivityService::RecordEntry(GameType gameType) {
    ActivityDates dates = preferences.LastActivityDateTime().value_or(ActivityDates{});
    dates[gameType] = clock.Now();
    preferences.SetLastActivityDateTime(dates);
}

}  // namespace PL
