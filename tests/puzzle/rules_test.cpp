/*
 * Plays small boards written as sketches and compares the board or the events that follow. In a
 * sketch each word is a column with its top ring last, a lower case letter is a hidden ring and
 * "-" is an empty column. "#" and a colour mean cloth that the colour lifts, "*" is ice and "%" is
 * a bush. `Load` builds a level and connects its signals to the log, and `Tap` touches columns and
 * returns the notes that this caused. Calling `Load` again replaces the level.
 */
#include <gtest/gtest.h>

#include "puzzle/event_log.h"
#include "support/boards.h"

namespace PL {
namespace {

class RulesTest : public testing::Test {
protected:
    void Load(LevelState state, bool extraColumns = false) {
        // This is read before the state is moved into the model, which would leave nothing to
        // measure.
        const int capacity = state.initialData.LargestCapacity();
        level = std::make_shared<LevelModel>(std::move(state), extraColumns, capacity);
        log.Watch(level->columnSelected, "selected");
        log.Watch(level->columnDeselected, "deselected");
        log.Watch(level->itemsMoved, "moved");
        log.Watch(level->columnSolved, "solved");
        log.Watch(level->extraColumnAdded, "extra");
        log.Watch(level->levelCompleted, "completed");
        // Just the columns that exist now are watched. An extra column that opens later shows up
        // as "extra" but its own events are not noted.
        for (const auto& column : level->Columns()) {
            WatchColumn(*column, std::to_string(column->Index()));
        }
    }

    void Load(std::string_view sketch) { Load({SketchLevel(sketch)}); }

    void WatchColumn(const ColumnModelBase& column, const std::string& name) {
        log.Watch(column.columnSelected, name + ".up");
        log.Watch(column.columnDeselected, name + ".down");
        log.Watch(column.columnTouchBlocked, name + ".blocked");
        log.Watch(column.itemRemoved, name + ".removed");
        log.Watch(column.itemsMoved, name + ".arrived");
        log.Watch(column.columnSolved, name + ".solved");
        log.Watch(column.columnUpdated, name + ".updated");
        log.Watch(column.columnSizeUpdated, name + ".grew");
        log.Watch(column.columnOverlayEnabledChanged, name + ".cloth");
        log.Watch(column.columnLockedByNeighborsChanged, name + ".bush");
        // This signal carries values, so it needs a handler of its own to note the position. The
        // name is captured by copy, as the handler outlives this call.
        connections += column.itemAdded.Connect(
            [this, name](Item, int position) { log.Note(name + ".added" + std::to_string(position)); });
    }

    /// The events that these taps raise.
    std::string Tap(std::initializer_list<int> columns) {
        // Notes left from loading or earlier steps are dropped, so the result belongs to these
        // taps alone.
        log.Take();
        TouchColumns(*level, columns);
        return log.Take();
    }

