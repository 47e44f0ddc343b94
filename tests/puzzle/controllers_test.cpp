/*
 * Tests how the level controllers choose, save, restore and finish levels for the various game
 * types. The facade forwards to the controller of the current type, each type keeps its own place
 * and saved board, and one persistence lies under them. Start() builds the game again over that
 * persistence, as after a kill, so what a test finds afterwards must have been stored. LoadAt
 * counts places from 0, while Position, the indexes of remote levels and overrides and LevelIndex
 * count from 1.
 */
#include "puzzle/levels_fixture.h"
#include "support/log_capture.h"
#include "support/on_disk.h"

namespace PL {
namespace {

// One word per column with the top ring last, and "-" for an empty column. The last word is the
// extra column.
constexpr std::string_view freshBoard = "AAB BBA A B - -";
// The first move takes the B on top of column 0 to the empty column 4.
constexpr std::string_view boardAfterFirstMove = "AA BBA A B B -";

class ControllersTest : public LevelsFixture {
protected:
    ControllersTest() {
        // Set before Start(), so the game is built with these values in place.
        remote.Set(Keys::questionModeStartShowing, 10);
        remote.Set(Keys::questionsModeFrequency, 5);
        remote.Set(Keys::specialModeConfig,
                   R"({"level_complete_reward":70,"initial_level_order":[3,3,4],"frequency_level_order":[3,4]})");
        Start();
    }

    // Called by the tests themselves, mostly after a first load, so that the log begins with the
    // events under test.
    void WatchFacade() {
        log.Watch(Levels().levelLoaded, "loaded");
        log.Watch(Levels().levelReloaded, "reloaded");
        log.Watch(Levels().levelCompleted, "completed");
        log.Watch(Levels().itemsMovedOnLevel, "moved");
    }

    std::string SavedText() const { return persistence.LoadString("game_saved_state", ""); }
};

TEST_F(ControllersTest, TheMainProgressionWeavesQuestionLevelsIn) {
    const std::pair<int, const char*> expected[] = {
        {0, "Tutorial 0"},   {2, "Tutorial 2"},  {3, "Standard 0"},  {8, "Standard 5"},
        {9, "Question 0"},   {10, "Standard 7"}, {14, "Question 1"}, {19, "Question "},
        {22, "Standard 19"}, {23, "Standard "},  {24, "Question "},  {5000, "Standard "},
    };
    // Question levels stand at positions 10, 15 and 20, which are the places 9, 14 and 19. They
    // replace a standard level and do not push it back: place 8 is Standard 5 and place 10 is
    // Standard 7, since the number is the place minus the 3 tutorial levels. An id that ends in a
    // space is matched by its pack alone, where the number is not fixed.
    for (const auto& [index, id] : expected) {
        EXPECT_TRUE(LoadAt(index).starts_with(id)) << index << ": " << Level().Id();
        EXPECT_EQ(Levels().IsTutorial(), index < 3);
        EXPECT_EQ(Level().ExtraItemsAvailable(), index < 2 ? 0 : 4);
    }

    remote.Set(Keys::questionModeStartShowing, 2);
    // A frequency of 0 must not upset the arithmetic. The tutorial also goes before the question
    // levels where the start lies inside it, so place 1 stays Tutorial 1.
    remote.Set(Keys::questionsModeFrequency, 0);
    EXPECT_EQ(LoadAt(1), "Tutorial 1");
    EXPECT_EQ(LoadAt(4), "Question 1");
}

TEST_F(ControllersTest, RemoteLevelsComeBeforeOverridesAndOverridesBeforeShippedOnes) {
    auto config = FromJson<OverrideLevelConfig>(R"({"id": "event", "gameType": "Default",
        "levelsIndexes": [{"position": 2, "pack": 1, "indexInPack": 3}]})");
    // The override names pack 1, the second asset, so the first one can stay empty.
    config.levelAssets = {{}, WriteAsset({}, "Pack", 4)};
    levelSettings.overrideConfigs = {config};
    Start();
    // The config is known to the game but not yet chosen by its id, so it changes nothing.
    EXPECT_EQ(LoadAt(1), "Tutorial 1");
    remote.Set(Keys::overrideLevelConfigId, "event");
    EXPECT_EQ(Load(), "Pack 3");
    // The config is for the Default type and must not answer for another type at the same
    // position.
    EXPECT_FALSE(game->overrideProvider.GetLevelByPosition(GameType::Special, 2));

