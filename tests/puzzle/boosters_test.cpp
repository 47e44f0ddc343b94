/*
 * Tests the three booster services, undo, the extra column and the move budget, on real level
 * controllers with fake ads and views. The boards belong to the levels and the counts of boosters
 * to the preferences, and many tests check that both change together. Signals write words into one
 * log, and log.Take() returns and clears them, so an expected string gives both the events and
 * their order. An ad answers at once when ads.result is set, and otherwise waits for ads.Answer.
 */
#include "api/analytics/game_analytics.h"
#include "puzzle/boosters_installer.h"
#include "puzzle/levels_fixture.h"
#include "support/fake_ads_presenter.h"
#include "support/fake_device_services.h"

namespace PL {
namespace {

/// Notes the reports of the extra column.
class NotingAnalytics final : public IGameAnalytics {
public:
    explicit NotingAnalytics(EventLog& log) : log(log) {}

    void TrackExtraStandUse(int part, int most) override { log.Note(fmt::format("use{}/{}", part, most)); }

    void IncrementMovesCount() override {}
    void TrackLevelStart(bool) override {}
    void TrackLevelRestart() override {}
    void TrackLevelFinish() override {}
    void TrackRestartUse() override {}
    void TrackButtonUse(AnalyticsButton) override {}
    void TrackHintUse(std::string_view) override {}

private:
    EventLog& log;
};

class BoostersTest : public LevelsFixture {
protected:
    BoostersTest() {
        remote.Set(Keys::undoInitialCount, 10);
        remote.Set(Keys::undoSteps, 5);
        Start();
        boosters.emplace(BoostersInstaller::Services{scheduler, Levels(), game->limitMovesLevels, preferences, remote,
                                                     ads, views.kit, analytics, signals});
        LoadAt(3);
        // Connected after the level is loaded, so the events of loading do not show up in the
        // first Take.
        log.Watch(Undo().undoUsed, "used");
        log.Watch(Undo().undoUsedOnLevelStart, "free");
        log.Watch(Undo().undoStateChanged, "undos");
        log.Watch(Extra().addItemToExtraColumn, "opened");
        log.Watch(Extra().extraColumnStateChanged, "extras");
    }

    IUndoService& Undo() { return boosters->undo; }
    IExtraColumnService& Extra() { return boosters->extraColumn; }
    ILimitMovesService& Budget() { return boosters->limitMoves; }

    void StartRun(int moves) {
        SwitchTo(GameType::LimitMoves);
        game->limitMovesLevels.Setup(1, 0);
        Load();
        Budget().Setup(moves, moves);
        // Notes whether the level counts as completed at the very moment when the budget ends,
        // which tells a win on the last move from a loss.
        movesEnded = Budget().movesEnded.Connect([this] { log.Note(Level().IsCompleted() ? "won" : "lost"); });
        // Drops what switching, loading and setting up have logged.
        log.Take();
    }

