/*
 * Maps the level records to and from JSON and writes a saved game straight to text by a second
 * path. The `MapJson` methods name each field once, for reading and writing alike, while
 * `SavedLevelWriter` spells out the same names in the same order by hand. A field added to a
 * record that a saved game holds therefore has to go into both, at the same place, or the two
 * texts part ways. Two small queries, on hidden rings and on the largest capacity, stand beside
 * them.
 */
#include "puzzle/rules/level_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

#include "base/json.h"

namespace PL {
namespace {

/// Writes the same text as `ToJson`, member for member, without a tree of values in between.
class SavedLevelWriter {
public:
    // Serves one call per writer, because the buffer is moved out at the end. The text is never
    // empty after the first literal, which `Separate` relies on when it looks at the last
    // character.
    std::string Write(const LevelState& state) {
        text.reserve(1024);
        text += R"({"InitialData":)";
        Level(state.initialData);
        text += R"(,"Columns":)";
        if (state.columns) {
            Columns(*state.columns);
        } else {
            text += "null";
        }
        text += R"(,"UndoHistory":[)";
        for (const LevelMemento& move : state.undoHistory) {
            // The first move finds the opening bracket just written and adds nothing; a later one
            // finds the closing brace of the move before it and puts a comma.
            Separate('[');
            Integer(R"({"FromIndex":)", move.fromIndex);
            Integer(R"(,"ToIndex":)", move.toIndex);
            Integer(R"(,"Count":)", move.count);
            Integer(R"(,"ColorId":)", move.colorId);
            text += '}';
        }
        text += "]}";
        // `text` is a member, so a plain return would copy the whole save; the move hands over its
        // buffer instead.
        return std::move(text);
    }

private:
    void Level(const LevelData& level) {
        text += R"({"hash":)";
        String(level.hash);
        text += R"(,"columns":)";
        Columns(level.columns);
        text += R"(,"firstMovesHint":[)";
        for (const Segment& segment : level.firstMovesHint) {
            Separate('[');
            Integer(R"({"colorId":)", segment.colorId);
            Integer(R"(,"size":)", segment.size);
            text += '}';
        }
        text += ']';
        Integer(R"(,"difficultyCategory":)", level.difficultyCategory);
        Integer(R"(,"levelDisplayType":)", static_cast<int>(level.levelDisplayType));
        Integer(R"(,"layoutType":)", level.layoutType);
        Integer(R"(,"movesLimitCount":)", level.movesLimitCount);
        Integer(R"(,"maxExtraColumnsCount":)", level.maxExtraColumnsCount);
        Integer(R"(,"columnSolveMethod":)", static_cast<int>(level.columnSolveMethod));
        text += '}';
    }

    void Columns(const std::vector<Column>& columns) {
        text += '[';
        for (const Column& column : columns) {
            Separate('[');
            text += R"({"items":[)";
            for (const Item& item : column.items) {
                // The same test works inside the outer list, since only the last character counts
                // and the inner bracket has just been written.
                Separate('[');
                Integer(R"({"colorId":)", item.colorId);
                text += '}';
            }
            text += ']';
            Integer(R"(,"maxItemsCount":)", column.maxItemsCount);
            text += R"(,"hiddenItemIndexes":)";
            // Null and an empty list must stay apart: null hides every ring but the top, an empty
            // list hides none.
            if (column.hiddenItemIndexes) {
                text += '[';
                for (const int index : *column.hiddenItemIndexes) {
                    // Bare numbers carry their comma as the prefix: indexes 0 and 1 give "[0" and
                    // then ",1".
                    Integer(text.back() == '[' ? "" : ",", index);
                }
                text += ']';
            } else {
                text += "null";
            }
            Integer(R"(,"lockByColor":)", column.lockByColor);
            text += R"(,"receiveOnly":)";
            text += column.receiveOnly ? "true" : "false";
            text += R"(,"isLockedByNeighbors":)";
            text += column.isLockedByNeighbors ? "true" : "false";
            text += '}';
        }
        text += ']';
    }

    /// A comma, unless the list has only begun.
    void Separate(char opening) {
        if (text.back() != opening) {
            text += ',';
        }
    }

    // Sixteen characters hold any 32-bit int, the longest being -2147483648 with 11, so the
    // conversion can't run out of room and its error code needs no look.
    void Integer(std::string_view before, int value) {
        text += before;
        std::array<char, 16> digits{};
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    }

    /// A level's id is plain text; anything that needs escaping or checking goes the general way.
    void String(const std::string& value) {
        // Bytes outside ASCII fail this test whether `char` is signed or not: they are either
        // negative or above the tilde. An empty string passes and comes out as two quotes.
        if (std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
            text += '"';
            text += value;
            text += '"';
        } else {
            text += ToJson(value);
        }
    }

    std::string text;
};

}  // namespace

// With four rings and no list of its own, a column gives 0, 1, 2. The test for an empty column
// keeps the unsigned `size() - 1` from wrapping round to a huge length.
std::vector<int> Column::HiddenOrDefault() const {
    if (hiddenItemIndexes) {
        return *hiddenItemIndexes;
    }
    std::vector<int> allButTop(items.empty() ? 0 : items.size() - 1);
    std::iota(allButTop.begin(), allButTop.end(), 0);
    return allButTop;
}

int LevelData::LargestCapacity() const {
    int largest = 0;
    for (const Column& column : columns) {
        largest = std::max(largest, column.maxItemsCount);
    }
    return largest;
}

void MapColorLock(JsonFields& f, int& lockByColor) {
    // The optional starts out filled, so writing gives -1 for no lock, just as `SavedLevelWriter`
    // does; null is only understood on reading.
    std::optional<int> lock = lockByColor;
    f("lockByColor", lock);
    if (f.IsReading()) {
        lockByColor = lock.value_or(noColorLock);
    }
}

std::string ToSavedJson(const LevelState& state) {
    return SavedLevelWriter().Write(state);
}

void Item::MapJson(JsonFields& f) {
    f("colorId", colorId);
}

void Segment::MapJson(JsonFields& f) {
    f("colorId", colorId);
    f("size", size);
}

void Column::MapJson(JsonFields& f) {
    f("items", items);
    f("maxItemsCount", maxItemsCount);
    f("hiddenItemIndexes", hiddenItemIndexes);
    MapColorLock(f, lockByColor);
    f("receiveOnly", receiveOnly);
    f("isLockedByNeighbors", isLockedByNeighbors);
}

void LevelData::MapJson(JsonFields& f) {
    f("hash", hash);
    f("columns", columns);
    f("firstMovesHint", firstMovesHint);
    f("difficultyCategory", difficultyCategory);
    f("levelDisplayType", levelDisplayType);
    f("layoutType", layoutType);
    f("movesLimitCount", movesLimitCount);
    f("maxExtraColumnsCount", maxExtraColumnsCount);
    f("columnSolveMethod", columnSolveMethod);
}

void LevelMemento::MapJson(JsonFields& f) {
    f("FromIndex", fromIndex);
    f("ToIndex", toIndex);
    f("Count", count);
    f("ColorId", colorId);
}

void LevelState::MapJson(JsonFields& f) {
    // A null definition is that of no level, which is no error: the saved game just belongs to none.
    std::optional<LevelData> definition = initialData;
    f("InitialData", definition);
    if (f.IsReading()) {
        initialData = std::move(definition).value_or(LevelData{});
    }
    f("Columns", columns);
    f("UndoHistory", undoHistory);
}

}  // namespace PL
