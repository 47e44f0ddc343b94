/*
 * Holds the items of one column in the live game and raises events as they change. A tap enters
 * through `Touch`, which asks the level to select the column. A move takes items off the top of
 * the source and adds them to the target, which announces itself if that solved it. The level's
 * own solved event reaches the attached columns, and they open their locks in response. The
 * question column adds hidden items to this, which limit what can be taken and keep a column from
 * being solved.
 */
#include "puzzle/rules/column_model.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "puzzle/rules/level_model.h"

namespace PL {

// `column.maxItemsCount` is the room open now, and the parameter `maxItemsCount` is the full size.
// They differ only for extra columns, which grow from one to the other.
ColumnModelBase::ColumnModelBase(const Column& column, ILevelModel* level, int index, int maxItemsCount,
                                 ColumnKind kind)
    : items(column.items),
      level(level),
      index(index),
      maxItemsCount(maxItemsCount),
      availableItemsCount(column.maxItemsCount),
      lockByColor(column.lockByColor),
      kind(kind),
      receiveOnly(column.receiveOnly),
      isLockedByNeighbors(column.isLockedByNeighbors) {
    if (level) {
        // The handler captures `this`, so a connected column must not change its address.
        levelColumnSolved = level->columnSolved.Connect([this](ColumnModelBase& solved) { OpenLocks(solved); });
    }
}

std::optional<Item> ColumnModelBase::GetLastItem() const {
    return items.empty() ? std::nullopt : std::optional(items.back());
}

bool ColumnModelBase::IsSolved() const {
    if (!level) {
        // The solve method and the colour totals belong to the level, so a column without one
        // answers with the last remembered result.
        return wasSolved;
    }
    if (IsEmpty() || ItemCount() != maxItemsCount || std::ranges::count(items, items.front()) != ItemCount()) {
        return false;
    }
    switch (level->SolveMethod()) {
    case ColumnSolveMethod::FullColumn:
        return true;
    case ColumnSolveMethod::ColorCountMatch:
        return level->GetTotalItemsCount(SolvedColorId()) == ItemCount();
    }
    throw std::logic_error("The column solve method is not implemented");
}

Column ColumnModelBase::State() const {
    return {items, availableItemsCount, std::vector<int>{}, lockByColor, receiveOnly, isLockedByNeighbors};
}

int ColumnModelBase::AcceptItemCount(std::optional<Item> item) const {
    // Without an item, as from an empty source, the answer is 0. An empty column takes any colour;
    // one with 3 items of 4 open places takes 1 more if the colour matches. Locks play no part
    // here, since `Touch` deals with them.
    const bool matches = item && (IsEmpty() || items.back() == *item);
    return matches ? std::max(0, availableItemsCount - ItemCount()) : 0;
}

bool ColumnModelBase::CanMoveItems(const ColumnModelBase& target) const {
    return target.AcceptItemCount(GetLastItem()) > 0;
}

void ColumnModelBase::Touch() {
    if (!level) {
        return;
    }
    // A receive-only column refuses the first tap of a move but accepts the second, when a source
    // is already selected. A neighbour lock refuses both. A tap on a column locked only by colour
    // does nothing and raises no event.
    if ((receiveOnly && !level->SelectedColumn()) || isLockedByNeighbors) {
        columnTouchBlocked.Raise();
    } else if (lockByColor == noColorLock) {
        level->Select(*this);
    }
}

void ColumnModelBase::Select() {
    if (!IsEmpty()) {
        columnSelected.Raise();
    }
}

void ColumnModelBase::Deselect() {
    columnDeselected.Raise();
}

void ColumnModelBase::IncreaseAvailableItemsCount() {
    if (availableItemsCount < maxItemsCount) {
        ++availableItemsCount;
        columnSizeUpdated.Raise();
    }
}

int ColumnModelBase::MoveItems(ColumnModelBase& target) {
    const int room = target.AcceptItemCount(GetLastItem());
    if (room == 0) {
        return 0;
    }
    // Room above 0 means that the source has a last item, so `back()` is valid. With room for 3
    // and 2 matching items on top, 2 move.
    const std::vector<Item> moved = RemoveLastItems(room, items.back().colorId);
    target.Add(moved);
    return static_cast<int>(moved.size());
}

std::vector<Item> ColumnModelBase::RemoveLastItems(int maxCount, int colorId) {
    std::vector<Item> taken = TakeFromTop(maxCount, colorId);
    // Clears the remembered result once a solved column loses items, so that solving it again is
    // announced again.
    RememberSolved();
    return taken;
}

std::vector<Item> ColumnModelBase::TakeFromTop(int maxCount, int colorId) {
    std::vector<Item> taken;
    while (std::ssize(taken) < maxCount && !IsEmpty() && items.back().colorId == colorId) {
        taken.push_back(items.back());
        items.pop_back();
        itemRemoved.Raise();
    }
    return taken;
}

void ColumnModelBase::Add(const std::vector<Item>& arriving) {
    int position = 0;
    for (const Item item : arriving) {
        items.push_back(item);
        // The position counts within the arriving batch, from 0, not within the column.
        itemAdded.Raise(item, position++);
    }
    if (!arriving.empty()) {
        itemsMoved.Raise();
    }
    const bool solvedBefore = wasSolved;
    RememberSolved();
    // Raised only on the change from unsolved to solved, and after the item events, so listeners
    // find the items already in place.
    if (wasSolved && !solvedBefore) {
        columnSolved.Raise();
    }
}

void ColumnModelBase::DetachFromLevel() {
    // Must come before the level is dropped: without a level, `IsSolved` would just return the old
    // remembered value.
    RememberSolved();
    level = nullptr;
}

void ColumnModelBase::OpenLocks(const ColumnModelBase& solved) {
    if (lockByColor == solved.SolvedColorId()) {
        lockByColor = noColorLock;
        columnOverlayEnabledChanged.Raise();
    }
    // A distance of 0 counts as well, so the solved column itself is included.
    if (std::abs(index - solved.Index()) <= 1) {
        isLockedByNeighbors = false;
        columnLockedByNeighborsChanged.Raise();
    }
}

DefaultColumnModel::DefaultColumnModel(const Column& column, ILevelModel* level, int index)
    : ColumnModelBase(column, level, index, column.maxItemsCount, ColumnKind::Default) {}

ExtraColumnModel::ExtraColumnModel(const Column& column, ILevelModel* level, int index, int maxItemsCount)
    : ColumnModelBase(column, level, index, maxItemsCount, ColumnKind::Extra) {}

QuestionColumnModel::QuestionColumnModel(const Column& column, ILevelModel* level, int index)
    : ColumnModelBase(column, level, index, column.maxItemsCount, ColumnKind::Default),
      hiddenItemIndexes(column.HiddenOrDefault()) {}

bool QuestionColumnModel::IsHidden(int itemIndex) const {
    return std::ranges::find(hiddenItemIndexes, itemIndex) != hiddenItemIndexes.end();
}

bool QuestionColumnModel::IsSolved() const {
    return hiddenItemIndexes.empty() && ColumnModelBase::IsSolved();
}

Column QuestionColumnModel::State() const {
    Column state = ColumnModelBase::State();
    state.hiddenItemIndexes = hiddenItemIndexes;
    return state;
}

std::vector<Item> QuestionColumnModel::RemoveLastItems(int maxCount, int colorId) {
    // Items may leave down to the highest hidden one, which is taken to be the last in the list,
    // so the indexes must ascend. With 4 items and 0 and 1 hidden, 4 - 1 - 1 = 2 may go.
    const int aboveHidden = hiddenItemIndexes.empty() ? ItemCount() : ItemCount() - 1 - hiddenItemIndexes.back();
    std::vector<Item> taken = TakeFromTop(std::min(maxCount, aboveHidden), colorId);
    // Uncovering comes before remembering, because `IsSolved` depends on the hidden list, and the
    // update event comes last so that listeners see the final state.
    UncoverTopRun();
    RememberSolved();
    columnUpdated.Raise();
    return taken;
}

void QuestionColumnModel::Add(const std::vector<Item>& arriving) {
    ColumnModelBase::Add(arriving);
    columnUpdated.Raise();
}

void QuestionColumnModel::UncoverTopRun() {
    // With items 1, 2, 2 from the bottom, all hidden, indexes 2 and 1 are uncovered and the loop
    // stops at the other colour. An empty column skips the loop, so `back()` isn't called on it.
    for (int at = ItemCount() - 1; at >= 0 && IsHidden(at) && Items()[at] == Items().back(); --at) {
        std::erase(hiddenItemIndexes, at);
    }
}

std::shared_ptr<ColumnModelBase> ColumnModelFactory::Create(LevelDisplayType displayType, const Column& column,
                                                            ILevelModel* level, int index) {
    switch (displayType) {
    case LevelDisplayType::Default:
        return std::make_shared<DefaultColumnModel>(column, level, index);
    case LevelDisplayType::Question:
        return std::make_shared<QuestionColumnModel>(column, level, index);
    }
    throw std::out_of_range("levelDisplayType");
}

std::shared_ptr<ColumnModelBase> ColumnModelFactory::CreateExtra(const Column& column, ILevelModel* level, int index,
                                                                 int maxItemsCount) {
    // Takes no display type, so an extra column hides nothing even in a question level.
    return std::make_shared<ExtraColumnModel>(column, level, index, maxItemsCount);
}

}  // namespace PL
