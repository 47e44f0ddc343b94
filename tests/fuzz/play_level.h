#pragma once

#include "base/json.h"
#include "base/random.h"
#include "puzzle/rules/level_model.h"
#include "puzzle/rules/level_validation.h"

namespace PL {

/// Whatever a reader lets through has to survive being played, undone, saved and read back.
inline void PlayAtRandom(const LevelState& state) {
    const int extraCapacity = state.initialData.LargestCapacity();
    LevelModel level(state, true, extraCapacity);
    Random random(1);
    for (int action = 0; action < 40; ++action) {
        if (random.Chance(0.1)) {
            level.AddItem();
        }
        random.Pick(level.Columns())->Touch();
    }
    Validate(FromJson<LevelState>(ToJson(level.State())), extraCapacity);

    level.Deselect();
    while (level.History().CanUndo()) {
        level.History().Undo();
    }
    Validate(level.State(), extraCapacity);
}

}  // namespace PL
