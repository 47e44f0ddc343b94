#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/rating_quest/stars_steps_config.h"
#include "base/event.h"
#include "puzzle/rules/column_model.h"
#include "puzzle/rules/level_data.h"

namespace PL {

/// The moves made so far. It only keeps them: the level plays a move back when `restoreAction` hands it over.
class LevelHistory {
public:
    explicit LevelHistory(std::vector<LevelMemento> state = {}) : mementos(std::move(state)) {}

    Event<LevelMemento> restoreAction;

    /// Oldest first.
    const std::vector<LevelMemento>& State() const { return mementos; }
    bool CanUndo() const { return !mementos.empty(); }

    void Register(const LevelMemento& memento) { mementos.push_back(memento); }
    void Undo();
    void Clear() { mementos.clear(); }

private:
    std::vector<LevelMemento> mementos;
};

/// The level being played, as its columns, its views and the services see it. Events are raised after the state has
/// changed; an undo raises only the events of its two columns.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;

    Event<> levelCompleted;
    Event<ColumnModelBase&> columnSelected;
    /// Only when the selected column is tapped again, not when a target refuses its rings.
    Event<ColumnModelBase&> columnDeselected;
    /// Carries the source, the target and the number of rings, which is 0 if the source's top ring was hidden.
    Event<ColumnModelBase&, ColumnModelBase&, int> itemsMoved;
    Event<ColumnModelBase&> columnSolved;
    Event<ColumnModelBase&> extraColumnAdded;
    /// The last event of a tap on a second column: the move, if any, and the completion check are over.
    Event<> tapHandled;
    /// What `State` returns has changed: a move and its history, an undo or an opened slot are complete.
    Event<> stateChanged;

    /// Star limits that came with a remote level, or null.
    std::shared_ptr<const ILeaderboardStarsStepsConfig> customStarsStepsConfig;

    virtual LevelHistory& History() = 0;
    /// In index order, extra columns last. The list grows during play.
    virtual const std::vector<std::shared_ptr<ColumnModelBase>>& Columns() const = 0;
    virtual const std::string& Id() const = 0;
    /// Counts the extra columns that may still appear.
    virtual int MaxColumnCount() const = 0;
    virtual int InitialColumnCount() const = 0;
    virtual int NonEmptyColumnCount() const = 0;
    /// The slots that the booster can still open.
    virtual int ExtraItemsAvailable() const = 0;
    /// The open slots of the last extra column.
    virtual int ExtraItemsCount() const = 0;
    virtual int ExtraMaxItemsCount() const = 0;
    /// Set by the winning tap and never cleared; a level restored in its won state has only `IsAllColumnsSolved`.
    virtual bool IsCompleted() const = 0;
    virtual bool IsAllColumnsSolved() const = 0;
    virtual int SolvedItemsCount() const = 0;
    virtual LevelState State() const = 0;
    virtual LevelDisplayType DisplayType() const = 0;
    virtual int LayoutType() const = 0;
    virtual ColumnSolveMethod SolveMethod() const = 0;
    /// Null when nothing is selected.
    virtual ColumnModelBase* SelectedColumn() const = 0;
    virtual int GetTotalItemsCount(int colorId) const = 0;

    /// Selects, deselects or moves. Taps go through `ColumnModelBase::Touch`, which checks the locks first.
    virtual void Select(ColumnModelBase& column) = 0;
    virtual void Deselect() = 0;
    /// Opens one slot of the extra column.
    virtual void AddItem() = 0;
};

/// Builds the columns of a new or saved level, turns taps into moves, and decides when the level is won.
class LevelModel final : public ILevelModel, public std::enable_shared_from_this<LevelModel> {
public:
    LevelModel(LevelState state, bool extraColumnAvailable, int extraColumnMaxItemsCount);
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;
    ~LevelModel() override;

    LevelHistory& History() override { return history; }
    const std::vector<std::shared_ptr<ColumnModelBase>>& Columns() const override { return columns; }
    const std::string& Id() const override { return data.hash; }
    int MaxColumnCount() const override;
    int InitialColumnCount() const override { return static_cast<int>(data.columns.size()); }
    int NonEmptyColumnCount() const override;
    int ExtraItemsAvailable() const override;
    int ExtraItemsCount() const override;
    int ExtraMaxItemsCount() const override { return extraMaxItemsCount; }
    bool IsCompleted() const override { return isCompleted; }
    bool IsAllColumnsSolved() const override;
    int SolvedItemsCount() const override;
    LevelState State() const override;
    LevelDisplayType DisplayType() const override { return data.levelDisplayType; }
    int LayoutType() const override { return data.layoutType; }
    ColumnSolveMethod SolveMethod() const override { return data.columnSolveMethod; }
    ColumnModelBase* SelectedColumn() const override { return selected; }
    int GetTotalItemsCount(int colorId) const override;
    int MovesLimitCount() const { return data.movesLimitCount; }
    int MaxExtraColumnsCount() const { return data.maxExtraColumnsCount; }

    void Select(ColumnModelBase& column) override;
    void Deselect() override;
    void AddItem() override;

private:
    int ExtraColumnCount() const { return static_cast<int>(columns.size()) - InitialColumnCount(); }
    void AppendColumn(const Column& record);
    void CreateExtraColumn();
    void MoveItems(ColumnModelBase& source, ColumnModelBase& target);
    void CheckIfSolved();
    void Restore(const LevelMemento& memento);

    LevelData data;
    LevelHistory history;
    bool extraColumnAvailable;
    int extraMaxItemsCount;
    std::vector<std::shared_ptr<ColumnModelBase>> columns;
    std::map<int, int> itemsCountByColor;
    ColumnModelBase* selected = nullptr;
    bool isCompleted = false;
    Connection restoreRequested;
};

/// These read the board as it is now: a lock that has opened no longer counts.
bool IsSpecialLevel(const ILevelModel& level);
bool HasClothMechanic(const ILevelModel& level);
bool HasIceMechanic(const ILevelModel& level);
bool HasBushMechanic(const ILevelModel& level);

}  // namespace PL
