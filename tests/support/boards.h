#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text.h"
#include "puzzle/rules/level_model.h"

namespace PL {

/// A level from a sketch such as "AAB bbA - A* BB#A AB%". Each word is a column, bottom first: A is colour 0, a small
/// letter a hidden ring, "-" an empty column, "*" receive-only, "%" locked by neighbours and "#A" locked by a colour.
inline LevelData SketchLevel(std::string_view sketch, int capacity = 4) {
    LevelData level{.hash = std::string(sketch)};
    for (const std::string_view word : Split(sketch, ' ')) {
        Column column{.maxItemsCount = capacity, .hiddenItemIndexes = std::vector<int>()};
        for (const char c : word.substr(0, word.find_first_of("-*%#"))) {
            if (c >= 'a') {
                column.hiddenItemIndexes->push_back(static_cast<int>(column.items.size()));
                level.levelDisplayType = LevelDisplayType::Question;
            }
            column.items.push_back({c - (c >= 'a' ? 'a' : 'A')});
        }
        column.receiveOnly = word.find('*') != word.npos;
        column.isLockedByNeighbors = word.find('%') != word.npos;
        column.lockByColor = word.find('#') != word.npos ? word.back() - 'A' : noColorLock;
        level.columns.push_back(column);
    }
    return level;
}

/// The board as it stands, in the form that `SketchLevel` reads.
inline std::string Sketch(const ILevelModel& level) {
    std::vector<std::string> words;
    for (const auto& model : level.Columns()) {
        const Column column = model->State();
        std::string& word = words.emplace_back(column.items.empty() ? "-" : "");
        for (const Item item : column.items) {
            word += static_cast<char>('A' + item.colorId);
        }
        for (const int hidden : *column.hiddenItemIndexes) {
            word[hidden] += 'a' - 'A';
        }
        word += std::string(column.receiveOnly ? "*" : "") + (column.isLockedByNeighbors ? "%" : "");
        if (column.lockByColor != noColorLock) {
            word += {'#', static_cast<char>('A' + column.lockByColor)};
        }
    }
    return Join(words, " ");
}

inline void TouchColumns(const ILevelModel& level, std::initializer_list<int> indexes) {
    for (const int index : indexes) {
        level.Columns().at(index)->Touch();
    }
}

}  // namespace PL
