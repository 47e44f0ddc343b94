#pragma once

#include <optional>
#include <vector>

#include "levels/solver/board.h"

namespace PL {

enum class SolveOutcome {
    /// No solution is shorter.
    Shortest,
    Solved,
    /// Every reachable board was seen: a dead end.
    Unsolvable,
    OutOfBudget,
};

struct Solution {
    SolveOutcome outcome = SolveOutcome::OutOfBudget;
    /// Empty without a solution, and for a board that is already won.
    std::vector<Move> moves{};

    bool Found() const { return outcome == SolveOutcome::Shortest || outcome == SolveOutcome::Solved; }
};

struct SolveOptions {
    /// The most boards that one search may keep; each costs about 250 bytes.
    int budget = 400'000;
    /// The full size of an extra column, where the layout sets one. Otherwise the level's largest capacity.
    std::optional<int> extraColumnCapacity{};
};

/// Finds some way to win from any state of play without boosters, using such extra slots as are already open. Sees
/// through hidden rings. The moves assume that nothing is selected.
Solution FindSolution(const LevelState& state, const SolveOptions& options = {});

/// Finds the shortest solution if that can be proven within the budget, otherwise the best that looser searches give.
Solution FindShortestSolution(const LevelState& state, const SolveOptions& options = {});

}  // namespace PL