    SetRemoteLevel(GameType::Default, 2);
    EXPECT_EQ(Load(), "remote");
    EXPECT_EQ(Level().customStarsStepsConfig->OneStarStepsAmount(), 8);
    EXPECT_EQ(Level().customStarsStepsConfig->ThreeStarsStepsAmount(), 3);
    EXPECT_EQ(LoadAt(2), "Tutorial 2");
    // The limits for the stars came with the remote level and must not stay on for the next one.
    EXPECT_FALSE(Level().customStarsStepsConfig);
}

TEST_F(ControllersTest, AWonLevelStaysSavedUntilItIsFinished) {
    LoadAt(4);
    WatchFacade();
    Win();
    EXPECT_EQ(log.Take(), "moved moved moved moved moved completed");

    // Restarts after the win but before FinishLevel. The solved board comes back without counting
    // as completed, so the win is not announced a second time by loading.
    Start();
    EXPECT_EQ(Load(), "Standard 1");
    EXPECT_TRUE(Level().IsAllColumnsSolved());
    EXPECT_FALSE(Level().IsCompleted());

    Levels().FinishLevel();
    EXPECT_EQ(context.completedLevelIndex, (LevelIndex{"Standard 1", 5}));
    EXPECT_EQ(context.completedGameType, GameType::Default);
    EXPECT_EQ(stats.TotalLevelsCompleted(), 5);
    EXPECT_EQ(SavedText(), "");
    // The place has moved on, while the position noted at loading stays at 5 until the next level
    // is loaded.
    EXPECT_EQ(Levels().Position(), 6);
    EXPECT_EQ(game->defaultLevels.PositionOnLevelLoaded(), 5);
    EXPECT_EQ(Load(), "Standard 2");
}

TEST_F(ControllersTest, ALevelInProgressIsSavedOnPauseAndQuitButNotOnAGuidedTutorialLevel) {
    LoadAt(1);
    MakeFirstMove();
    pauseChanged.Raise(true);
    quitting.Raise();
    // This tutorial level does not save its board, not even when the game is paused or quits.
    EXPECT_EQ(SavedText(), "");

    LoadAt(3);
    MakeFirstMove();
    // Removes what the move itself has saved, so the board found after the restart can only come
    // from the pause. The same is done below for quitting.
    Levels().ResetLevelState();
    pauseChanged.Raise(true);
    Start();
    Load();
    EXPECT_EQ(Sketch(Level()), boardAfterFirstMove);
    Levels().ResetLevelState();
    quitting.Raise();
    Start();
    Load();
    EXPECT_EQ(Sketch(Level()), boardAfterFirstMove);
}

// As the limited-moves run does when it starts over on its first step.
TEST_F(ControllersTest, ASwitchToTheTypeInPlayLeavesAClearedBoardCleared) {
    LoadAt(3);
    MakeFirstMove();
    Levels().ResetLevelState();
    // Leaving a type saves its board, so a switch to the same type must not count as leaving, or
    // the cleared board would be back.
    SwitchTo(GameType::Default);
    Load();
    EXPECT_EQ(Sketch(Level()), freshBoard);
}

// Two moves, an undo and a kill: the board starts afresh, and so does the count of undos.
TEST_F(ControllersTest, AGuidedTutorialLevelGivesBackTheUndosOfATryThatItDidNotKeep) {
    const auto undo = [this] {
        // The undo and its price go through one ChangeBoard, so they are stored as one change.
        Levels().ChangeBoard([this] {
            Level().History().Undo();
            preferences.SetUndoLeftCount(*preferences.UndoLeftCount() - 1);
        });
    };
    preferences.SetUndoLeftCount(5);
    LoadAt(1);
    MakeFirstMove();
    undo();
    ASSERT_EQ(preferences.UndoLeftCount(), 4);
    Start();
    Load();
    EXPECT_FALSE(Level().History().CanUndo());
    // The board was not kept, so the undo spent on it is returned: 5 - 1 + 1 = 5.
    EXPECT_EQ(preferences.UndoLeftCount(), 5);

    // Undos won for an ad meanwhile stay, on top of the one given back.
    MakeFirstMove();
    undo();
    // One undo is owed when the count is set to 9. What comes back is that one on top of the new
    // count, 10, and not the older count of 5.
    preferences.SetUndoLeftCount(9);
    Start();
    Load();
    EXPECT_EQ(preferences.UndoLeftCount(), 10);

    // What a daily run played in between spent on its own board is not the guided level's to give back.
    MakeFirstMove();
    undo();
    // The count goes from 10 to 9 on the guided level and to 8 on the daily one. Returning gives
    // back the guided level's own undo, which makes 9 and not 10.
    SwitchTo(GameType::ExtraHard);
    Load();
    MakeFirstMove();
    undo();
    ASSERT_EQ(preferences.UndoLeftCount(), 8);
    SwitchTo(GameType::Default);
    Load();
    EXPECT_EQ(Level().Id(), "Tutorial 1");
    EXPECT_EQ(preferences.UndoLeftCount(), 9);

    // Those spent on a try that was won stay spent.
    MakeFirstMove();
    undo();
    Win();
    // Finishing the level settles what was owed, so the restart leaves the count at 8.
    Levels().FinishLevel();
    Start();
    Load();
    EXPECT_EQ(Level().Id(), "Tutorial 2");
    EXPECT_EQ(preferences.UndoLeftCount(), 8);
}

// The booster's count is stored at once, so the slot that it paid for must come back after a kill.
TEST_F(ControllersTest, TheTutorialLevelWithExtraSlotsKeepsItsBoardUntilItIsRestarted) {
    // Unlike the guided level at place 1, this one offers extra slots, and it does save its board.
    LoadAt(2);
    MakeFirstMove();
    Level().AddItem();
    Start();
    Load();
    EXPECT_EQ(Level().History().State().size(), 1);
    EXPECT_EQ(Level().ExtraItemsCount(), 1);

    // The restart also drops the saved board, so neither the move nor the slot is there after the
    // next start.
    Levels().ReloadLevel();
    Start();
    Load();
    EXPECT_FALSE(Level().History().CanUndo());
    EXPECT_EQ(Level().ExtraItemsCount(), 0);
}

// Start() comes without a pause or a quit, as after a kill.
TEST_F(ControllersTest, EveryGameTypeSavesItsBoardWithEveryMoveUndoAndSlot) {
    for (const GameType type :
         {GameType::Default, GameType::Special, GameType::LimitMoves, GameType::ExtraHard, GameType::KittyQuestion}) {
        // Has to be repeated after each Start(), since the new game is neither in this type nor in
        // the midst of a run.
        const auto enter = [&] {
            SwitchTo(type);
            game->limitMovesLevels.Setup(1, 0);
        };
        enter();
        // Past the tutorial, which saves nothing.
        type == GameType::Default ? LoadAt(3) : Load();
        MakeFirstMove();
        Start();
        enter();
        Load();
        EXPECT_EQ(Sketch(Level()), boardAfterFirstMove) << EnumName(type);
        // A second move, its undo and a slot leave one move in the history and one slot open. The
        // restart below must find exactly this, with no pause or quit to save it.
        TouchColumns(Level(), {1, 0});
        Level().History().Undo();
        Level().AddItem();
        const int slots = Level().ExtraItemsCount();
        EXPECT_EQ(slots, 1) << EnumName(type);
        Start();
        enter();
        Load();
        EXPECT_EQ(Sketch(Level()), boardAfterFirstMove) << EnumName(type);
        EXPECT_EQ(Level().ExtraItemsCount(), slots) << EnumName(type);
        EXPECT_EQ(Level().History().State().size(), 1) << EnumName(type);
    }
}

TEST_F(ControllersTest, AMoveWhoseSaveFailsIsReportedAndLeavesTheLastSave) {
    WatchedPersistence saves(persistence);
    game.reset();
    // Builds the game on a persistence that can be made to fail just before a write.
    game.emplace(levelSettings, ServicesOn(saves, preferences));
    LoadAt(3);
    // Gives the test a known last save to compare with, made while writing still works.
    Levels().SaveLevelState();
    const std::string before = SavedText();
    saves.beforeWrite = [](std::string_view key) {
        if (key.ends_with("game_saved_state")) {
            throw std::length_error("no room to encode");
        }
    };
    MakeFirstMove();
    // The failed save does not take the move back: it stays on the board, the error is reported
    // and the stored text remains the one from before.
    EXPECT_EQ(Sketch(Level()), boardAfterFirstMove);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"no room to encode"});
    EXPECT_EQ(SavedText(), before);
}

