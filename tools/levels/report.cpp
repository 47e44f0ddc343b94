/*
 * Turns levels and their measured difficulty into text: a board drawn in letters, a Markdown table
 * of each list's spread, and an SVG page of bar charts. The table and the charts share small
 * functions that take one number from a level, and a chart holds a pointer to one of them beside
 * its scale. PlotCurve lines the levels up as a player meets them, then stacks the charts
 * downwards, handing each drawing function the y of the chart's baseline. Nothing here keeps state
 * or writes files; the strings go back to the caller.
 */
#include "levels/report.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "levels/design/curve.h"

namespace PL {
namespace {

// Height 0 is the bottom ring. Above the rings an open slot gives a bar, and a height beyond the
// column's capacity gives nothing. Colour 2 gives C, or c where the ring is hidden.
std::string RingMark(const LevelData& level, const Column& column, int height) {
    if (height >= std::ssize(column.items)) {
        return height < column.maxItemsCount ? "|" : "";
    }
    // Hidden heights take effect only in a level of the question type; in others the letter stays
    // a capital.
    const std::vector<int> hidden = column.HiddenOrDefault();
    const bool isHidden =
        level.levelDisplayType == LevelDisplayType::Question && std::ranges::count(hidden, height) > 0;
    return {static_cast<char>((isHidden ? 'a' : 'A') + column.items[height].colorId)};
}

// Each part begins with a space, so the result can follow a colon directly, and an empty one means
// a plain column. The cloth's colour gets the same capital as rings of that colour on the board.
std::string Mechanics(const Column& column) {
    std::string text = column.lockByColor == noColorLock ? "" : fmt::format(" cloth({:c})", 'A' + column.lockByColor);
    return text + (column.receiveOnly ? " ice" : "") + (column.isLockedByNeighbors ? " bush" : "");
}

using Measure = double (*)(const MeasuredLevel&);

double Colors(const MeasuredLevel& measured) {
    return ColorCount(measured.level);
}

double Moves(const MeasuredLevel& measured) {
    return measured.difficulty.moves;
}

double DeadEndPercent(const MeasuredLevel& measured) {
    return 100 * measured.difficulty.deadEndRate;
}

double Score(const MeasuredLevel& measured) {
    return measured.difficulty.Score();
}

// The median is the element at half the size, so for an even count it is the upper of the middle
// two: 3, 5, 8 and 20 give 3 / 8 / 20. An empty list gives an empty cell, as there is no first or
// last value to read.
std::string Spread(const std::vector<MeasuredLevel>& levels, Measure measure) {
    std::vector<double> values(levels.size());
    std::ranges::transform(levels, values.begin(), measure);
    std::ranges::sort(values);
    return values.empty()
               ? ""
               : fmt::format("{:.0f} / {:.0f} / {:.0f}", values.front(), values[values.size() / 2], values.back());
}

/// The levels in the order in which a player meets them, up to the last standard one.
std::vector<MeasuredLevel> Progression(const MeasuredLists& lists) {
    // Looking up with at throws when a list is missing, so the tutorial, question and standard
    // lists must all have been measured.
    std::vector<MeasuredLevel> played = lists.at(std::string(tutorialListName));
    const auto& questions = lists.at("question");
    auto question = questions.begin();
    for (const MeasuredLevel& standard : lists.at("standard")) {
        // Positions count from 1, so after 10 levels this asks about position 11. A question level
        // takes the place of the standard one, which is dropped and not put off. Once the
        // questions run out, the standard levels stand.
        const bool isQuestion = IsQuestionPosition(static_cast<int>(played.size()) + 1) && question != questions.end();
        played.push_back(isQuestion ? *question++ : standard);
    }
    return played;
}

// The width is shared by this many positions, and top is the value that fills the height. Keep top
// a multiple of 4: the gridline labels are quarters of it in whole numbers.
struct Chart {
    std::string_view title;
    Measure measure;
    int positions;
    int top;
};

// Drawn down the page in this order. The difficulty chart must stay last, as PlotCurve puts the
// extra-hard median on the last one.
constexpr Chart charts[] = {
    {"Colours, first 160 levels", Colors, 160, 12},
    {"Moves of the shortest solution, first 160 levels", Moves, 160, 48},
    {"Games that plausible play loses to a dead end (%), first 160 levels", DeadEndPercent, 160, 100},
    {"Difficulty = moves x (1 + dead-end rate), all levels", Score, 1004, 100},
};

constexpr double chartLeft = 50;
constexpr double chartWidth = 1020;
constexpr double chartHeight = 140;
// From one baseline to the next: beyond the 140 of the bars, 65 are left for the position labels
// and the next chart's title.
constexpr double chartPitch = 205;
constexpr double legendHeight = 70;

struct BarKind {
    std::string_view name;
    std::string_view fill;
};

// KindOf picks from here by index, so an entry can't move without a change there.
constexpr BarKind barKinds[] = {{"plain", "#7d6be0"}, {"hidden rings", "#b9b9c6"}, {"cloth", "#ee3330"},
                                {"ice", "#35bde6"},   {"bush", "#12934e"},         {"mixed", "#ff8a1c"}};

const BarKind& KindOf(const LevelData& level) {
    std::set<int> kinds;
    for (const Column& column : level.columns) {
        // A column adds the index of each mechanic it has and 0 for each it lacks. One mechanic on
        // the whole board gives at most two elements, such as {0, 2}, and the largest is the
        // answer. Two or more give at least three, such as {0, 2, 3}, which means mixed. Hidden
        // rings go before all of these.
        kinds.insert({column.lockByColor != noColorLock ? 2 : 0, column.receiveOnly ? 3 : 0,
                      column.isLockedByNeighbors ? 4 : 0});
    }
    const bool hides = level.levelDisplayType == LevelDisplayType::Question;
    return barKinds[hides ? 1 : kinds.size() > 2 ? 5 : *kinds.rbegin()];
}

// Attributes and text go in unescaped, so they must already be valid inside SVG.
std::string Text(double x, double y, std::string_view attributes, std::string_view text) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' {}>{}</text>\n", x, y, attributes, text);
}

std::string Bar(double x, double y, double width, double height, std::string_view fill) {
    return fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n", x, y, width, height,
                       fill);
}