    FakeAdsPresenter ads;
    FakeViews views;
    NotingAnalytics analytics{log};
    // Declared after the fakes that it is given, so it is destroyed before them. Being optional,
    // it can also be destroyed in the middle of a test, with an ad still open.
    std::optional<BoostersInstaller> boosters;
    Connection movesEnded;
};

TEST_F(BoostersTest, AnUndoCostsOneOnlyIfThereIsAMoveToTakeBack) {
    EXPECT_FALSE(Undo().IsUndoAvailable());
    EXPECT_EQ(Undo().UndoLeft(), 10);
    // With no move in the history this must neither cost an undo nor raise a signal.
    Undo().Undo();
    EXPECT_EQ(log.Take(), "");

    MakeFirstMove();
    // Selects a column without moving anything. The undo has to clear that selection too, as well
    // as take back the move.
    TouchColumns(Level(), {1});
    Undo().Undo();
    EXPECT_EQ(log.Take(), "used undos");
    EXPECT_EQ(Sketch(Level()), "AAB BBA A B - -");
    EXPECT_EQ(Level().SelectedColumn(), nullptr);
    EXPECT_EQ(preferences.UndoLeftCount(), 9);
}

TEST_F(BoostersTest, WithoutUndosAnAdRefillsTheCountAndUndoesNothing) {
    preferences.SetUndoLeftCount(0);
    MakeFirstMove();
    ads.result = AdCallbackResult::Dismissed();
    Undo().Undo();
    EXPECT_EQ(Undo().UndoLeft(), 0);

    // From here the ad stays open until Answer, which leaves time to change the count in between.
    ads.result.reset();
    Undo().Undo();
    Undo().AddAvailableCount(2);
    ads.Answer(AdCallbackResult::Completed());
    // The reward brings the count to 5 and is not added to the 2 received meanwhile, which would
    // give 7.
    EXPECT_EQ(Undo().UndoLeft(), 5);
    EXPECT_EQ(log.Take(), "undos undos undos");
    EXPECT_EQ(ads.rewarded, (std::vector<std::string>{"undo_add", "undo_add"}));
    EXPECT_TRUE(Level().History().CanUndo());
}

TEST_F(BoostersTest, ALevelRestoredAsWonGetsItsLastMoveBackForFree) {
    Win();
    Load();
    log.Take();
    // Takes back the winning move without touching the count, so the player can make it again:
    // column 4 onto column 1 completes the level.
    Undo().MakeUndoOnLevelStart();
    EXPECT_EQ(log.Take(), "free");
    EXPECT_EQ(Undo().UndoLeft(), 10);
    TouchColumns(Level(), {4, 1});
    EXPECT_TRUE(Level().IsCompleted());
}

// The store is a file here, and a second store reads it back at the moments when a kill could strike: after the
// board of a booster has changed and before its count has.
TEST_F(BoostersTest, AKillAtAnyInstantFindsTheBoardTheHistoryAndTheCountsAgreeing) {
    const TempFolder disk;
    PreferenceStore fileStore(disk / "prefs.db");
    PlayerPrefsPersistence filePersistence(fileStore, clock);
    Preferences filePreferences(filePersistence, clock, "1.0");
    LevelsInstaller fileGame(levelSettings, ServicesOn(filePersistence, filePreferences));
    BoostersInstaller fileBoosters({scheduler, fileGame.facade, fileGame.limitMovesLevels, filePreferences, remote, ads,
                                    views.kit, analytics, signals});
    fileGame.facade.LoadLevelWithIndex(3);
    ILevelModel& level = *fileGame.facade.CurrentLevel();
    fileBoosters.undo.UndoLeft();
    filePreferences.SetExtraItemsCount(2);
    // Two moves: B from column 0 to the empty column 4, then A from column 1 to column 0.
    TouchColumns(level, {0, 4, 1, 0});

    std::vector<std::string> seen;
    const auto look = [&] {
        // Opens the file anew each time, so it sees what has reached the disk and not what the
        // running game holds in memory.
        const PreferenceStore onDisk(disk / "prefs.db");
        const auto saved = FromJson<LevelState>(onDisk.GetString("game_saved_state").value_or("{}"));
        // The extra column is the last one, and its capacity is the number of slots opened so far.
        const int slots = saved.columns ? saved.columns->back().maxItemsCount : 0;
        seen.push_back(fmt::format("{} moves {} slots, {} undos {} extras", saved.undoHistory.size(), slots,
                                   onDisk.GetInt("game_undo_left_count"), onDisk.GetInt("game_extra_items_count")));
    };
    const Connection boardChanged = level.stateChanged.Connect(look);
    const Connection slotOpened = fileBoosters.extraColumn.addItemToExtraColumn.Connect(look);

    look();
    fileBoosters.undo.Undo();
    look();
    fileBoosters.extraColumn.AddItem();
    look();
    // The looks taken from inside a booster still find the old board with the old counts, and
    // those after the call find both changed. No entry pairs a new board with an old count or the
    // other way round, so the two must reach the disk in one write.
    EXPECT_EQ(Join(seen, "; "),
              "2 moves 0 slots, 10 undos 2 extras; 2 moves 0 slots, 10 undos 2 extras; "
              "1 moves 0 slots, 9 undos 2 extras; 1 moves 0 slots, 9 undos 2 extras; "
              "1 moves 0 slots, 9 undos 2 extras; 1 moves 1 slots, 9 undos 1 extras");
}

TEST_F(BoostersTest, GiftsAddUpTo99) {
    signals.debugUndoAdd.Raise();
    signals.debugExtraFlaskAdd.Raise();
    EXPECT_EQ(Undo().UndoLeft(), 11);
    EXPECT_EQ(Extra().ExtraItemsLeft(), 3);
    // The sum has to be capped without overflowing: 11 plus the largest int must give 99. The
    // extra slots come to 3 + 97 = 100 and are cut to 99 as well.
    Undo().AddAvailableCount(std::numeric_limits<int>::max());
    Extra().AddAvailableCount(97);
    EXPECT_EQ(Undo().UndoLeft(), 99);
    EXPECT_EQ(Extra().ExtraItemsLeft(), 99);
}

TEST_F(BoostersTest, AStoredUseOpensOneSlot) {
    signals.tryUseExtraColumn.Raise();
    EXPECT_EQ(log.Take(), "use1/4 opened extras");
    EXPECT_EQ(Join(views.sound.Take(), " "), "SystemTap ExtraItemAdded");
    EXPECT_EQ(Join(views.feedback.Take(), " "), "LightImpact LightImpact");
    // One of the two stored slots is spent, so no ad is shown.
    EXPECT_EQ(Extra().ExtraItemsLeft(), 1);
    EXPECT_EQ(Extra().ExtraItemsCount(), 1);
    EXPECT_TRUE(ads.rewarded.empty());
    EXPECT_TRUE(Extra().IsExtraItemsAvailable());

    LoadAt(0);
    EXPECT_EQ(log.Take(), "extras");
    EXPECT_FALSE(Extra().IsExtraItemsAvailable());
}

TEST_F(BoostersTest, AWatchedAdOpensASlotOfWhicheverLevelIsThenBeingPlayed) {
    preferences.SetExtraItemsCount(0);
    ads.result = AdCallbackResult::NotReady();
    Extra().AddItem();
    // The use is reported even though the ad was not ready, but no slot opens.
    EXPECT_EQ(log.Take(), "use1/4 extras");

    ads.result.reset();
    Extra().AddItem();
    // Replaces the level while the ad is still open. The slot must go to the new level and not to
    // the one that was on the board when the ad began.
    Levels().ReloadLevel();
    ads.Answer(AdCallbackResult::Completed());
    EXPECT_EQ(Extra().ExtraItemsCount(), 1);
    // The reward opens the slot directly and does not pass through the stored count.
    EXPECT_EQ(Extra().ExtraItemsLeft(), 0);
    EXPECT_EQ(ads.rewarded.back(), "extra_stand_add");

    Extra().AddItem();
    // The answer arrives after the services are gone. It must do nothing, so the level keeps its
    // single slot.
    boosters.reset();
    ads.Answer(AdCallbackResult::Completed());
    EXPECT_EQ(Level().ExtraItemsCount(), 1);
}

TEST_F(BoostersTest, TheBudgetEndsAfterTheCompletionCheck) {
    // Winning takes five moves, so the last one uses up the budget and completes the level at
    // once. The log reads "won" only if completion is settled before the budget reports its end.
    StartRun(5);
    Win();
    EXPECT_EQ(log.Take(), "won");
    EXPECT_TRUE(Budget().IsMovesEnded());
}

TEST_F(BoostersTest, OnlyMovesCostAndOnlyPaidUndosGiveBack) {
    // Outside a limited run a move costs nothing, or this would read -1.
    MakeFirstMove();
    EXPECT_EQ(Budget().LeftMoves(), 0);

    StartRun(1);
    MakeFirstMove();
    EXPECT_EQ(log.Take(), "lost");
    // A cannot go onto B, so these touches move nothing and cost nothing.
    TouchColumns(Level(), {0, 3});
    EXPECT_EQ(log.Take(), "");
    TouchColumns(Level(), {1, 0});
    EXPECT_EQ(log.Take(), "lost");
    // Play may go on after the budget is spent: the next move reports the end again and takes the
    // count from 0 to -1.
    EXPECT_EQ(Budget().LeftMoves(), -1);

    // The free undo leaves the budget at -1 and the paid one raises it to 0. Had both given a move
    // back, the result would be 1.
    Undo().MakeUndoOnLevelStart();
    Undo().AddAvailableCount(1);
    Undo().Undo();
    EXPECT_EQ(Budget().LeftMoves(), 0);
    EXPECT_EQ(Budget().MaxMoves(), 1);
}

}  // namespace
}  // namespace PL