TEST_F(ControllersTest, ARestartForgetsTheSavedLevelAndTheOldModel) {
    LoadAt(3);
    MakeFirstMove();
    Levels().SaveLevelState();
    const auto old = Levels().CurrentLevel();
    WatchFacade();
    Levels().ReloadLevel();
    // Plays the old model to its end. Neither these moves nor the win may reach the facade, whose
    // log below holds nothing but the reload.
    TouchColumns(*old, {1, 0, 2, 0, 3, 1, 4, 1});
    EXPECT_EQ(log.Take(), "loaded reloaded");
    EXPECT_EQ(Sketch(Level()), freshBoard);
}

TEST_F(ControllersTest, ASavedLevelThatIsDamagedOrAnothersIsPassedOver) {
    LoadAt(3);
    MakeFirstMove();
    Levels().SaveLevelState();
    const std::string good = SavedText();
    // Changes the first match and leaves the later ones alone, so the numbers inside the text no
    // longer agree with one another.
    const auto once = [&](std::string_view from, std::string_view to) {
        const size_t at = good.find(from);
        return good.substr(0, at) + std::string(to) + good.substr(at + from.size());
    };
    // Each of the altered ones is one bit away from the good text.
    const std::pair<std::string, bool> cases[] = {
        {good.substr(0, good.size() / 2), true},
        {ReplaceAll(good, R"("ToIndex":4)", R"("ToIndex":40)"), true},
        {ReplaceAll(good, R"("colorId":1)", R"("colorId":99)"), true},
        {once(R"("colorId":1)", R"("colorId":3)"), true},
        {once(R"("maxItemsCount":4)", R"("maxItemsCount":5)"), true},
        {once(R"("lockByColor":-1)", R"("lockByColor":-0)"), true},
        {ReplaceAll(good, R"("movesLimitCount":20)", R"("movesLimitCount":21)"), true},
        {ReplaceAll(good, "Standard 0", "Standard 9"), false},
        {R"({"InitialData":null})", false},
    };
    // The flag tells damage from a board that merely does not belong here. A damaged text is moved
    // to a key of its own and the saved one is cleared. One that names another level, or holds no
    // level, is passed over and left where it is. Either way the level starts on a fresh board.
    for (const auto& [text, isSetAside] : cases) {
        testing::internal::CaptureStderr();
        persistence.Save("game_saved_state", text);
        Load();
        EXPECT_EQ(Sketch(Level()), freshBoard) << text;
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("aside") != std::string::npos, isSetAside) << text;
        EXPECT_EQ(SavedText().empty(), isSetAside) << text;
        if (isSetAside) {
            // The text is kept whole under the second key, including the part that could not be
            // read.
            EXPECT_EQ(persistence.LoadString("game_saved_state_damaged", ""), text);
        }
    }
}

