#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/files/star_limits.h"

namespace PL {

/// The cells of a designers' sheet exported as comma-separated text. Quotes are dropped and every comma splits, since
/// the sheets hold no commas of their own; empty lines are left out and empty cells kept.
class CsvGrid {
public:
    explicit CsvGrid(std::string_view csv);

    size_t RowsCount() const { return grid.size(); }
    size_t ColumnsCount(size_t row) const { return grid[row].size(); }
    /// Empty for a cell beyond its row.
    const std::string& operator()(size_t column, size_t row) const;

private:
    std::vector<std::vector<std::string>> grid;
};

/// The text of a sheet from a file or from an http or https address; http only on loopback. A download that fails
/// is reported on standard error and gives no text, as an empty sheet would.
std::string LoadSheet(const std::string& source);

/// The star limits of the levels' sheet: place, three, two and one stars, id, old id and hash, after a header row.
/// Throws for a level whose id and old id differ, which means the sheet belongs to other levels.
std::vector<StarLimits> ReadStarLimitsSheet(const CsvGrid& grid);
/// The opponents' names in the first column, the first row included.
std::vector<std::string> ReadBotNamesSheet(const CsvGrid& grid);

/// Replaces the opponents' names in the shipped settings, keeping their other values.
void WriteBotNames(const std::string& root, const std::vector<std::string>& names);

}  // namespace PL
