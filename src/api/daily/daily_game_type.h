#pragma once

#include "base/json.h"

namespace PL {

enum class DailyGameType { None, LimitMoves, ExtraHard, KittyQuestion };

enum class DailyGameState { None, ReadyToPlay, InProgress, Failed, Completed };

/// The extra daily run that the player has earned and not yet completed.
struct ExtraDailyState {
    void MapJson(JsonFields& f) { f("Type", type); }

    DailyGameType type = DailyGameType::None;
};

}  // namespace PL