TEST_F(ControllersTest, TheLayoutMaySetTheSizeOfTheExtraColumn) {
    // Has to be set before the level is loaded, as the model receives the size of its extra column
    // then.
    customExtraCapacity = 6;
    LoadAt(3);
    EXPECT_EQ(Level().ExtraMaxItemsCount(), 6);
}

TEST_F(ControllersTest, EmptyRemoteValuesFallBackToDefaults) {
    remote.Set(Keys::shopData, R"({"LevelCompleteReward":35})");
    EXPECT_EQ(Levels().LevelCompleteReward(), 35);
    remote.Remove(Keys::shopData);
    remote.Remove(Keys::remoteLevels);
    remote.Remove(Keys::specialModeConfig);
    EXPECT_EQ(Load(), "Tutorial 0");
    // Without shop data the reward is 0, while the special mode has a default of its own, 100. The
    // fixture's config would give 70.
    EXPECT_EQ(Levels().LevelCompleteReward(), 0);
    SwitchTo(GameType::Special);
    EXPECT_EQ(Load(), "SpecialHorizontal 0");
    EXPECT_EQ(Levels().LevelCompleteReward(), 100);
    // A config that parses but names a layout number with no levels behind it gives the same first
    // level as no config.
    remote.Set(Keys::specialModeConfig, R"({"initial_level_order":[9]})");
    EXPECT_EQ(Load(), "SpecialHorizontal 0");
}

