#pragma once

#include "base/json.h"

namespace PL {

enum class DailyGameType { None, LimitMoves, ExtraHard, KittyQuestion };

enum class DailyGameState { None, ReadyToPlay, InProgress, Failed, Completed };

/// How the run being played was entered: 0 until the first entry of this start of the game.
enum class DailyLaunchType { None = 0, Default = 1, Extra = 2 };

/// The extra daily run that the player has earned and not yet completed.
struct ExtraDailyState {
    void MapJson(JsonFields& f) { f("Type", type); }

    DailyGameType type = DailyGameType::None;
};

}  // namespace PL
