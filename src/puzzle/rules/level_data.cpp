#include "puzzle/rules/level_data.h"

#include <algorithm>
#include <numeric>

#include "base/json.h"

namespace PL {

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
    std::optional<int> lock = lockByColor;
    f("lockByColor", lock);
    if (f.IsReading()) {
        lockByColor = lock.value_or(noColorLock);
    }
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
