/*
 * Plays levels on the game screen and checks what follows in the move history, the boosters, the
 * layout and the journal of calls to outside services. Tests start through StartAt or
 * StartOnAQuestLevel, and some call Sent once without using its result, so that the next call
 * returns only what the step under test has sent. The hint tests share a set-up that loads an
 * extra-hard level, and they rely on exact waiting times around a ten-second limit.
 */
#include "economy/reskin/reskin_service.h"
#include "puzzle/rules/solver.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/view/leaderboard_hud.h"
#include "screens/game/extra_column_button.h"
#include "screens/game/extra_column_button_hint.h"
#include "screens/game/ui_game_view.h"
#include "screens/game_fixture.h"
#include "support/screen_shapes.h"

namespace PL {
namespace {

class GameScreen : public GameFixture {
protected:
    // Solves the board as it stands now, so repeated calls keep following a solution. `at(0)`
    // throws when there is no move to make, for example on a solved board.
    void MakeAMove() {
        const Move move = FindSolution(session->Level()->State()).moves.at(0);
        session->TapColumn(move.from);
        session->TapColumn(move.to);
    }

    size_t MovesMade() const { return session->Level()->History().State().size(); }
};

TEST_F(GameScreen, UndoesRestartsAndFindsTheBoardAsItWasLeft) {
    StartAt(5);
    EXPECT_TRUE(Shows("Level 5"));
    MakeAMove();
    MakeAMove();
    Sent("analytics");
    Tap("hud.undo");
    EXPECT_EQ(MovesMade(), 1);
    // One of five undos is spent; a fresh start at this level has 5.
    EXPECT_EQ(UI().boosters.undo.UndoLeft(), 4);
    EXPECT_EQ(Sent("analytics", "", "hint_type"), Names{"hint_use undo"});

    session->Restart();
    ReachBoard(*session);
    EXPECT_EQ(MovesMade(), 1);
    // The move made before the restart came back with the board, so the level must not be reported
    // as new.
    EXPECT_NE(Sent("analytics", "level_start", "level_state").at(0), "level_start new");

    Tap("hud.restart");
    EXPECT_EQ(MovesMade(), 0);
    EXPECT_EQ(Sent("analytics"), (Names{"restart_use", "level_stats", "level_start"}));
}

TEST_F(GameScreen, RestartsBehindItsInterstitialOrSaysWhyThereIsNone) {
    StartAt(11, R"({"interstitial_restart_cooldown": 5, "interstitial_continue_cooldown": 5})");
    // Outlasts the cooldowns of 5 set above, so that the restart below can bring up an ad.
    session->Wait(6);
    Sent("mediation");
    MakeAMove();
    Tap("hud.restart");
    // Checked while the ad is still open: the board is reset behind it, not after it closes.
    EXPECT_EQ(MovesMade(), 0);
    Tap("ad.close");
    EXPECT_EQ(Sent("mediation", "show", "placement"), Names{"show restart_use"});

    // Straight after the first ad no other is ready, so this restart only leaves a log entry with
    // the reason.
    Tap("hud.restart");
    EXPECT_EQ(Sent("crash", "log", "message"),
              Names{"log UIGameView, Restart - Interstitial not ready [adsController.IsInitialized : True, "
                    "placement restart_use]"});
}

TEST_F(GameScreen, AWonLevelOfTheQuestFliesItsStarsIntoTheButtonAndBringsThemBackUnderTheirGlow) {
    StartOnAQuestLevel();
    const auto lit = session->GetEngine().assets.GetPicture("ui/star");
    // Pairs each frame with the lit star that starts as its first child. The pointers are kept
    // through the flight, so the check at the end also proves that the same star nodes return.
    std::vector<std::pair<const Node*, Node*>> frames;
    Screen().ForEach<ProgressBarStar>([&](ProgressBarStar& star) {
        Node& frame = *star.Children().front();
        ASSERT_EQ(frame.Children().size(), 2);
        ASSERT_EQ(dynamic_cast<const Image&>(*frame.Children().front()).image, lit);
        frames.emplace_back(&frame, frame.Children().front().get());
    });
    ASSERT_EQ(frames.size(), 3);
    // Counts the stars whose parent is their own frame: 3 at rest, 0 while all are in flight, and
    // 3 again once they are back.
    const auto home = [&frames] {
        return std::ranges::count_if(frames, [](const auto& frame) { return frame.second->Parent() == frame.first; });
    };

    Solve(*session);
    ASSERT_TRUE(session->RunUntil([&] { return home() == 0; }, 3));
    ASSERT_TRUE(session->RunUntil([&] { return home() == 3; }, 4));
    for (const auto& [frame, star] : frames) {
        // Being the first child again matters, as later siblings are drawn on top: a star appended
        // at the end would cover its glow.
        EXPECT_EQ(frame->Children().front().get(), star);
    }
}

TEST_F(GameScreen, TheFirstPlacesCrownSitsOnTheButtonsCornerClearOfWhatIsOnItAndOfTheButtonsAbove) {
    StartOnAQuestLevel();
    UI().ratingQuest.players.AddCustomPointsToPlayer(1000);
    ASSERT_EQ(Project().ratingQuest->model.MainPlayerPosition(), 1);
    // The button shows the new place once the standings have been seen.
    Tap("hud.leaderboard");
    Tap("quest.close");
    ReachBoard(*session);
    Assets& assets = session->GetEngine().assets;
    const Widget& button = *Screen().Find("hud.leaderboard");
    // Looks only at enabled images inside the button, and a later match replaces an earlier one.
    const auto shown = [&](const char* address) -> const Image& {
        const Image* found = nullptr;
        Screen().ForEach<Image>([&](const Image& image) {
            const bool match = image.IsEnabled() && image.IsWithin(button) && image.image == assets.GetPicture(address);
            found = match ? &image : found;
        });
        EXPECT_NE(found, nullptr) << address;
        return *found;
    };
    const Image& crown = shown("rating/crown");
    const Label* place = nullptr;
    Screen().ForEach<Label>([&](const Label& label) {
        place = label.IsEnabled() && label.IsWithin(button) && label.Text() == "1" ? &label : place;
    });
    ASSERT_NE(place, nullptr);
    // Winter comes last on purpose: the snow check after the loop needs that skin to be still on.
    for (const bool winter : {false, true}) {
        winter ? Project().reskin.service.AddSkin(ReskinLifecycle::holidayThemeId)
               : Project().reskin.service.ResetAllSkin();
        for (const Vec2 size : screenShapes) {
            SCOPED_TRACE(testing::Message() << (winter ? "winter" : "everyday") << " at " << size.x << "x" << size.y);
            session->GetEngine().Resize(size);
            session->Wait(0.1);
            const float unit = Screen().ScaleFactor();
            const Rect face = button.ScreenBounds();
            const Rect crowned = crown.ScreenBounds();
            // On the top left corner rather than sunk into the middle of the top edge.
            EXPECT_LT(crowned.Center().x, face.min.x + face.Width() / 3);
            EXPECT_NEAR(crowned.Center().y, face.max.y, crowned.Height() / 4);
            const std::vector<Rect> parts = {crowned, shown("rating/trophy").ScreenBounds(), place->ScreenBounds(),
                                             Screen().Find("hud.menu")->ScreenBounds(),
                                             Screen().Find("hud.restart")->ScreenBounds()};
            for (size_t a = 0; a < parts.size(); ++a) {
                // The bound of 3 keeps this to the crown, the trophy and the place: pairs 0-1, 0-2
                // and 1-2. From a = 2 on the inner loop is empty, so the two upper buttons are
                // left to the next loop.
                for (size_t b = a + 1; b < 3; ++b) {
                    EXPECT_FALSE(parts[a].Overlaps(parts[b])) << a << " and " << b;
                }
            }
            // The buttons above stand on a side that shows below them, and keep a gap beyond it.
            for (size_t above = 3; above < parts.size(); ++above) {
                Rect below = parts[above];
                // The y axis points up, so lowering `min.y` stretches the button downwards. At a
                // scale factor of 0.5 the 30 units are 15 pixels.
                below.min.y -= 30 * unit;
                EXPECT_FALSE(crowned.Overlaps(below)) << above;
            }
        }
    }
    // In front of the snow on the top edge.
    const Image& snow = shown("holiday/button_snow");
    // Sibling indices can only be compared under one parent.
    ASSERT_EQ(snow.Parent(), crown.Parent());
    EXPECT_LT(snow.SiblingIndex(), crown.SiblingIndex());
}

TEST_F(GameScreen, GrowsTheExtraColumnFromEitherButtonUntilItIsFull) {
    StartAt(5);
    IExtraColumnService& extraColumn = UI().boosters.extraColumn;
    // More than the four that fit, so the buttons disappear below because the column is full and
    // not because the supply has run out.
    extraColumn.AddAvailableCount(5);
    EXPECT_FALSE(session->CanTap("hud.extra_slot"));
    Tap("hud.extra");

    for (const Vec2 size : {Vec2(540, 1260), Vec2(720, 960), Vec2(540, 960)}) {
        session->GetEngine().Resize(size);
        session->Wait(0.5);
        // Columns count from zero, so the initial count is the index of the first column after
        // them. With 9 initial columns, 0 to 8, the extra one is 9.
        const Vec2 column = session->ColumnPoint(session->Level()->InitialColumnCount()).value();
        const Vec2 button = Tap("hud.extra_slot");
        EXPECT_NEAR(button.x, column.x, 1);
        EXPECT_GT(button.y, column.y);
    }
    // One from "hud.extra" and one from the slot button at each of the three screen sizes.
    EXPECT_EQ(extraColumn.ExtraItemsCount(), 4);
    EXPECT_EQ(Sent("analytics", "extra_stand_use").size(), 4);
    EXPECT_FALSE(session->CanTap("hud.extra_slot"));
    EXPECT_FALSE(session->CanTap("hud.extra"));

    Play(*session, 1);
    EXPECT_TRUE(session->CanTap("hud.extra"));
    EXPECT_FALSE(session->CanTap("hud.extra_slot"));
}

TEST_F(GameScreen, ATapThatTheBoardPassesOnAddsToTheExtraColumnAsTheButtonDoes) {
    StartAt(5);
    Sent("analytics");
    // Raises the signal directly, so this covers what the screen does with it and not how the
    // board detects the tap.
    Gameplay().board.signals.extraColumnTap.Raise();
    EXPECT_EQ(UI().boosters.extraColumn.ExtraItemsCount(), 1);
    EXPECT_EQ(Sent("analytics", "extra_stand_use").size(), 1);
}

TEST_F(GameScreen, ChangingTheFlowSwitchesBetweenTheMainAndTheSpecialLevels) {
    StartAt(5);
    const IGameTypeController& types = Gameplay().levels.gameTypeController;
    UI().screens.gameView->ChangeFlow();
    EXPECT_EQ(types.CurrentType(), GameType::Special);
    UI().screens.gameView->ChangeFlow();
    EXPECT_EQ(types.CurrentType(), GameType::Default);
}

TEST_F(GameScreen, AnAcceptedReplayOfAQuestLevelShowsAnAdAndStartsItAgainWithExtraMoves) {
    StartOnAQuestLevel();
    UI().ratingQuest.debugger.AddMoves(40);
    Solve(*session);
    ASSERT_TRUE(Appears("quest.restart.yes", 8));
    Tap("quest.restart.yes");
    ASSERT_TRUE(Appears("ad.close"));
    session->Wait(5);
    Tap("ad.close");
    ReachBoard(*session);
    // Still 9, so the win did not move the player on to the next level.
    EXPECT_EQ(Levels().Position(), 9);
    EXPECT_FALSE(session->Level()->IsCompleted());
    EXPECT_EQ(MovesMade(), 0U);
    EXPECT_EQ(UI().ratingQuest.counter.ExtraMoves(),
              Project().ratingQuest->model.RemoteConfigData().restartPopupExtraMoves);
}

TEST_F(GameScreen, TheSlotButtonGivesWayToARingLiftedOffItsColumn) {
    StartAt(5);
    Tap("hud.extra");
    const int extra = session->Level()->InitialColumnCount();
    // The first tap lifts a ring from column 0, the second drops it on the extra column and the
    // third lifts it off again. The button must be there before each tap, so a ring lifted from
    // another column does not hide it.
    for (const int column : {0, extra, extra}) {
        EXPECT_TRUE(Appears("hud.extra_slot"));
        session->TapColumn(column);
    }
    // Appears can only wait for a control to come, so its absence is checked after a fixed pause.
    session->Wait(0.5);
    EXPECT_FALSE(session->CanTap("hud.extra_slot"));
    session->TapColumn(extra);
    EXPECT_TRUE(Appears("hud.extra_slot"));
}

TEST_F(GameScreen, TakesBackTheWinningMoveOfALevelThatWasLeftBeforeItsFinish) {
    StartAt(5);
    Solve(*session);
    session->Restart();
    ReachBoard(*session);
    EXPECT_EQ(Levels().Position(), 5);
    // Still the full five: taking back the winning move costs the player no undo.
    EXPECT_EQ(UI().boosters.undo.UndoLeft(), 5);
    EXPECT_GT(MovesMade(), 0);
    Play(*session, 1);
    // The reward for one win, as StartAt sets it to 20. Had the abandoned win been paid as well,
    // this would be 40.
    EXPECT_EQ(Balance(), 20);
}

/// The first extra-hard level that has a hint, after the guide has been read.
class ExtraColumnHint : public GameScreen {
protected:
    void SetUp() override {
        StartAt(5);
        UI().screensRoot->ForEach<UIAddItemButton>([this](UIAddItemButton& button) { target = &button; });
        Gameplay().levels.gameTypeController.SetGameType(GameType::ExtraHard);
        Gameplay().levels.extraHardLevels.MoveTotalLevelIndex(1);
        // Has to come last, so that the load picks up the type and the index set above.
        Levels().LoadLevel();
    }

