/*
 * Collects in words what is wrong with a solved level, so that one call can report several
 * problems. Check compares the level's hash and shape with those seen before, then looks at its
 * columns, then replays its solution. Its two maps grow from call to call, so levels to be
 * compared must go through the same Verifier, and of two equal boards the later one is reported.
 */
#include "levels/verifier.h"

#include <algorithm>

#include <fmt/core.h>

#include "levels/design/dealer.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

// Holds when no two neighbours differ, and so also for an empty column or a single ring.
bool IsOneColor(const Column& column) {
    return std::ranges::adjacent_find(column.items, std::not_equal_to{}) == column.items.end();
}

void CheckColumns(const LevelData& level, std::vector<std::string>& problems) {
    for (const Column& column : level.columns) {
        if (column.receiveOnly && !IsOneColor(column)) {
            problems.emplace_back("a receive-only column holds two colours");
        }
        const std::vector<int> hidden = column.HiddenOrDefault();
        if (level.levelDisplayType != LevelDisplayType::Question || hidden.empty()) {
            continue;
        }
        // The last entry is the highest hidden ring as long as the heights are in ascending order.
        if (hidden.back() == std::ssize(column.items) - 1) {
            problems.emplace_back("a top ring is hidden");
        }
        if (IsOneColor(column)) {
            problems.emplace_back("a column of one colour hides rings, so an undo could solve it unnoticed");
        }
    }
}

void Replay(const SolvedLevel& solved, std::vector<std::string>& problems) {
    LevelModel model({solved.level}, false, solved.level.LargestCapacity());
    const auto& columns = model.Columns();
    if (std::ranges::any_of(columns, &ColumnModelBase::IsSolved)) {
        problems.emplace_back("a column starts solved");
    }
    const auto isColumn = [&](int index) { return index >= 0 && index < std::ssize(columns); };
    for (size_t made = 0; const Move move : solved.moves) {
        // Taps are left out for a column that doesn't exist or a game already won. The history
        // then doesn't grow, so the check below reports such a move as refused too.
        if (isColumn(move.from) && isColumn(move.to) && !model.IsCompleted()) {
            columns[move.from]->Touch();
            columns[move.to]->Touch();
        }
        // The history must hold one entry for each move so far. The replay stops at the first that
        // is missing, as later moves would meet the wrong board.
        if (model.History().State().size() != ++made) {
            problems.push_back(fmt::format("move {} ({}>{}) is refused", made, move.from, move.to));
            return;
        }
    }
    if (!model.IsCompleted()) {
        problems.emplace_back("the solution doesn't win");
    }
}

}  // namespace

std::vector<std::string> Verifier::Check(const std::string& name, const SolvedLevel& solved) {
    std::vector<std::string> problems;
    if (solved.level.hash.empty()) {
        // Levels without a hash stay out of the map, or the second would pass for a copy of the
        // first.
        problems.emplace_back("it has no hash");
    } else if (const auto [other, isNew] = namesByHash.emplace(solved.level.hash, name); !isNew) {
        problems.push_back("it has the hash of " + other->second);
    }
    if (const auto [other, isNew] = namesByShape.emplace(ShapeOf(solved.level), name); !isNew) {
        problems.push_back("it is the same board as " + other->second);
    }
    if (solved.level.movesLimitCount < std::ssize(solved.moves)) {
        problems.emplace_back("the move limit is below the solution's length");
    }
    CheckColumns(solved.level, problems);
    Replay(solved, problems);
    return problems;
}

}  // namespace PL
