#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/design/difficulty.h"

namespace PL {

struct MeasuredLevel {
    LevelData level{};
    Difficulty difficulty{};
};

using MeasuredLists = std::map<std::string, std::vector<MeasuredLevel>, std::less<>>;

int ColorCount(const LevelData& level);

/// The board as text: a letter for each colour, small where the ring is hidden.
std::string DrawBoard(const LevelData& level);

/// A table in Markdown with a row for each list.
std::string SummaryTable(const MeasuredLists& lists);

/// An SVG picture of the main progression's difficulty.
std::string PlotCurve(const MeasuredLists& lists);

}  // namespace PL