TEST_F(ControllersTest, TheDebugSignalsMoveThePlace) {
    signals.debugSkipTutorial.Raise();
    EXPECT_EQ(Level().Id(), "Standard 0");
    // The place stops at the first level, but the total takes the whole step: 3 for the skipped
    // tutorial minus 5 is -2.
    signals.debugPassLevels.Raise(-5);
    EXPECT_EQ(Level().Id(), "Tutorial 0");
    EXPECT_EQ(stats.TotalLevelsCompleted(), -2);
    signals.debugMoveToLevel.Raise(7);
    EXPECT_EQ(Levels().CurrentLevelIndex(), (LevelIndex{"Standard 4", 8}));
    WatchFacade();
    signals.debugLevelComplete.Raise();
    // Completes the level without a move, so "moved" does not appear.
    EXPECT_EQ(log.Take(), "completed");
}

TEST_F(ControllersTest, TheDebugSignalsLeaveTheDailyModesWhereTheyAre) {
    SwitchTo(GameType::LimitMoves);
    game->limitMovesLevels.Setup(2, 0);
    EXPECT_EQ(Load(), "LimitMoves 0");
    EXPECT_EQ(Levels().LevelCompleteReward(), 200);
    signals.debugSkipTutorial.Raise();
    signals.debugPassLevels.Raise(3);
    signals.debugMoveToLevel.Raise(7);
    // None of the three signals has moved the run or swapped its level.
    EXPECT_EQ(Levels().CurrentLevelIndex(), (LevelIndex{"LimitMoves 0", 1}));

    SwitchTo(GameType::ExtraHard);
    EXPECT_EQ(Load(), "ExtraHard 0");
    // Captures the log, as here the refusal to skip a tutorial is reported there and the place
    // stays the same.
    const LogCapture devLog;
    signals.debugSkipTutorial.Raise();
    EXPECT_TRUE(devLog.Has("No tutorial"));
    EXPECT_EQ(Levels().CurrentLevelIndex(), (LevelIndex{"ExtraHard 0", 1}));
}

TEST_F(ControllersTest, TheFacadeFollowsTheGameTypeAndEachTypeKeepsItsOwnSavedLevel) {
    LoadAt(3);
    MakeFirstMove();
    WatchFacade();
    SwitchTo(GameType::Special);
    // Loads through the controller of a type that is not in play, which the facade must not pass
    // on.
    game->defaultLevels.LoadLevel();
    EXPECT_EQ(log.Take(), "");
    Load();
    Win();
    // No "moved" is expected, although the level was won by moves: for this type the facade tells
    // of the loading and the completion.
    EXPECT_EQ(log.Take(), "loaded completed");
    EXPECT_NE(persistence.LoadString("special_game_saved_state", ""), "");

    SwitchTo(GameType::Default);
    SwitchTo(GameType::Default);
    // None becomes the current type, but the facade stays with the last real one, so the load
    // below still gives the Default level and its saved board.
    SwitchTo(GameType::None);
    EXPECT_EQ(game->gameTypeController.CurrentType(), GameType::None);
    EXPECT_EQ(Load(), "Standard 0");
    EXPECT_EQ(log.Take(), "loaded");
    EXPECT_EQ(Sketch(Level()), boardAfterFirstMove);
}

