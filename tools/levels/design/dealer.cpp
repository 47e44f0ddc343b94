/*
 * Turns a recipe into a shuffled board, gives a board its final colours, and sums up a board as a
 * number by which deals can be compared. Boards are dealt with colours numbered from 0, which
 * Recolor maps to the palette without changing what ShapeOf returns. Chance comes only from the
 * Random passed in.
 */
#include "levels/design/dealer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "puzzle/rules/board_rules.h"

namespace PL {
namespace {

constexpr int widestRow = 5;

/// Palette colours that are easy to mistake for each other, the brighter first.
constexpr std::array<std::array<int, 2>, 6> lookAlikes{{{0, 8}, {1, 3}, {5, 2}, {11, 7}, {4, 9}, {10, 6}}};

int TopRun(const std::vector<Item>& items) {
    const auto other = std::find_if(items.rbegin(), items.rend(), [&](Item item) { return item != items.back(); });
    return static_cast<int>(other - items.rbegin());
}

bool Holds(const Column& column, int color) {
    return std::ranges::find(column.items, Item{color}) != column.items.end();
}

/// Deals one board. Ice takes its rings first, the rest are shuffled onto the columns, and locks go on last.
class Dealer {
public:
    Dealer(const Recipe& recipe, Random& random) : recipe(recipe), random(random) {}

    std::vector<Column> Deal() {
        for (int color = 0; color < recipe.colors; ++color) {
            bag.insert(bag.end(), recipe.capacity, Item{color});
        }
        // Before the shuffle each colour lies in one run in the bag, which FreezeColumns relies on
        // when it cuts out `count` neighbours.
        const std::vector<Column> iceColumns = FreezeColumns();
        random.Shuffle(bag);
        for (const int height : Heights()) {
            columns.push_back(Fill(height));
        }
        const auto firstEmpty =
            std::ranges::find_if(columns, [](const Column& column) { return column.items.empty(); });
        // The order becomes filled columns, ice, empty columns. Unless the recipe is loose, the
        // first `colors` places, from which LockColumns picks, thus hold no ice.
        columns.insert(firstEmpty, iceColumns.begin(), iceColumns.end());
        LockColumns();
        return columns;
    }

private:
    std::vector<Column> FreezeColumns() {
        std::vector<Column> frozen;
        for (int color = 0; color < recipe.iceColumns; ++color) {
            const int count = random.Range(1, 3);
            const auto first = std::ranges::find(bag, Item{color});
            frozen.push_back({.items = {first, first + count}, .maxItemsCount = recipe.capacity, .receiveOnly = true});
            bag.erase(first, first + count);
        }
        return frozen;
    }

    // The heights add up to what is left in the bag. With 5 colours, capacity 4, 2 spare columns
    // and `loose`, 6 of 7 columns start at 4, and 24 - 20 = 4 rings are taken off at random, no
    // column going below 2. The loop ends only if the surplus fits above that floor.
    std::vector<int> Heights() {
        std::vector<int> heights(recipe.colors + recipe.spareColumns - recipe.iceColumns);
        const int filled = recipe.loose ? static_cast<int>(heights.size()) - 1 : recipe.colors;
        std::fill_n(heights.begin(), filled, recipe.capacity);
        for (auto surplus = filled * recipe.capacity - std::ssize(bag); surplus > 0;) {
            if (int& height = heights[random.Range(0, filled)]; height > recipe.capacity / 2) {
                --height;
                --surplus;
            }
        }
        return heights;
    }

    Column Fill(int height) {
        Column column{.maxItemsCount = recipe.capacity};
        while (std::ssize(column.items) < height) {
            const auto drawn = Draw(column.items);
            column.items.push_back(*drawn);
            bag.erase(drawn);
        }
        if (recipe.hidden) {
            // The whole top run shows, so a hidden ring never stops a move that looks possible.
            auto& hidden = column.hiddenItemIndexes.emplace(height - TopRun(column.items));
            // Rings {0, 1, 2, 2} have a top run of 2, so indexes 0 and 1 are hidden.
            std::iota(hidden.begin(), hidden.end(), 0);
        }
        return column;
    }

    std::vector<Item>::iterator Draw(const std::vector<Item>& below) {
        if (below.empty()) {
            return bag.begin();
        }
        // At capacity 4 a pair is sought only on a single ring, at capacity 8 on a run of up to
        // two. With tangle 0.2 the chance is 0.45 * 0.8 = 0.36, and with tangle 1 it is zero.
        const bool mayPair = TopRun(below) < std::min(recipe.capacity / 2, 3);
        const bool pairs = mayPair && random.Chance(0.45 * (1 - recipe.tangle));
        // The bag is shuffled, so the first match is a random one. If none fits, the first ring is
        // taken, so runs can still grow longer near the end.
        const auto found = std::ranges::find_if(bag, [&](Item item) { return (item == below.back()) == pairs; });
        return found != bag.end() ? found : bag.begin();
    }