    std::vector<int> LevelsShown() const { return Project().preferences.ExtraColumnButtonHintLevelsShown(); }

    Widget* target = nullptr;
};

TEST_F(ExtraColumnHint, ShowsOnceAfterTenSecondsWithoutAMove) {
    session->Wait(8);
    // A move starts the ten seconds anew. The next check runs until 17.5 seconds after the start;
    // without the reset the hint would show at 10, two seconds after this move.
    MakeAMove();
    EXPECT_FALSE(Appears("hint.close", 9.5));
    EXPECT_TRUE(Appears("hint.close", 1));
    EXPECT_EQ(LevelsShown(), std::vector{1});
    EXPECT_TRUE(session->RunUntil([&] { return target->rotation.z > 3; }, 1));

    Tap("hint.close");
    EXPECT_EQ(target->rotation.z, 0);
    Levels().LoadLevel();
    // Eleven seconds would be enough for a first showing, but this level is already recorded as
    // shown.
    EXPECT_FALSE(Appears("hint.close", 11));
}

TEST_F(ExtraColumnHint, LeftAloneGoesAfterTenSecondsAndStopsShakingTheButton) {
    ASSERT_TRUE(Appears("hint.close", 11));
    session->Wait(9.5);
    EXPECT_TRUE(session->CanTap("hint.close"));
    EXPECT_TRUE(session->RunUntil([&] { return !session->CanTap("hint.close"); }, 1));
    EXPECT_EQ(target->rotation.z, 0);
}

TEST_F(ExtraColumnHint, StaysAwayWhenHiddenDuringItsFade) {
    // The level is recorded before "hint.close" can be tapped, so waiting for the record stops the
    // test in the middle of the fade.
    ASSERT_TRUE(session->RunUntil([&] { return !LevelsShown().empty(); }, 11));
    Levels().ReloadLevel();
    EXPECT_FALSE(Appears("hint.close", 2));
}

TEST_F(ExtraColumnHint, DoesNotRunOutBehindTheFinishScreen) {
    session->Wait(1);
    MakeAMove();
    Levels().CompleteLevel();
    session->Wait(11);
    // Reads the record rather than the control, since a hint behind the finish screen might not be
    // tappable and would go unnoticed.
    EXPECT_TRUE(LevelsShown().empty());
}

}  // namespace
}  // namespace PL