std::string DrawAxes(const Chart& chart, double base) {
    std::string svg = Text(chartLeft, base - chartHeight - 12, "font-weight='bold'", chart.title);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const double y = base - chartHeight * quarter / 4;
        svg += Bar(chartLeft, y, chartWidth, 0.6, "#d8d8e0");
        svg += Text(chartLeft - 8, y + 4, "text-anchor='end'", std::to_string(chart.top * quarter / 4));
    }
    const int step = chart.positions > 200 ? 100 : 10;
    for (int position = step; position <= chart.positions; position += step) {
        // Half a position back is the middle of the bar's slot: of 160 positions, the 10th is at
        // 50 + 1020 x 9.5 / 160, about 111.
        const double x = chartLeft + chartWidth * (position - 0.5) / chart.positions;
        svg += Text(x, base + 17, "text-anchor='middle'", std::to_string(position));
    }
    return svg;
}

std::string DrawBars(const Chart& chart, double base, const std::vector<MeasuredLevel>& levels) {
    std::string svg;
    const double pitch = chartWidth / chart.positions;
    for (int index = 0; index < chart.positions && index < std::ssize(levels); ++index) {
        const double height = chartHeight * chart.measure(levels[index]) / chart.top;
        // In SVG y grows downwards, so a bar starts at its upper end. A gap of 1 parts the bars
        // where there is room: 160 positions give a pitch of 6.375 and bars of 5.375. With 1004
        // the pitch is about 1.016, and the minimum width keeps the bars visible.
        svg += Bar(chartLeft + pitch * index, base - height, std::max(pitch - 1, 1.0), height,
                   KindOf(levels[index].level).fill);
    }
    return svg;
}

// Takes the levels by value because it sorts them by the chart's own measure. An empty list makes
// the lookup throw.
std::string DrawMedianLine(const Chart& chart, double base, std::vector<MeasuredLevel> levels, std::string_view name) {
    std::ranges::sort(levels, {}, chart.measure);
    const double y = base - chartHeight * chart.measure(levels.at(levels.size() / 2)) / chart.top;
    return Bar(chartLeft, y, chartWidth, 1.2, "#222") + Text(chartLeft + 6, y - 5, "", name);
}

std::string DrawLegend() {
    std::string svg;
    for (double x = chartLeft; const BarKind& kind : barKinds) {
        svg += Bar(x, 14, 14, 14, kind.fill) + Text(x + 20, 26, "", kind.name);
        x += 130;
    }
    return svg;
}

}  // namespace

int ColorCount(const LevelData& level) {
    std::set<int> colors;
    for (const Column& column : level.columns) {
        for (const Item item : column.items) {
            colors.insert(item.colorId);
        }
    }
    return static_cast<int>(colors.size());
}

std::string DrawBoard(const LevelData& level) {
    std::string text;
    // Text is written from the top down, so the highest slot of the largest column comes first.
    for (int height = level.LargestCapacity() - 1; height >= 0; --height) {
        for (const Column& column : level.columns) {
            text += fmt::format("{:>3}", RingMark(level, column, height));
        }
        text += '\n';
    }
    // The notes gather apart from the text, since the row of indexes is still being written in the
    // same loop.
    std::string notes;
    for (size_t index = 0; index < level.columns.size(); ++index) {
        text += fmt::format("{:>3}", index);
        if (const std::string mechanics = Mechanics(level.columns[index]); !mechanics.empty()) {
            notes += fmt::format("column {}:{}\n", index, mechanics);
        }
    }
    return text + '\n' + notes;
}

std::string SummaryTable(const MeasuredLists& lists) {
    std::string table = "| List | Levels | Colours | Moves | Dead ends (%) | Difficulty |\n|---|---|---|---|---|---|\n";
    for (const auto& [name, levels] : lists) {
        table += fmt::format("| `{}` | {} | {} | {} | {} | {} |\n", name, levels.size(), Spread(levels, Colors),
                             Spread(levels, Moves), Spread(levels, DeadEndPercent), Spread(levels, Score));
    }
    return table;
}

std::string PlotCurve(const MeasuredLists& lists) {
    const std::vector<MeasuredLevel> played = Progression(lists);
    std::string body = DrawLegend();
    // Starts one pitch early, at 5, because the loop adds the pitch before it draws: the baselines
    // fall at 210, 415, 620 and 825. Afterwards it still holds the last chart's baseline, which
    // the median line and the page height use.
    double base = legendHeight + chartHeight - chartPitch;
    for (const Chart& chart : charts) {
        base += chartPitch;
        body += DrawAxes(chart, base) + DrawBars(chart, base, played);
    }
    body += DrawMedianLine(*std::rbegin(charts), base, lists.at("extra_hard"), "median extra-hard level");
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' font-size='13'>\n"
        "<rect width='{0}' height='{1}' fill='#fff'/>\n{2}</svg>\n",
        chartLeft + chartWidth + 30, base + 35, body);
}

}  // namespace PL
