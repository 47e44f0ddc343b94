/*
 * Checks level definitions and saved games before they are played, and throws at the first rule
 * that fails. The public overloads build on each other: first the definition, then the saved
 * columns and the move history, then a comparison with the level that the save claims to be. Their
 * order matters, because later checks rely on earlier ones: rings are counted by colour only once
 * their colours are known to be in the palette, and the history is replayed only on columns that
 * have passed. The replay works on a copy of the columns.
 */
#include "puzzle/rules/level_validation.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "api/puzzle/game_type.h"

namespace PL {
namespace {

constexpr int maxMovesLimit = 100'000;

// The arguments are evaluated even when the rule holds; only the formatting waits for a failure.
// So an argument must not depend on the condition beside it, as an element would whose index is
// still being checked.
template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) {
        throw LevelFormatError(fmt::format(problem, std::forward<Args>(args)...));
    }
}

bool IsColor(int colorId) {
    return colorId >= 0 && colorId < paletteSize;
}

void ValidateColumn(const Column& column, size_t index, int leastCapacity, int mostCapacity) {
    Require(column.maxItemsCount >= leastCapacity && column.maxItemsCount <= mostCapacity,
            "Column {} has capacity {}, outside {} to {}", index, column.maxItemsCount, leastCapacity, mostCapacity);
    Require(std::ssize(column.items) <= column.maxItemsCount, "Column {} holds more rings than fit", index);
    for (const Item item : column.items) {
        Require(IsColor(item.colorId), "Column {} holds the unknown colour {}", index, item.colorId);
    }
    Require(column.lockByColor == noColorLock || IsColor(column.lockByColor),
            "Column {} is locked by the unknown colour {}", index, column.lockByColor);
    if (column.hiddenItemIndexes) {
        // Starting from -1 lets ring 0 be hidden. With three rings, 0 and 2 pass, while 2 and 0, 1
        // and 1, or a lone 3 fail. UncoveredCount relies on this order when it takes the last
        // index for the highest.
        int previous = -1;
        for (const int hidden : *column.hiddenItemIndexes) {
            Require(hidden > previous && hidden < std::ssize(column.items),
                    "Column {} hides ring {}, which is absent or out of order", index, hidden);
            previous = hidden;
        }
    }
}

void ValidateSlots(const LevelData& level) {
    const bool isCustom = level.layoutType == static_cast<int>(LevelLayoutType::Custom);
    const int slots = isCustom ? customLayoutSlots : maxColumnSlots;
    Require(!level.columns.empty(), "The level has no columns");
    // Extra columns need their places before they appear: 9 columns with 2 extras fit in 21 places
    // but not in a custom layout's 10.
    Require(level.maxExtraColumnsCount >= 0 && std::ssize(level.columns) + level.maxExtraColumnsCount <= slots,
            "{} columns and {} extra ones don't fit the layout's {} places", level.columns.size(),
            level.maxExtraColumnsCount, slots);
}

std::array<int, paletteSize> CountRings(const std::vector<Column>& columns) {
    std::array<int, paletteSize> counts{};
    for (const Column& column : columns) {
        for (const Item item : column.items) {
            ++counts[item.colorId];
        }
    }
    return counts;
}

void ValidateSavedColumns(const LevelData& level, const std::vector<Column>& columns, int extraColumnCapacity) {
    const auto extras = std::ssize(columns) - std::ssize(level.columns);
    Require(extras >= 0 && extras <= level.maxExtraColumnsCount, "{} columns are saved for a level of {}",
            columns.size(), level.columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i < level.columns.size()) {
            // A designed column must keep its exact capacity, so the least and the most are the
            // same number. Only an extra column may vary, from 0 up.
            ValidateColumn(columns[i], i, level.columns[i].maxItemsCount, level.columns[i].maxItemsCount);
        } else {
            ValidateColumn(columns[i], i, 0, std::min(extraColumnCapacity, maxColumnCapacity));
        }
    }
    // Totals are compared over the whole board, so rings may have changed columns, but no colour
    // may have gained or lost one.
    Require(CountRings(columns) == CountRings(level.columns), "The saved rings are not the level's");
}

/// The rings above the highest hidden one. No others can leave the column, not even by an undo.
int UncoveredCount(const LevelData& level, const Column& column, int index) {
    // Rings count as hidden only in the designed columns of a Question level. The dereference
    // below needs the indexes to be filled in, which ValidateHistory does before its replay.
    const bool hides = level.levelDisplayType == LevelDisplayType::Question && index < std::ssize(level.columns);
    const bool isCovered = hides && !column.hiddenItemIndexes->empty();
    // With 5 rings of which 0 and 1 are hidden, the highest hidden index is 1, so 5 - 2 leaves 3.
    return static_cast<int>(column.items.size()) - (isCovered ? column.hiddenItemIndexes->back() + 1 : 0);
}

