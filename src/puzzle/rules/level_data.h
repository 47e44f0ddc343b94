#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PL {

class JsonFields;

enum class LevelDisplayType { Default = 0, Question = 1 };

enum class ColumnSolveMethod {
    /// A full column of one colour, holding every ring of that colour in the level.
    ColorCountMatch = 0,
    /// A full column of one colour.
    FullColumn = 1,
};

inline constexpr int noColorLock = -1;

/// In JSON a colour lock may also be null, for none.
void MapColorLock(JsonFields& f, int& lockByColor);

/// One ring. It never changes, so the same value serves in records and on the live board.
struct Item {
    int colorId = 0;

    bool operator==(const Item&) const = default;
    void MapJson(JsonFields& f);
};

/// A run of rings of one colour.
struct Segment {
    int colorId = 0;
    int size = 0;

    bool operator==(const Segment&) const = default;
    void MapJson(JsonFields& f);
};

/// One stick with its rings, as a level defines it or a saved game holds it.
struct Column {
    /// Bottom first.
    std::vector<Item> items{};
    /// For a saved extra column, only the slots opened so far.
    int maxItemsCount = 0;
    /// Ascending, for question levels. Absent hides every ring but the top; empty hides none.
    std::optional<std::vector<int>> hiddenItemIndexes{};
    int lockByColor = noColorLock;
    bool receiveOnly = false;
    bool isLockedByNeighbors = false;

    /// The rings that a question level hides in this column.
    std::vector<int> HiddenOrDefault() const;

    bool operator==(const Column&) const = default;
    void MapJson(JsonFields& f);
};

/// A level as it was designed.
struct LevelData {
    /// The level's id: saved games and analytics know a level by it.
    std::string hash{};
    std::vector<Column> columns{};
    std::vector<Segment> firstMovesHint{};
    int difficultyCategory = -1;
    LevelDisplayType levelDisplayType = LevelDisplayType::Default;
    int layoutType = 0;
    int movesLimitCount = 0;
    int maxExtraColumnsCount = 1;
    ColumnSolveMethod columnSolveMethod = ColumnSolveMethod::ColorCountMatch;

    int LargestCapacity() const;

    bool operator==(const LevelData&) const = default;
    void MapJson(JsonFields& f);
};

/// One move, kept for undo.
struct LevelMemento {
    int fromIndex = 0;
    int toIndex = 0;
    int count = 0;
    int colorId = 0;

    bool operator==(const LevelMemento&) const = default;
    void MapJson(JsonFields& f);
};

/// A level in progress.
struct LevelState {
    LevelData initialData{};
    /// The live columns, extra ones last. Absent for a level that hasn't been started.
    std::optional<std::vector<Column>> columns{};
    /// Oldest first.
    std::vector<LevelMemento> undoHistory{};

    const std::vector<Column>& CurrentColumns() const { return columns ? *columns : initialData.columns; }

    bool operator==(const LevelState&) const = default;
    void MapJson(JsonFields& f);
};

/// The text of `ToJson`, written straight from the record, since the board saves it after every move.
std::string ToSavedJson(const LevelState& state);

}  // namespace PL
