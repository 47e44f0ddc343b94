/*
 * Plays one level: it builds the column models, turns taps into moves, keeps the undo history and
 * reports completion. `Select` holds at most one chosen column and passes rings from it to the
 * next one tapped. A move that shifted rings is registered in the history, and `Undo` raises
 * `restoreAction`, which leads back to `Restore`. Extra columns stand after the initial ones, so
 * an index tells the two apart and the last column is the newest extra. The free functions at the
 * end tell which mechanics a level uses.
 */
#include "puzzle/rules/level_model.h"

#include <algorithm>

namespace PL {
namespace {

constexpr int ordinaryCapacity = 4;

}  // namespace

void LevelHistory::Undo() {
    if (CanUndo()) {
        // Copied and removed before the event, so that a listener finds the history without this
        // move, and a nested undo would take the one before it.
        const LevelMemento last = mementos.back();
        mementos.pop_back();
        restoreAction.Raise(last);
    }
}

LevelModel::LevelModel(LevelState state, bool extraColumnAvailable, int extraColumnMaxItemsCount)
    : data(std::move(state.initialData)),
      history(std::move(state.undoHistory)),
      extraColumnAvailable(extraColumnAvailable),
      extraMaxItemsCount(extraColumnMaxItemsCount),
      restoreRequested(history.restoreAction.Connect([this](LevelMemento memento) { Restore(memento); })) {
    // `state.CurrentColumns()` won't do here: `initialData` has been moved into `data`, and its
    // fallback would read the emptied record.
    for (const Column& record : state.columns ? *state.columns : data.columns) {
        AppendColumn(record);
        for (const Item item : record.items) {
            // Moves and undo only shift rings between columns, so this count, taken once, holds
            // for the whole level.
            ++itemsCountByColor[item.colorId];
        }
    }
    // A restored game that already has an extra column keeps it and gets no second one here.
    if (extraColumnAvailable && ExtraColumnCount() == 0) {
        CreateExtraColumn();
    }
}

LevelModel::~LevelModel() {
    // Columns are shared and may outlive the level, so each must drop its pointer to it first.
    for (const auto& column : columns) {
        column->DetachFromLevel();
    }
}

int LevelModel::MaxColumnCount() const {
    return InitialColumnCount() + (extraColumnAvailable ? data.maxExtraColumnsCount : ExtraColumnCount());
}

int LevelModel::NonEmptyColumnCount() const {
    return static_cast<int>(columns.size() - std::ranges::count_if(columns, &ColumnModelBase::IsEmpty));
}

int LevelModel::ExtraItemsAvailable() const {
    if (!extraColumnAvailable) {
        return 0;
    }
    // Columns not yet added count in full, and the others by their unopened slots. With a capacity
    // of 4, a limit of 2 and one extra column with 1 slot open, that is 4 + 3 = 7.
    int closedSlots = extraMaxItemsCount * (data.maxExtraColumnsCount - ExtraColumnCount());
    for (const auto& column : columns) {
        closedSlots += column->MaxItemsCount() - column->AvailableItemsCount();
    }
    return closedSlots;
}

int LevelModel::ExtraItemsCount() const {
    return ExtraColumnCount() > 0 ? columns.back()->AvailableItemsCount() : 0;
}

bool LevelModel::IsAllColumnsSolved() const {
    return std::ranges::all_of(columns, &ColumnModelBase::IsSolvedOrEmpty);
}

int LevelModel::SolvedItemsCount() const {
    int count = 0;
    for (const auto& column : columns) {
        count += column->IsSolved() ? column->ItemCount() : 0;
    }
    return count;
}

LevelState LevelModel::State() const {
    std::vector<Column> records;
    records.reserve(columns.size());
    for (const auto& column : columns) {
        records.push_back(column->State());
    }
    return {data, std::move(records), history.State()};
}

int LevelModel::GetTotalItemsCount(int colorId) const {
    const auto found = itemsCountByColor.find(colorId);
    return found == itemsCountByColor.end() ? 0 : found->second;
}

void LevelModel::Select(ColumnModelBase& column) {
    // A listener may load the next level, which lets go of this one in the middle of the tap.
    const auto keepAlive = weak_from_this().lock();
    // With a column chosen, a second tap on it puts it down, and a tap on another one moves rings
    // there or, if that isn't allowed, drops the choice. With none chosen, empty and solved
    // columns don't respond.
    if (selected == &column) {
        Deselect();
        columnDeselected.Raise(column);
    } else if (selected) {
        if (selected->CanMoveItems(column)) {
            MoveItems(*selected, column);
        } else {
            Deselect();
        }
        CheckIfSolved();
        tapHandled.Raise();
    } else if (!column.IsSolvedOrEmpty()) {
        // Set before the events, so that their listeners already find the column chosen.
        selected = &column;
        column.Select();
        columnSelected.Raise(column);
    }
}

void LevelModel::Deselect() {
    if (selected) {
        selected->Deselect();
        selected = nullptr;
    }
}

void LevelModel::AddItem() {
    if (!extraColumnAvailable || ExtraColumnCount() <= 0) {
        return;
    }
    ColumnModelBase& last = *columns.back();
    last.IncreaseAvailableItemsCount();
    // The next column appears as soon as this one is fully open; `CreateExtraColumn` stops at the
    // level's limit.
    if (last.AvailableItemsCount() == last.MaxItemsCount()) {
        CreateExtraColumn();
    }
    stateChanged.Raise();
}

void LevelModel::AppendColumn(const Column& record) {
    const int index = static_cast<int>(columns.size());
    // With 10 initial columns, the record at index 10 becomes the first extra one, whether it
    // comes from a saved game or is new.
    columns.push_back(index < InitialColumnCount()
                          ? ColumnModelFactory::Create(data.levelDisplayType, record, this, index)
                          : ColumnModelFactory::CreateExtra(record, this, index, extraMaxItemsCount));
}

void LevelModel::CreateExtraColumn() {
    if (ExtraColumnCount() < data.maxExtraColumnsCount) {
        // The blank record has a capacity of 0, which for an extra column is the part opened so
        // far.
        AppendColumn({});
        extraColumnAdded.Raise(*columns.back());
    }
}

void LevelModel::MoveItems(ColumnModelBase& source, ColumnModelBase& target) {
    // Read before the move, which may take the last ring of the source.
    const int colorId = source.Items().back().colorId;
    const int count = source.MoveItems(target);
    itemsMoved.Raise(source, target, count);
    if (target.IsSolved()) {
        columnSolved.Raise(target);
    }
    if (count > 0) {
        // Keeps the number that really moved, so that undo takes back just as many.
        history.Register({source.Index(), target.Index(), count, colorId});
        // Cleared without `Deselect`, as the chosen rings have left and there is nothing to put
        // back down.
        selected = nullptr;
    } else {
        // Nothing left the column, as when its top ring is hidden, so its ring goes back down as on a deselect.
        Deselect();
    }
    // Comes after the move is registered, so a listener that saves the state gets the move in its
    // history too.
    stateChanged.Raise();
}

void LevelModel::CheckIfSolved() {
    // The flag lets completion be reported once; `Restore` leaves it set, so undoing the last move
    // and making it again stays silent.
    if (!isCompleted && IsAllColumnsSolved()) {
        isCompleted = true;
        levelCompleted.Raise();
    }
}

void LevelModel::Restore(const LevelMemento& memento) {
    // Runs the move backwards: for 3 rings of colour 1 from column 2 to column 5, it takes up to 3
    // of that colour off column 5 and adds them to column 2. It registers nothing, so an undo
    // can't itself be undone. An index beyond the columns throws.
    columns.at(memento.fromIndex)->Add(columns.at(memento.toIndex)->RemoveLastItems(memento.count, memento.colorId));
    stateChanged.Raise();
}

bool IsSpecialLevel(const ILevelModel& level) {
    // A single column with another capacity is enough.
    return std::ranges::any_of(level.Columns(),
                               [](const auto& column) { return column->MaxItemsCount() != ordinaryCapacity; });
}

bool HasClothMechanic(const ILevelModel& level) {
    return std::ranges::any_of(level.Columns(),
                               [](const auto& column) { return column->LockByColor() != noColorLock; });
}

bool HasIceMechanic(const ILevelModel& level) {
    return std::ranges::any_of(level.Columns(), &ColumnModelBase::IsReceiveOnly);
}

bool HasBushMechanic(const ILevelModel& level) {
    return std::ranges::any_of(level.Columns(), &ColumnModelBase::IsLockedByNeighbors);
}

}  // namespace PL
