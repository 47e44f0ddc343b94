#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "puzzle/rules/level_data.h"

namespace PL {

class ILevelModel;

enum class ColumnKind { Default = 1, Extra = 2 };

/// The rings of one column and every rule that concerns a single column: which taps it answers, what it accepts, when
/// it is solved and how its locks open. Events are raised after the state has changed.
///
/// A view may keep its column (`shared_from_this`) after the level has gone: the column then stays as it was and
/// ignores taps. A column made without a level, as for a preview, is never solved.
class ColumnModelBase : public std::enable_shared_from_this<ColumnModelBase> {
public:
    ColumnModelBase(const ColumnModelBase&) = delete;
    ColumnModelBase& operator=(const ColumnModelBase&) = delete;
    virtual ~ColumnModelBase() = default;

    Event<> columnSelected;
    Event<> columnDeselected;
    Event<> columnSolved;
    /// Question columns only: the hidden rings may have changed.
    Event<> columnUpdated;
    Event<> columnSizeUpdated;
    /// The colour lock has opened.
    Event<> columnOverlayEnabledChanged;
    /// This column or one beside it was solved, whether or not this one was locked.
    Event<> columnLockedByNeighborsChanged;
    Event<> columnTouchBlocked;
    /// Carries the ring and its position within this arrival.
    Event<Item, int> itemAdded;
    Event<> itemRemoved;
    /// Once after the last ring of an arrival.
    Event<> itemsMoved;

    /// Bottom first.
    const std::vector<Item>& Items() const { return items; }
    int ItemCount() const { return static_cast<int>(items.size()); }
    int MaxItemsCount() const { return maxItemsCount; }
    /// Less than `MaxItemsCount` only for an extra column that isn't fully open.
    int AvailableItemsCount() const { return availableItemsCount; }
    int LockByColor() const { return lockByColor; }
    int Index() const { return index; }
    ColumnKind Kind() const { return kind; }
    bool IsEmpty() const { return items.empty(); }
    bool IsReceiveOnly() const { return receiveOnly; }
    bool IsLockedByNeighbors() const { return isLockedByNeighbors; }
    int SolvedColorId() const { return items.empty() ? 0 : items.front().colorId; }
    std::optional<Item> GetLastItem() const;
    virtual bool IsSolved() const;
    bool IsSolvedOrEmpty() const { return IsEmpty() || IsSolved(); }
    virtual Column State() const;

    /// How many rings of that colour would fit now.
    int AcceptItemCount(std::optional<Item> item) const;
    bool CanMoveItems(const ColumnModelBase& target) const;

    /// The player's tap.
    void Touch();
    void Select();
    void Deselect();
    void IncreaseAvailableItemsCount();
    /// Returns the number of rings that moved.
    int MoveItems(ColumnModelBase& target);
    virtual std::vector<Item> RemoveLastItems(int maxCount, int colorId);
    virtual void Add(const std::vector<Item>& arriving);
    void DetachFromLevel();

protected:
    ColumnModelBase(const Column& column, ILevelModel* level, int index, int maxItemsCount, ColumnKind kind);

    std::vector<Item> TakeFromTop(int maxCount, int colorId);
    void RememberSolved() { wasSolved = IsSolved(); }

private:
    void OpenLocks(const ColumnModelBase& solved);

    std::vector<Item> items;
    ILevelModel* level;
    int index;
    int maxItemsCount;
    int availableItemsCount;
    int lockByColor;
    ColumnKind kind;
    bool receiveOnly;
    bool isLockedByNeighbors;
    bool wasSolved = false;
    Connection levelColumnSolved;
};

/// A column whose rings are all in plain sight.
class DefaultColumnModel final : public ColumnModelBase {
public:
    DefaultColumnModel(const Column& column, ILevelModel* level, int index);
};

/// The column that the booster opens slot by slot. The record's capacity is the part opened so far.
class ExtraColumnModel final : public ColumnModelBase {
public:
    ExtraColumnModel(const Column& column, ILevelModel* level, int index, int maxItemsCount);
};

/// A column whose lower rings stay hidden until they come to the top. A hidden ring never moves.
class QuestionColumnModel final : public ColumnModelBase {
public:
    QuestionColumnModel(const Column& column, ILevelModel* level, int index);

    /// Ascending; 0 is the bottom ring.
    const std::vector<int>& HiddenItemIndexes() const { return hiddenItemIndexes; }
    bool IsHidden(int itemIndex) const;

    bool IsSolved() const override;
    Column State() const override;
    std::vector<Item> RemoveLastItems(int maxCount, int colorId) override;
    void Add(const std::vector<Item>& arriving) override;

private:
    void UncoverTopRun();

    std::vector<int> hiddenItemIndexes;
};

/// Chooses the kind of model for a column.
struct ColumnModelFactory {
    static std::shared_ptr<ColumnModelBase> Create(LevelDisplayType displayType, const Column& column,
                                                   ILevelModel* level, int index);
    /// Extra columns hide nothing, even on question levels.
    static std::shared_ptr<ColumnModelBase> CreateExtra(const Column& column, ILevelModel* level, int index,
                                                        int maxItemsCount);
};

}  // namespace PL