    std::shared_ptr<LevelModel> level;
    EventLog log;
    Connections connections;
};

TEST_F(RulesTest, AMoveTakesAsMuchOfTheTopRunAsTheTargetAccepts) {
    // Columns hold 4 rings. "BAAA BA" has room for two of the three A, so one stays. "cbAA CBA"
    // has room for one, and b stays hidden under the other A. When a run leaves completely, the
    // whole hidden run of one colour below turns up, as in "abbC". An iced column takes rings but
    // gives none, and "abb -" spends its tap on turning up the top run.
    const std::pair<const char*, const char*> cases[] = {
        {"BAAA A", "B AAAA"},       {"BAAA BA", "BA BAAA"},   {"BAA -", "B AA"},   {"AB A", "AB A"},
        {"A BAAA", "A BAAA"},       {"BA A*", "B AA*"},       {"A* A", "A* A"},    {"A A%", "A A%"},
        {"A#B A", "A#B A"},         {"AAAA -", "AAAA -"},     {"abbC -", "aBB C"}, {"baaA -", "bAA A"},
        {"baAA BBBA", "baAA BBBA"}, {"cbAA CBA", "cbA CBAA"}, {"abb -", "aBB -"},
    };
    for (auto [before, after] : cases) {
        Load(before);
        Tap({0, 1});
        EXPECT_EQ(Sketch(*level), after) << before;
    }
}

TEST_F(RulesTest, TheWinningMoveRaisesItsEventsInOrder) {
    // The move fills column 1 with A. That lifts the cloth from column 3, whose four B are then
    // solved too, so a single move solves 8 rings and wins.
    Load("AA AA - BBBB#A");
    EXPECT_EQ(Tap({0}), "0.up selected");
    // The number after "added" counts the rings of this move and not slots, since column 1 already
    // held two.
    EXPECT_EQ(Tap({1}),
              "0.removed 0.removed 1.added0 1.added1 1.arrived 1.solved moved 0.bush 1.bush 2.bush 3.cloth solved "
              "completed");
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_EQ(level->SolvedItemsCount(), 8);
    EXPECT_EQ(level->NonEmptyColumnCount(), 2);

    // Winning again after an undo must not raise `levelCompleted` a second time.
    level->History().Undo();
    EXPECT_EQ(Tap({0, 1}).find("completed"), std::string::npos);
}

// An empty, a solved and a clothed column ignore the tap silently, while ice and bush answer that
// they are blocked. A target that refuses the ring clears the selection, but a blocked one keeps
// it, so column 0 is still up at the end.
TEST_F(RulesTest, TapsThatMoveNothing) {
    Load("AB A - CCCC B* B% B#C");
    EXPECT_EQ(Tap({2, 3, 6}), "");
    EXPECT_EQ(Tap({4, 5}), "4.blocked 5.blocked");
    EXPECT_EQ(Tap({0, 0}), "0.up selected 0.down deselected");
    EXPECT_EQ(Tap({0, 1}), "0.up selected 0.down");
    EXPECT_EQ(level->SelectedColumn(), nullptr);
    EXPECT_EQ(Tap({0, 5, 6}), "0.up selected 5.blocked");
    EXPECT_EQ(level->SelectedColumn(), level->Columns()[0].get());
    EXPECT_FALSE(level->History().CanUndo());
}

TEST_F(RulesTest, SolvingOpensItsColourEverywhereAndItsNeighboursByIndex) {
    // Solving A in column 3 lifts the cloth for A from column 0, however far away it is, and the
    // bushes next to it in 2 and 4. The bush in column 1 and the cloth for B in column 6 stay.
    Load("B#A B% B% AAA B% A B#B");
    Tap({5, 3});
    EXPECT_EQ(Sketch(*level), "B B% B AAAA B - B#B");
    EXPECT_TRUE(HasBushMechanic(*level));
}

TEST_F(RulesTest, UndoBringsBackTheRingsAndNothingElse) {
    Load("cbA AAA B% B#A");
    Tap({0, 1});
    level->History().Undo();
    EXPECT_EQ(log.Take(), "1.removed 1.updated 0.added0 0.arrived 0.updated");
    // The ring returns, but b stays turned up, and the bush and the cloth stay open.
    EXPECT_EQ(Sketch(*level), "cBA AAA B B");
    EXPECT_FALSE(HasClothMechanic(*level) || HasBushMechanic(*level) || level->History().CanUndo());
    level->History().Undo();
    // The undo also took back that column 1 was solved, so the same move solves it again.
    EXPECT_NE(Tap({0, 1}).find("1.solved"), std::string::npos);

    // A cleared history plays nothing back.
    level->History().Clear();
    EXPECT_FALSE(level->History().CanUndo());
    level->History().Undo();
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(Sketch(*level), "cB AAAA B B");
}

TEST_F(RulesTest, WhatCountsAsSolved) {
    LevelData twoColumnsOfOneColor = SketchLevel("AAAA AAA A");
    Load({twoColumnsOfOneColor});
    // A full column isn't solved while rings of its colour lie in other columns. Under
    // `FullColumn` being full of one colour is enough, so two columns of A can both count.
    EXPECT_FALSE(level->Columns()[0]->IsSolved());

    twoColumnsOfOneColor.columnSolveMethod = ColumnSolveMethod::FullColumn;
    Load({twoColumnsOfOneColor});
    Tap({2, 1});
    EXPECT_TRUE(level->IsCompleted());

    Load("aAA A");
    Tap({1, 0});
    // The column is full of A, but its bottom ring is still hidden, which keeps it unsolved.
    EXPECT_EQ(Sketch(*level), "aAAA -");
    EXPECT_FALSE(level->IsAllColumnsSolved());
}

TEST_F(RulesTest, AHiddenTopRingCountsAsAMoveButIsNotRecordedAndGoesBackDown) {
    Load("ab -");
    // The first B is turned up in place: `itemsMoved` is raised though no ring changes column, and
    // there is nothing to undo.
    EXPECT_EQ(Tap({0, 1}), "0.up selected 0.updated 1.updated moved 0.down");
    EXPECT_FALSE(level->History().CanUndo());
    EXPECT_EQ(level->SelectedColumn(), nullptr);
}

TEST_F(RulesTest, AQuestionColumnWithoutAListHidesAllButItsTopAndLeavesTheDefinitionAlone) {
    LevelData data = SketchLevel("ABC abC -");
    // Column 2 is empty and has no list either, so hiding all but the top must cope with having no
    // top.
    data.columns[0].hiddenItemIndexes = data.columns[2].hiddenItemIndexes = std::nullopt;
    Load({data});
    EXPECT_EQ(Sketch(*level), "abC abC -");
    Tap({0, 2, 1, 2});
    EXPECT_EQ(level->State().initialData, data);
}

TEST_F(RulesTest, ExtraColumnsOpenSlotBySlot) {
    LevelData data = SketchLevel("BAAA");
    data.maxExtraColumnsCount = 2;
    data.movesLimitCount = 30;
    Load({data}, true);
    EXPECT_EQ(level->MaxExtraColumnsCount(), 2);
    EXPECT_EQ(level->MaxColumnCount(), 3);
    EXPECT_EQ(level->MovesLimitCount(), 30);
    Tap({0, 1});
    // The first extra column is there from the start but has no slots yet, so it takes nothing.
    EXPECT_EQ(Sketch(*level), "BAAA -");

    level->AddItem();
    // Two extra columns of 4 make 8 slots, and one is open now.
    EXPECT_EQ(level->ExtraItemsAvailable(), 7);
    Tap({0, 1});
    EXPECT_EQ(Sketch(*level), "BAA A");

    for (int i = 0; i < 3; ++i) {
        level->AddItem();
    }
    // Slots two to four complete the first extra column, and the second then appears with none
    // open.
    EXPECT_EQ(log.Take(), "1.grew 1.grew 1.grew extra");
    EXPECT_EQ(level->ExtraItemsCount(), 0);
    // Only 4 slots are left, so two of these six calls must do nothing.
    for (int i = 0; i < 6; ++i) {
        level->AddItem();
    }
    EXPECT_EQ(level->Columns().size(), 3U);
    EXPECT_EQ(level->ExtraItemsAvailable(), 0);

    Load({data}, false);
    level->AddItem();
    EXPECT_EQ(Sketch(*level), "BAAA");
    EXPECT_EQ(level->ExtraItemsAvailable(), 0);
}

TEST_F(RulesTest, ASavedStateResumesExactly) {
    Load({SketchLevel("cbA AAA B% cB#C")}, true);
    level->AddItem();
    level->AddItem();
    // The first move solves A and clears the bush. The second puts B into the extra column, which
    // has 2 of its 4 slots open.
    Tap({0, 1, 0, 4});
    const LevelState saved = level->State();

    Load(saved, true);
    EXPECT_EQ(level->State(), saved);
    EXPECT_EQ(level->Columns()[4]->Kind(), ColumnKind::Extra);
    EXPECT_EQ(level->ExtraItemsAvailable(), 2);
    // The undo works on the reloaded level, so the saved state has to include the history.
    level->History().Undo();
    EXPECT_EQ(Sketch(*level), "CB AAAA B cB#C -");
}

TEST_F(RulesTest, MechanicsAreReadFromTheBoard) {
    Load("A#A B");
    EXPECT_TRUE(HasClothMechanic(*level));
    EXPECT_FALSE(HasIceMechanic(*level) || HasBushMechanic(*level) || IsSpecialLevel(*level));
    EXPECT_TRUE(IsSpecialLevel(LevelModel({SketchLevel("A B")}, true, 6)));
}

TEST_F(RulesTest, ALevelSurvivesBeingReplacedInItsOwnTapAndItsColumnsOutliveIt) {
    Load("A AAA");
    // The list is copied, so the columns are still held here once the level is gone.
    const auto columns = level->Columns();
    // This drops the fixture's pointer in the middle of a move. The level must stay alive until
    // its remaining events are out, or "completed" would be missing.
    connections += level->itemsMoved.Connect([this] { level.reset(); });
    columns[0]->Touch();
    columns[1]->Touch();
    EXPECT_TRUE(log.Take().ends_with("completed"));

    EXPECT_TRUE(columns[1]->IsSolved());
    columns[1]->Touch();
    EXPECT_EQ(log.Take(), "");
    // A column built without a level doesn't count as solved even when it is full of one colour.
    EXPECT_FALSE(DefaultColumnModel(SketchLevel("AAAA").columns[0], nullptr, 0).IsSolved());
}

}  // namespace
}  // namespace PL