TEST_F(ControllersTest, EnteringAGameTypeIsDated) {
    SwitchTo(GameType::Special);
    clock.Advance(TimeSpan::FromHours(50));
    SwitchTo(GameType::Default);
    // 50 hours are two full days and the rest is dropped. A type that was not entered yet gives 0
    // as well.
    EXPECT_EQ(game->activity.GetInactiveDays(GameType::Special), 2);
    EXPECT_EQ(game->activity.GetInactiveDays(GameType::Default), 0);
    EXPECT_EQ(game->activity.GetInactiveDays(GameType::ExtraHard), 0);
}

TEST_F(ControllersTest, SpecialLevelsTakeTurnsByLayoutAndThenGoRandom) {
    SwitchTo(GameType::Special);
    // The first three places follow the initial order 3, 3, 4: Custom, Custom, Horizontal. After
    // that the frequency order is read by the overall place and not from its own start: place 3
    // takes entry 3 % 2 = 1, which is Horizontal, and place 4 takes entry 0, Custom. Each layout
    // counts its own levels, and after three of them the number is left open.
    for (const char* id : {"SpecialCustom 0", "SpecialCustom 1", "SpecialHorizontal 0", "SpecialHorizontal 1",
                           "SpecialCustom 2", "SpecialHorizontal 2", "SpecialCustom ", "SpecialHorizontal "}) {
        const std::string offered = Levels().CurrentLevelIndex().id;
        EXPECT_TRUE(offered.starts_with(id)) << offered;
        // The id offered before loading must be the one loaded, for the random levels too, so
        // asking for it has to settle the choice.
        EXPECT_EQ(Load(), offered);
        game->specialLevels.SkipLevel();
    }
    EXPECT_EQ(persistence.LoadInt("special_.SpecialCustom.current_index"), 3);
    EXPECT_EQ(game->providers.specialRandomCustom.CurrentIndex(), 1);
    // Skipped levels move the place but do not count as completed.
    EXPECT_EQ(stats.TotalLevelsCompleted(), 0);

    EXPECT_TRUE(LoadAt(0).starts_with("SpecialCustom"));
    EXPECT_EQ(persistence.LoadInt("special_custom_game_random_level_index"), 0);
}

TEST_F(ControllersTest, ASpecialLevelCountsOnCompletionAndMovesItsProviderWithThePlace) {
    SwitchTo(GameType::Special);
    Load();
    Win();
    EXPECT_EQ(context.completedLevelIndex, (LevelIndex{"SpecialCustom 0", 1}));
    EXPECT_EQ(Levels().LevelCompleteReward(), 70);
    Levels().FinishLevel();
    EXPECT_EQ(stats.GetTotalLevelsCompletedCount(GameType::Special), 1);

    // From place 1 to place 3 and back. The counters of both layouts have to go back along with
    // the place, or the last step would not find Custom 1 again.
    Levels().MoveLevelsBy(2);
    EXPECT_EQ(Level().Id(), "SpecialHorizontal 1");
    Levels().MoveLevelsBy(-2);
    EXPECT_EQ(Level().Id(), "SpecialCustom 1");

    SetRemoteLevel(GameType::Special, 2);
    EXPECT_EQ(Levels().CurrentLevelIndex().id, "remote");
    EXPECT_EQ(Load(), "remote");
}

TEST_F(ControllersTest, ALimitedMovesRunAdvancesStepByStep) {
    LimitMovesLevelsController& run = game->limitMovesLevels;
    SwitchTo(GameType::LimitMoves);
    WatchFacade();
    log.Watch(run.stepCompleted, "step");
    log.Watch(run.levelsToCompleteChanged, "setup");
    // Without a run set up this loads nothing, which is why the log below begins with "setup".
    run.LoadLevel();
    run.MoveTotalLevelIndex(10);
    run.Setup(3, 0);
    // The run covers three levels from place 10: the limits of levels 10 and 11 are 30 and 31, and
    // the third step wraps round to level 0 with 20.
    EXPECT_EQ(run.MovesLimitCount(), 30 + 31 + 20);

    // As the daily game does, from inside the winning tap.
    const Connection next = run.stepCompleted.Connect([&] { run.LoadLevel(); });
    EXPECT_EQ(Load(), "LimitMoves 10");
    Win();
    Win();
    // Within a run the id follows the step, while the position stays at that of its start, 10 + 1.
    // The total moves when the run is finished, to 13.
    EXPECT_EQ(Levels().CurrentLevelIndex(), (LevelIndex{"LimitMoves 0", 11}));
    Win();
    // The last win raises "completed" in place of "step".
    EXPECT_EQ(log.Take(), "setup loaded step loaded step loaded completed");
    EXPECT_EQ(run.CurrentStepsProgress(), 2);

    run.FinishLevel();
    // The run has no step left, so loading does nothing.
    run.LoadLevel();
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(run.CurrentStepsProgress(), 3);
    EXPECT_EQ(run.TotalLevelIndex(), 13);
    EXPECT_EQ(stats.GetTotalLevelsCompletedCount(GameType::LimitMoves), 3);
}

