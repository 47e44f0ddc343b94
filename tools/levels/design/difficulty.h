#pragma once

#include "base/random.h"
#include "puzzle/rules/level_data.h"

namespace PL {

/// The share of games that a plausible player loses to a dead end. That player looks one move ahead, likes joining
/// runs and clearing columns, can't see hidden rings, and never undoes.
double DeadEndRate(const LevelData& level, int games, Random& random);

/// How hard a level is: how long it takes at best, and how often an attempt has to be given up.
struct Difficulty {
    int moves = 0;
    double deadEndRate = 0;

    /// One figure to rank levels by. A level that always traps the player counts as twice its length.
    double Score() const { return moves * (1 + deadEndRate); }
};

/// Gives the same answer on every run.
Difficulty MeasureDifficulty(const LevelData& level, int solutionLength);

/// The moves to allow a person for a level. Hidden rings have to be dug for, so they earn more room.
int MoveLimit(const LevelData& level, int solutionLength);

}  // namespace PL
