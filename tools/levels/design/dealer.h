#pragma once

#include <cstdint>

#include "base/random.h"
#include "puzzle/rules/level_data.h"

namespace PL {

/// What the curve asks of one level.
struct Recipe {
    int colors = 3;
    int capacity = 4;
    /// The columns that will be empty once the level is won.
    int spareColumns = 2;
    int layout = 0;
    bool hidden = false;
    /// Leaves one column empty and spreads the rest of the free room over the others.
    bool loose = false;
    int clothColumns = 0;
    int iceColumns = 0;
    int bushColumns = 0;
    /// From 0, many rings dealt already paired, to 1, hardly any.
    double tangle = 0.5;
    /// The `DeadEndRate` to aim for.
    double deadEndRate = 0;
    /// How many boards to choose from. Rare qualities need more.
    int candidates = 48;
};

/// One random board of the recipe's shape, in colours 0 to `colors` - 1. It may have no solution.
LevelData Deal(const Recipe& recipe, Random& random);

/// Swaps the dealt colours for palette colours, avoiding look-alikes while there are few enough.
void Recolor(LevelData& level, Random& random);

/// Equal for levels that are the same up to recolouring and reordering columns.
uint64_t ShapeOf(const LevelData& level);

}  // namespace PL