// What a kill at any instant of a step's win would leave on the disk: the step still to win on its saved board, or
// won with the run's progress that the daily game stores for it, never the board dropped with the old progress.
TEST_F(ControllersTest, AStepsWinReachesTheDiskWithWhatItsListenersStoreForIt) {
    const std::string path = folder / "prefs.db";
    PreferenceStore disk(path);
    PlayerPrefsPersistence diskPersistence{disk, clock};
    Preferences diskPreferences{diskPersistence, clock, device.application.version};
    game.emplace(levelSettings, ServicesOn(diskPersistence, diskPreferences));
    LimitMovesLevelsController& run = game->limitMovesLevels;
    SwitchTo(GameType::LimitMoves);
    run.Setup(3, 0);
    Load();
    MakeFirstMove();

    // Reads the file through a second store. A board that was cleared may be missing or stored as
    // an empty text, and both count as none.
    const auto savedBoard = [&] {
        const auto values = PreferenceStore(path).All();
        const auto board = values.find("daily_limit_moves_game_saved_state");
        return board != values.end() && board->second != PreferenceStore::Value(std::string());
    };
    ASSERT_TRUE(savedBoard());
    // The checks inside the listener would pass unnoticed if it were not called, so the call
    // itself is checked as well.
    bool told = false;
    const Connection rule = run.stepCompleted.Connect([&] {
        told = true;
        EXPECT_TRUE(savedBoard()) << "the board is gone from the disk before the run's progress is stored";
        // Written while the old board is still on the disk. Both changes have to arrive together
        // once the winning touch is over.
        diskPreferences.SetLimitMovesCurrentStepProgress(run.CurrentStepsProgress());
    });
    // The remaining four moves of the win, as the first one has been made already.
    TouchColumns(Level(), {1, 0, 2, 0, 3, 1, 4, 1});
    ASSERT_TRUE(told);
    EXPECT_FALSE(savedBoard());
    EXPECT_EQ(PreferenceStore(path).All().at("game_daily_limit_moves_current_step_progress"),
              PreferenceStore::Value(int64_t{1}));
}

TEST_F(ControllersTest, ARemoteStepLeavesTheBudgetAndTheStarsAlone) {
    SwitchTo(GameType::LimitMoves);
    SetRemoteLevel(GameType::LimitMoves, 2);
    game->limitMovesLevels.Setup(3, 1);
    EXPECT_EQ(Load(), "remote");
    // Still 20 + 21 + 22, the limits of the shipped levels, although the step being played is a
    // remote one.
    EXPECT_EQ(game->limitMovesLevels.MovesLimitCount(), 63);
    // Takes the place of the remote level at 2, so the current step is a shipped one again.
    SetRemoteLevel(GameType::LimitMoves, 1);
    EXPECT_EQ(Load(), "LimitMoves 1");
    EXPECT_FALSE(Level().customStarsStepsConfig);
}