    void LockColumns() {
        std::vector<int> free(recipe.colors);
        std::iota(free.begin(), free.end(), 0);
        random.Shuffle(free);
        // Bushes choose first because only inner places suit them, while cloth takes any that
        // remain. The recipe must leave enough places for both, as neither loop checks.
        for (int i = 0; i < recipe.bushColumns; ++i) {
            const auto inner = std::ranges::find_if(free, [&](int index) { return IsInsideRow(index); });
            columns[*inner].isLockedByNeighbors = true;
            free.erase(inner);
        }
        for (int i = 0; i < recipe.clothColumns; ++i) {
            columns[free[i]].lockByColor = KeyColorFor(columns[free[i]]);
        }
    }

    /// Neighbours go by index, so a bush at the end of a row would open for a column that stands far from it.
    bool IsInsideRow(int index) const {
        // Seven columns make 8 slots in 2 rows of 4: indexes 1, 2, 5 and 6 are inside, while 0, 3,
        // 4 and 7 are ends. A third row never counts.
        const int slots = static_cast<int>(columns.size()) + 1;
        const int rows = (slots + widestRow - 1) / widestRow;
        const int width = (slots + rows - 1) / rows;
        const int secondWidth = rows > 2 ? std::min(width, (slots - width + 1) / 2) : slots - width;
        const bool inFirst = index > 0 && index < width - 1;
        return inFirst || (index > width && index < width + secondWidth - 1);
    }

    // Steps round from a random colour to one that the column lacks: of 5 colours, starting at 4
    // with 4 and 0 held, it gives 1. A column with every colour gets the starting one.
    int KeyColorFor(const Column& column) {
        int color = random.Range(0, recipe.colors);
        for (int tries = 0; tries < recipe.colors && Holds(column, color); ++tries) {
            color = (color + 1) % recipe.colors;
        }
        return color;
    }

    const Recipe& recipe;
    Random& random;
    std::vector<Item> bag;
    std::vector<Column> columns;
};

uint64_t DescribeColumn(const Column& column, const std::array<uint64_t, paletteSize>& colors) {
    uint64_t description = column.maxItemsCount;
    for (const Item item : column.items) {
        // In the first round all colours are still 0, so only this tells {0, 1, 0, 1} from {0, 1,
        // 1, 0}.
        const auto firstOfItsColor = std::ranges::find(column.items, item) - column.items.begin();
        description = Scramble(description, colors[item.colorId] + firstOfItsColor);
    }
    return description;
}

}  // namespace

LevelData Deal(const Recipe& recipe, Random& random) {
    return {.columns = Dealer(recipe, random).Deal(),
            .levelDisplayType = recipe.hidden ? LevelDisplayType::Question : LevelDisplayType::Default,
            .layoutType = recipe.layout};
}

void Recolor(LevelData& level, Random& random) {
    std::vector pairs(lookAlikes.begin(), lookAlikes.end());
    random.Shuffle(pairs);
    std::array<int, paletteSize> palette{};
    // Partners land six numbers apart, so a board of up to 6 colours holds no look-alikes, and a
    // seventh colour brings the first such pair. The brighter one gets the lower number three
    // times in four.
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int first = random.Chance(0.25) ? 1 : 0;
        palette[i] = pairs[i][first];
        palette[i + pairs.size()] = pairs[i][1 - first];
    }
    for (Column& column : level.columns) {
        for (Item& item : column.items) {
            item.colorId = palette[item.colorId];
        }
        if (column.lockByColor != noColorLock) {
            column.lockByColor = palette[column.lockByColor];
        }
    }
}

// Colours are described by the columns they stand in and columns by their colours, in turns, so that neither a colour's
// number nor a column's place enters the result. Locks and hiding are left out: they don't make a deal a new one.
uint64_t ShapeOf(const LevelData& level) {
    std::array<uint64_t, paletteSize> colors{};
    uint64_t shape = 0;
    for (int round = 0; round < 4; ++round) {
        std::array<uint64_t, paletteSize> refined{};
        for (const Column& column : level.columns) {
            const uint64_t description = DescribeColumn(column, colors);
            // A sum doesn't depend on the order of the columns, and unsigned overflow just wraps.
            shape += Scramble(description, round);
            for (size_t height = 0; height < column.items.size(); ++height) {
                refined[column.items[height].colorId] += Scramble(description, height);
            }
        }
        colors = refined;
    }
    return shape;
}

}  // namespace PL
