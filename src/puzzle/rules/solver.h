#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/board_rules.h"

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

/// Whether a player can win a level that nobody has checked, such as one that came from afar: from its start, with
/// every extra column that it allows open in full, and in at most `moveLimit` moves if one is given. `Unsolvable` is a
/// proof; so is a solution. The budget bounds the time and memory that a hostile level can take, as it does for the
/// searches above: at most a few searches of `budget` boards.
Solution ProveWinnable(const LevelData& level, const SolveOptions& options = {}, std::optional<int> moveLimit = {});

}  // namespace PL