// Each is well formed, and the player would be stuck at its place for good.
TEST_F(ControllersTest, ARemoteLevelThatCanNotBeWonLeavesTheShippedOneWithAReport) {
    // Letters become colour numbers, A is 0 and B is 1, with one segment per ring. The capacity
    // equals the number of rings, so the flask is full. The second argument is pasted in as it is
    // and has to begin with a comma.
    const auto flask = [](std::string_view rings, std::string_view more = "") {
        std::string segments;
        for (const char ring : rings) {
            segments += fmt::format(R"({}{{"colorId":{},"size":1}})", segments.empty() ? "" : ",", ring - 'A');
        }
        return fmt::format(R"({{"segments":[{}],"maxSegmentsCount":{}{}}})", segments, rings.size(), more);
    };
    // In turn: a lock that waits for a colour no ring has, two flasks that give nothing away, two
    // that are each locked by the other, and four rings of A in flasks that hold three at most.
    const std::string cases[] = {
        fmt::format(R"([{},{},{},{{"segments":[],"maxSegmentsCount":4}}])", flask("AAAB"), flask("BBBA"),
                    flask("ABAB", R"(,"lockByColor":2)")),
        fmt::format("[{},{}]", flask("AABB", R"(,"receiveOnly":true)"), flask("BBAA", R"(,"receiveOnly":true)")),
        fmt::format("[{},{}]", flask("AB", R"(,"isLockedByNeighbors":true)"),
                    flask("BA", R"(,"isLockedByNeighbors":true)")),
        fmt::format("[{},{},{}]", flask("AAB"), flask("BBA"), flask("A")),
    };
    LoadAt(3);
    for (const std::string& flasks : cases) {
        testing::internal::CaptureStderr();
        SetRemoteLevel(GameType::Default, 4, flasks);
        EXPECT_EQ(Load(), "Standard 0") << flasks;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("kept the shipped level at 4 of Default"),
                  std::string::npos)
            << flasks;
        // The refusal has to hold on the next load too, not just on the one that reported it.
        EXPECT_EQ(Load(), "Standard 0") << flasks;
    }
    SetRemoteLevel(GameType::Default, 4);
    EXPECT_EQ(Load(), "remote");

    // Two crossed sticks of two need the extra column, and three moves.
    // Two crossed sticks of two need the extra column, and three moves; the long ones need more than 20.
    const std::string crossed = fmt::format("[{},{}]", flask("AB"), flask("BA"));
    const std::string tangled = fmt::format("[{},{}]", flask("ABABABABABAB"), flask("BABABABABABA"));
    for (const std::string& flasks : {crossed, tangled}) {
        SetRemoteLevel(GameType::Default, 4, flasks);
        // The Default type has no limit on moves, so the long level is accepted as well as the
        // short one.
        EXPECT_EQ(Load(), "remote");
    }
    SwitchTo(GameType::LimitMoves);
    game->limitMovesLevels.Setup(1, 0);
    SetRemoteLevel(GameType::LimitMoves, 1, crossed);
    EXPECT_EQ(Load(), "remote");
    // The first step allows 20 moves. A level that can be won, but not within them, is refused
    // here although the Default type took it.
    SetRemoteLevel(GameType::LimitMoves, 1, tangled);
    EXPECT_EQ(Load(), "LimitMoves 0");
}

TEST_F(ControllersTest, TheOtherDailyModesKeepTheirOwnPlaces) {
    SetRemoteLevel(GameType::KittyQuestion, 2);
    SwitchTo(GameType::ExtraHard);
    EXPECT_EQ(Load(), "ExtraHard 0");
    Win();
    Levels().FinishLevel();
    EXPECT_EQ(context.completedGameType, GameType::ExtraHard);
    EXPECT_EQ(Load(), "ExtraHard 1");
    EXPECT_EQ(persistence.LoadInt("game_extra_hard_total_level_index_key"), 1);
    EXPECT_TRUE(LoadAt(5).starts_with("ExtraHard"));
    EXPECT_EQ(persistence.LoadInt("daily_extra_hard_game_random_level_previous_index"), 1);

    SwitchTo(GameType::KittyQuestion);
    EXPECT_EQ(LoadAt(1), "remote");
    // Going back three from place 1 stops at 0. The level in play is not exchanged until the next
    // load.
    game->kittyQuestionLevels.MoveTotalLevelIndex(-3);
    EXPECT_EQ(Level().Id(), "remote");
    EXPECT_EQ(Load(), "KittyQuestion 0");
}

}  // namespace
}  // namespace PL