// Undo trusts its mementos, so they are tried here first: one that doesn't fit would overfill a column.
void ValidateHistory(const LevelState& state) {
    std::vector<Column> columns = state.CurrentColumns();
    for (Column& column : columns) {
        column.hiddenItemIndexes = column.HiddenOrDefault();
    }
    const auto isColumn = [&](int index) { return index >= 0 && index < std::ssize(columns); };
    // Moves are undone newest first, so each is tried on the board that it left behind. Rings
    // return from toIndex to fromIndex.
    for (auto move = state.undoHistory.rbegin(); move != state.undoHistory.rend(); ++move) {
        Require(isColumn(move->fromIndex) && isColumn(move->toIndex) && move->fromIndex != move->toIndex,
                "The history has a move from column {} to {}", move->fromIndex, move->toIndex);
        Column& source = columns[move->fromIndex];
        std::vector<Item>& target = columns[move->toIndex].items;
        const Item ring{move->colorId};
        const int visible = UncoveredCount(state.initialData, columns[move->toIndex], move->toIndex);
        // The order of these tests matters: the count must be positive and within the visible
        // rings before std::count steps back from the target's end. To undo a move of 2, the
        // target needs 2 uncovered rings of that colour on top and the source 2 free places.
        const bool fits = move->count > 0 && move->count <= visible &&
                          move->count <= source.maxItemsCount - std::ssize(source.items) &&
                          std::count(target.end() - move->count, target.end(), ring) == move->count;
        Require(fits, "The move from column {} to {} can't be undone", move->fromIndex, move->toIndex);
        // Only uncovered rings are dropped, so the hidden indexes stay within the column for the
        // older moves still to be tried.
        target.resize(target.size() - move->count);
        source.items.insert(source.items.end(), move->count, ring);
    }
}

/// Hints and difficulty only describe a level, and a new version of the game may word them otherwise.
bool IsSameBoard(const LevelData& a, const LevelData& b) {
    return a.columns == b.columns && a.levelDisplayType == b.levelDisplayType && a.layoutType == b.layoutType &&
           a.movesLimitCount == b.movesLimitCount && a.maxExtraColumnsCount == b.maxExtraColumnsCount &&
           a.columnSolveMethod == b.columnSolveMethod;
}

// A lock may have opened but not appeared or changed: where the level has colour lock 3, the save
// may have 3 or noColorLock, but not 5. Extra columns aren't compared, as the level defines none.
void ValidateLocks(const std::vector<Column>& columns, const LevelData& level) {
    for (size_t i = 0; i < level.columns.size(); ++i) {
        const Column& now = columns[i];
        const Column& designed = level.columns[i];
        const bool holds = now.receiveOnly == designed.receiveOnly &&
                           (now.lockByColor == designed.lockByColor || now.lockByColor == noColorLock) &&
                           (now.isLockedByNeighbors == designed.isLockedByNeighbors || !now.isLockedByNeighbors);
        Require(holds, "Column {} has locks that its level lacks", i);
    }
}

}  // namespace

void Validate(const LevelData& level) {
    // An enum can hold a number that none of its enumerators names, so the accepted ones are
    // listed. A new display type has to be added here, or its levels are refused.
    Require(level.levelDisplayType == LevelDisplayType::Default || level.levelDisplayType == LevelDisplayType::Question,
            "Unknown display type {}", static_cast<int>(level.levelDisplayType));
    Require(level.columnSolveMethod == ColumnSolveMethod::ColorCountMatch ||
                level.columnSolveMethod == ColumnSolveMethod::FullColumn,
            "Unknown solve method {}", static_cast<int>(level.columnSolveMethod));
    Require(level.movesLimitCount >= -maxMovesLimit && level.movesLimitCount <= maxMovesLimit,
            "A move limit of {} is absurd", level.movesLimitCount);
    ValidateSlots(level);
    for (size_t i = 0; i < level.columns.size(); ++i) {
        ValidateColumn(level.columns[i], i, 1, maxColumnCapacity);
    }
    Require(CountRings(level.columns) != CountRings({}), "The level has no rings");
}

void Validate(const LevelState& state, int extraColumnCapacity) {
    Validate(state.initialData);
    if (state.columns) {
        ValidateSavedColumns(state.initialData, *state.columns, extraColumnCapacity);
    }
    ValidateHistory(state);
}

void Validate(const LevelState& state, const LevelData& level, int extraColumnCapacity) {
    // Once the boards match, the checks against state.initialData hold for this level too, and
    // ValidateLocks can pair the columns by index.
    Require(IsSameBoard(state.initialData, level), "The saved level {} is not the one of that id", level.hash);
    Validate(state, extraColumnCapacity);
    if (state.columns) {
        ValidateLocks(*state.columns, level);
    }
}

}  // namespace PL
