#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/level_data.h"

namespace PL {

/// A column as level files and remote levels spell it.
struct SegmentedColumn {
    /// Top first, unlike every other list of rings.
    std::vector<Segment> segments{};
    /// Counts rings, despite its name.
    int maxSegmentsCount = 0;
    std::optional<std::vector<int>> hiddenItemIndexes{};
    int lockByColor = noColorLock;
    bool receiveOnly = false;
    bool isLockedByNeighbors = false;

    Column ConvertToColumn() const;

    bool operator==(const SegmentedColumn&) const = default;
    void MapJson(JsonFields& f);
};

/// A level as level files and remote levels spell it; docs/levels.md gives the bytes.
struct LevelSegmentedData {
    std::vector<SegmentedColumn> columns{};
    std::string hash{};
    std::vector<Segment> firstMovesHint{};
    int difficultyCategory = -1;
    LevelDisplayType levelType = LevelDisplayType::Default;
    int layoutType = 0;
    ColumnSolveMethod columnSolveMethod = ColumnSolveMethod::ColorCountMatch;
    int movesLimitCount = 0;
    int maxExtraColumnsCount = 1;

    /// Throws `LevelFormatError` unless the result can be played.
    LevelData ConvertToLevelData() const;

    bool operator==(const LevelSegmentedData&) const = default;
    void MapJson(JsonFields& f);
};

/// Reads the record at the start of `bytes`. Throws `LevelFormatError`.
LevelSegmentedData ReadLevelRecord(std::span<const uint8_t> bytes);

/// Turns one line of a level file into a playable level. Throws `LevelFormatError`.
LevelData DecodeLevelLine(std::string_view line);

/// The lines of a level file. Only line feeds part them, and empty ones don't count.
std::vector<std::string> SplitLevelLines(std::string_view text);

}  // namespace PL
