/*
 * Plays the daily game through a simulated session: tests tap controls by name, let time pass,
 * kill or restart the game, then read the widgets, the level and the stored preferences. The
 * `Daily` tests come in through `ReachTheButton`, which stops at the main board, or through
 * `Start`, which goes on to the daily board; `WinAndRepair` and `KillAroundTheLastWin` carry a run
 * on from there. What the steps share is the fixture's session and its store, so their order
 * counts: a control can be tapped once the screen before it is done with. The one
 * `WinStreakBarItem` test needs no session and animates a single widget on a bare stage.
 */
#include <nlohmann/json.hpp>

#include "board/view/column_view.h"
#include "core/persistence/preference_keys.h"
#include "daily/game/view/daily_buttons.h"
#include "daily/workshop/view/car_view.h"
#include "economy/view/tap_to_continue_button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "puzzle/rules/solver.h"
#include "screens/game/daily_game_type_views.h"
#include "screens/game/win_streak_bar.h"
#include "screens/game_fixture.h"
#include "support/on_disk.h"
#include "support/stage.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/cooldown.h"
#include "ui/controls/currency_counter.h"

namespace PL {
namespace {

/// The daily game from the main screen, at level 5 of a new installation.
class Daily : public GameFixture {
protected:
    /// `app` is merged into the settings member of the same name; `car` is the one car of the workshop.
    void Start(std::string_view type, std::string_view app = "{}", int carSteps = 3,
               const std::string& language = "en") {
        ReachTheButton(type, app, carSteps, language);
        Tap("hud.daily");
        // This type puts a guide in front of the board on the first entry, and the wait for the
        // board below counts on its being closed. A test about the guide itself has to use
        // `ReachTheButton` instead.
        if (type == "ExtraHard") {
            Tap("guide.close");
        }
        ReachBoard(*session);
    }

    // Launches with the daily game open from level 2 and stops on the main board, before the daily
    // button is tapped. It takes the same arguments as `Start`, for tests that look at the button
    // or at the entry.
    void ReachTheButton(std::string_view type, std::string_view app = "{}", int carSteps = 3,
                        const std::string& language = "en") {
        Json settings = ParseJson(R"({"remote_config": {"defaults": {"start_of_the_days_event": 2,
            "start_showing_interstitial_level": 2, "interstitial_continue_cooldown": 0}}})");
        // The text goes through `fmt::format`, so each literal brace is doubled and the single
        // `{}` takes `carSteps`. With 1 the first win already finishes car_01, and the next win
        // counts for car_02, which needs 4.
        settings["remote_config"]["defaults"]["workshop_config"] = ParseJson(fmt::format(
            R"({{"StorageItems": [{{"Id": "car_01", "Category": 0, "Content": {{"Rarity": 1, "UnlockType": 0,
                "Amount": {}, "CoinsRewardAmount": 100}}}}, {{"Id": "car_02", "Category": 0, "Content": {{"Amount": 4}}}}]}})",
            carSteps));
        settings["app"] = ParseJson(app);
        // Written after `app` is parsed, so `type` wins over a `dailyGameType` that `app` may
        // carry. `app` has to be a JSON object for this to work.
        settings["app"]["dailyGameType"] = type;
        Launch(settings.dump(), language);
        // The stored index counts from zero, so 4 is level 5. It is in place before the terms are
        // agreed and the first board is awaited.
        session->GetEngine().store.SetInt(PreferenceKeys::gameTotalLevelIndexKey, 4);
        Tap("terms.agree");
        ReachBoard(*session);
    }

    /// How far the button's pictures lean, all together.
    float ButtonLean() const {
        // Absolute values are summed so that pictures leaning to opposite sides don't cancel out:
        // 3 and -3 give 6, not 0. A sum of exactly 0 therefore means that every picture stands
        // upright.
        float lean = 0;
        session->GetEngine().scene.Overlay().ForEach<UIEnterDailyGameButton>([&](UIEnterDailyGameButton& button) {
            button.ForEach<Image>([&](const Image& image) { lean += std::abs(image.rotation.z); });
        });
        return lean;
    }

    /// Whether the button shows that picture, or the countdown when `address` is empty.
    bool ButtonShows(std::string_view address) {
        const Picture picture = address.empty() ? Picture() : session->GetEngine().assets.GetPicture(address);
        bool shown = false;
        session->GetEngine().scene.Overlay().ForEach<UIEnterDailyGameButton>([&](UIEnterDailyGameButton& button) {
            button.ForEach<Widget>([&](const Widget& widget) {
                const auto* image = dynamic_cast<const Image*>(&widget);
                // The countdown is told by its widget type, a picture by comparing it with the
                // asset of that address. The cast gives null for widgets that are no image, hence
                // the check before `image->image` is read.
                const bool wanted = address.empty() ? dynamic_cast<const UICountdownDateTimeText*>(&widget) != nullptr
                                                    : image != nullptr && image->image == picture;
                shown = shown || (wanted && IsShown(widget));
            });
        });
        return shown;
    }

    // Climbs to the root, because a node can be active itself while a parent is switched off.
    // Opacity and position play no part in the answer.
    static bool IsShown(const Node& node) {
        return node.IsActive() && (node.Parent() == nullptr || IsShown(*node.Parent()));
    }

    /// Wins the level and repairs the car, up to the screen's tap to continue.
    void WinAndRepair() {
        // Expects a board in play and leaves the finish screen open with its claim button up; the
        // caller taps it. A failed ASSERT returns from this helper alone, and the calling test
        // runs on.
        Solve(*session);
        ASSERT_TRUE(Appears("workshop.hold"));
        session->HoldControl("workshop.hold", 6);
        ASSERT_TRUE(Appears("finish.claim"));
    }

    // A key that was never written reads as an empty string, so a comparison with the expected
    // JSON fails with a readable message instead of throwing.
    std::string Stored(const char* key) const { return session->GetEngine().store.GetString(key).value_or(""); }

    /// Wins a run of one level twice over a kill before its finish screen, and then once more over a kill on it.
    void KillAroundTheLastWin(std::string_view type, std::string_view app, GameType gameType) {
        // `app` must set the run's length to one level, since the single win below has to be the
        // last of the run.
        Start(type, app);
        const std::string wonLevel = Levels().CurrentLevel()->Id();
        // Killed between the winning move and the finish screen: nothing is booked yet, and the board comes back.
        Solve(*session);
        // Long enough for the winning move to be taken, short enough that the finish screen has
        // not opened.
        session->Wait(0.1);
        KillAndStartAgain();
        // Doubled braces come out single: for LimitMoves the expected text is {"LimitMoves":2}.
        // The value is 2 while the run is open and turns to 4 below, once its last level is
        // booked.
        EXPECT_EQ(Stored("game_daily_game_state"), fmt::format(R"({{"{}":2}})", type));
        Tap("hud.daily");
        ReachBoard(*session);
        EXPECT_EQ(Levels().CurrentLevel()->Id(), wonLevel);

        // Killed on the finish screen: the level, the run and the car's step are all booked, once.
        Solve(*session);
        ASSERT_TRUE(Appears("workshop.hold"));
        KillAndStartAgain();
        EXPECT_EQ(Stored("game_daily_game_state"), fmt::format(R"({{"{}":4}})", type));
        EXPECT_EQ(Gameplay().gameStats.GetTotalLevelsCompletedCount(gameType), 1);
        // One win is one step. The car needs three here, the default of `carSteps`, so it stays
        // listed under its own id with a progress of 1.
        EXPECT_EQ(Stored("unlock_workshop_item_progress_json"), R"({"ProgressItems":{"car_01":1}})");

        // The next day's run begins past the won level.
        session->JumpClock(24 * 3600);
        Tap("hud.daily");
        ReachBoard(*session);
        EXPECT_NE(Levels().CurrentLevel()->Id(), wonLevel);
        // Positions count from 1: the one level won makes 2 the next. A win booked twice would
        // give 3.
        EXPECT_EQ(Levels().CurrentLevelIndex().position, 2);
    }

    // A move is two taps, first on the source and then on the target. Nothing is checked here, so
    // the caller must choose columns between which the move is allowed.
    void MoveOneRing(int from, int to) {
        session->TapColumn(from);
        session->TapColumn(to);
    }
};

TEST_F(Daily, TheButtonsPictureComesToRestWhileNobodyPlaysSoThatTheScreenCanDoze) {
    ReachTheButton("LimitMoves");
    // The button has to be seen leaning first, otherwise the zeros below would also pass for a
    // button that never moves.
    ASSERT_TRUE(session->RunUntil([&] { return ButtonLean() > 1; }, 2));
    session->Wait(22);
    EXPECT_EQ(ButtonLean(), 0);
    // A swinging picture passes through zero too. A second look three seconds later tells rest
    // from such a moment.
    session->Wait(3);
    EXPECT_EQ(ButtonLean(), 0);
    // Any touch wakes it, even one that misses every control.
    session->Tap(session->GetEngine().display.Size() / 2.0f);
    EXPECT_TRUE(session->RunUntil([&] { return ButtonLean() > 1; }, 2));
}

TEST_F(Daily, ANewPlayersButtonShowsTheMascotOnARunningClock) {
    ReachTheButton("LimitMoves");
    // As on a device, each reading of the clock is a moment later than the one before.
    session->GetEngine().clock.stepPerRead = TimeSpan::FromSeconds(0.001);
    session->Restart();
    ReachBoard(*session);
    session->Wait(1);
    // Of the three faces the button can show here, the mascot, the car and the countdown, exactly
    // one may be visible. The tap below then proves that the button also lets the player in.
    EXPECT_TRUE(ButtonShows("ui/daily_nubi"));
    EXPECT_FALSE(ButtonShows("ui/daily_car"));
    EXPECT_FALSE(ButtonShows("")) << "no countdown";
    Tap("hud.daily");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::LimitMoves);
}

TEST_F(Daily, TheQuestionRunCountsItsLevelsInThePlayersLanguage) {
    Start("KittyQuestion", "{}", 3, "es");
    session->Wait(1);
    // The translated text puts the word before the count. The check after it rules out the English
    // pattern, in which the count comes first.
    EXPECT_TRUE(Shows("Nivel 1/3"));
    EXPECT_FALSE(Shows("1/3 Level"));
}

TEST_F(Daily, TheButtonsHintStandsBesideItWhereNoStickIsInEveryShapeOfScreen) {
    ReachTheButton("LimitMoves");
    ASSERT_TRUE(Shows("The workshop needs your help!"));
    // One reference is kept through all the resizes, so the hint has to be laid out anew for each
    // shape, not built anew.
    const Widget& hint = *Screen().Find("daily.hint");
    const BoardInstaller& board = Gameplay().board;
    const Rect foot = board.services.settings.columnSettings.Footprint(0);
    for (const Vec2 size : screenShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        session->GetEngine().Resize(size);
        session->Wait(0.1);
        // Checked again for every shape, because a hidden hint would still have bounds to compare
        // and could pass the test below without being seen.
        ASSERT_TRUE(Shows("The workshop needs your help!"));
        // Every stick stands on its base, the ghost of the extra one too, and the hint keeps below the lowest.
        std::vector<const Node*> sticks(board.gameView.Columns().begin(), board.gameView.Columns().end());
        sticks.push_back(board.extraColumnTarget.ColumnTarget());
        ASSERT_NE(sticks.back(), nullptr);
        for (const Node* stick : sticks) {
            // Screen coordinates grow upwards here: the foot of the stick, at height 0 of its own
            // space, must lie above the hint's top edge.
            EXPECT_GT(Screen().ScreenPointOf(*stick, {foot.min, 0}).y, hint.ScreenBounds().max.y);
        }
    }
}

TEST_F(Daily, TheButtonsHintLeavesWithTheButton) {
    ReachTheButton("LimitMoves");
    ASSERT_TRUE(Shows("The workshop needs your help!"));
    Tap("hud.daily");
    ReachBoard(*session);
    session->Wait(0.5);
    EXPECT_FALSE(Shows("The workshop needs your help!")) << "nothing is there for it to point at";
}

TEST_F(Daily, TheFingerAtTheButtonWaitsWhileAPopupCoversItAndThenTapsInFull) {
    ReachTheButton("LimitMoves");
    // Raises the hint's event directly, which spares the test a level that would ask for the
    // finger by itself.
    const auto point = [&] { UI().daily.hints.onMainButtonFingerHintActive.Raise(true); };
    // Asked for under an open popup, as a level loads under the lesson of a new kind of stick.
    Tap("hud.menu");
    ASSERT_TRUE(Appears("settings.close"));
    point();
    // Three seconds are enough for the finger to finish its taps, as the end of this test shows.
    // If they ran on unseen under the popup, nothing would be left to show after it closes.
    session->Wait(3);
    EXPECT_FALSE(ButtonShows("tutorial/finger"));
    Tap("settings.close");
    session->Wait(0.5);
    EXPECT_TRUE(ButtonShows("tutorial/finger")) << "its taps were not spent under the popup";

    // Shown first, and covered before its taps are over.
    Tap("hud.menu");
    session->Wait(0.5);
    EXPECT_FALSE(ButtonShows("tutorial/finger"));
    Tap("settings.close");
    session->Wait(0.5);
    EXPECT_TRUE(ButtonShows("tutorial/finger"));
    session->Wait(3);
    EXPECT_FALSE(ButtonShows("tutorial/finger"));
}

TEST_F(Daily, ALimitedRunsNextStepIsReadyOnlyOnceItHasSlidIn) {
    Start("LimitMoves");
    // Kept to recognise the next step: the level object changes when the new one has loaded.
    const auto firstStep = session->Level();
    Solve(*session);
    ASSERT_TRUE(session->RunUntil([&] { return session->Level() != firstStep; }, 5));
    // While the camera pans to the new step, a tap aimed at a stick lands where the stick was a frame ago.
    ASSERT_TRUE(session->RunUntilBoard(5));
    // Read at the moment the board reports itself ready. If the camera were still panning, the
    // same column would lie elsewhere a second later, and the comparison must hold exactly.
    const auto settled = session->ColumnPoint(0);
    session->Wait(1);
    EXPECT_EQ(session->ColumnPoint(0), settled);
    Solve(*session);
    EXPECT_TRUE(session->Level()->IsCompleted());
}

TEST_F(Daily, AnUndoneSolvingMoveTakesItsRingsOffTheCounter) {
    Start("ExtraHard");
    const auto level = session->Level();
    // Plays the solution just far enough for the first rings to count as solved. Stopping right
    // there makes the solving move the last one, so a single undo takes it back.
    for (const Move move : FindSolution(level->State()).moves) {
        session->TapColumn(move.from);
        session->TapColumn(move.to);
        if (level->SolvedItemsCount() > 0) {
            break;
        }
    }
    ASSERT_GT(level->SolvedItemsCount(), 0);
    const UIDailyCurrencyCounter* counter = nullptr;
    // Several views of this kind can hang under the screens' root, one for each game type that
    // counts steps. The enabled one belongs to the run in play.
    UI().screensRoot->ForEach<UIStepsGameTypeView>([&counter](const UIStepsGameTypeView& view) {
        if (view.IsEnabled()) {
            counter = static_cast<const UIDailyCurrencyCounter*>(&view.Counter());
        }
    });
    ASSERT_NE(counter, nullptr);
    // The counter runs after the level, so it is given time to catch up. Undoing earlier could
    // find it still at 0 and prove nothing.
    ASSERT_TRUE(session->RunUntil([&] { return counter->currentValue == level->SolvedItemsCount(); }, 3));

    Tap("hud.undo");
    // Before the undone move no ring was solved, so both numbers return to 0, and the counter is
    // read without any further wait.
    EXPECT_EQ(level->SolvedItemsCount(), 0);
    EXPECT_EQ(counter->currentValue, 0);
}

TEST(WinStreakBarItem, ComesBackToItsSizeAtOnceAndStaysThere) {
    Stage stage{{.size = {1080, 1920}}};
    auto& item = stage.Screens().Add<UIWinStreakProgressBarItem>();
    item.AnimateScaleUp();
    stage.RunFor(0.2);
    EXPECT_GT(item.scale.x, 1);
    item.SetNormalScale();
    // `SetNormalScale` is called in the middle of the growing animation. If that animation were
    // still running, this second would let it pull the size away from 1 again.
    stage.RunFor(1);
    EXPECT_EQ(item.scale, Vec3(1));
}

TEST_F(Daily, AStepWonJustBeforeLeavingLoadsNothingOverTheMainLevel) {
    Start("LimitMoves");
    Solve(*session);
    // Leaves the win taken but the next step not yet loaded, which is the gap this test is about.
    session->Wait(0.1);
    const auto wonStep = Gameplay().levels.limitMovesLevels.CurrentLevel();
    Tap("daily.back");
    // Gives a load still pending from the won step time to fire. The run must still stand on
    // `wonStep` afterwards, and both sources of the current type must name the main game.
    session->Wait(2);
    EXPECT_EQ(Gameplay().levels.limitMovesLevels.CurrentLevel(), wonStep);
    EXPECT_EQ(Levels().Type(), GameType::Default);
    EXPECT_EQ(Gameplay().levels.gameTypeController.CurrentType(), GameType::Default);
    // The run is kept where it stood, for the next entry.
    EXPECT_EQ(Stored("game_daily_game_state"), R"({"LimitMoves":2})");
}

TEST_F(Daily, ARunThatEndsBeforeMidnightLeavesTheDailyGameFromAScreenLeftOpenPastIt) {
    Start("ExtraHard", R"({"extraHardLevelsCountToComplete": 1})");
    WinAndRepair();
    session->JumpClock(24 * 3600);
    Tap("finish.claim");
    ASSERT_TRUE(Appears("finish.play_again"));
    // The claim button is tapped twice on the way out: the first tap leads from the repaired car
    // to the final choice, the second one leaves the daily game.
    Tap("finish.claim");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::Default);
    EXPECT_EQ(Stored("game_daily_game_state"), R"({"ExtraHard":4})");
}

TEST_F(Daily, ACarFinishedBeforeTheLastLevelOfTheRunShowsItsCoinsOnTheCounter) {
    Start("KittyQuestion", "{}", 1);
    const double before = Balance();
    WinAndRepair();
    // The amount stands clear of its coin.
    Screen().ForEach<Label>([](const Label& amount) {
        if (amount.Text() == "+100") {
            // Relies on the layout of the reward: the coin is the first child of the label's
            // parent, and a widget.
            const Widget& coin = static_cast<const Widget&>(*amount.Parent()->Children().front());
            EXPECT_FALSE(coin.ScreenBounds().Overlaps(amount.ScreenBounds()));
        }
    });
    // The loop above checks nothing when no label reads "+100". This line makes sure that there
    // was one; the amount is the `CoinsRewardAmount` given to car_01.
    ASSERT_TRUE(Shows("+100"));
    Tap("finish.claim");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::KittyQuestion);
    EXPECT_EQ(Balance(), before + 100);
    EXPECT_TRUE(Shows(fmt::format("{}", Balance())));
}

TEST_F(Daily, TapToContinueStaysAtOneDistanceUnderTheRepairedCarOrItsCoinsInEveryShapeOfScreen) {
    // The first of two steps leaves the car unfinished, and the second finishes it, with its coins under it.
    Start("KittyQuestion", "{}", 2);
    // The lower bound rises from 100 on the first win to 250 on the second, because the coins then
    // take up room between the car and the text.
    for (const float atLeast : {100, 250}) {
        WinAndRepair();
        const Widget* car = nullptr;
        const Label* text = nullptr;
        Screen().ForEach<UICarView>([&](UICarView& view) { car = &view; });
        Screen().ForEach<TapToContinueButton>(
            [&](TapToContinueButton& button) { text = button.name == "finish.claim" ? &button.textContainer : text; });
        ASSERT_TRUE(car != nullptr && text != nullptr);
        std::vector<float> distances;
        for (const Vec2 screen : screenShapes) {
            session->GetEngine().display.Fit(screen);
            session->Wait(0.05);
            // The gap from the car's lower edge to the text's upper edge is divided by the scale
            // factor, which makes shapes comparable: 300 pixels at a factor of 2 are 150 units of
            // the design.
            distances.push_back((car->ScreenBounds().min.y - text->ScreenBounds().max.y) / Screen().ScaleFactor());
            EXPECT_NEAR(distances.back(), distances.front(), 1) << screen.x << " x " << screen.y;
        }
        EXPECT_GT(distances.front(), atLeast) << "clear of the car, and of its coins";
        Tap("finish.claim");
        ReachBoard(*session);
    }
}

TEST_F(Daily, TheDaysExtraRunEndsWithNoOfferOfAnotherAndLeadsBackToTheMainGame) {
    Start("ExtraHard", R"({"extraHardLevelsCountToComplete": 1})");
    WinAndRepair();
    Tap("finish.claim");
    // Another run is paid for with an ad, whose close button is tapped only after five more
    // seconds. The run that follows is of the same type, which is checked before it is won.
    Tap("finish.play_again");
    ASSERT_TRUE(Appears("ad.close"));
    session->Wait(5);
    Tap("ad.close");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::ExtraHard);

    WinAndRepair();
    Tap("finish.claim");
    ASSERT_TRUE(Appears("finish.claim"));
    EXPECT_FALSE(session->CanTap("finish.play_again"));
    Tap("finish.claim");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::Default);
}

TEST_F(Daily, TheGarageShowsTheNextCarsBoxAfterAFinishedCarAndOpensWithoutAnAdOnceTheCountdownEnds) {
    Start("ExtraHard", R"({"extraHardLevelsCountToComplete": 1})", 1);
    WinAndRepair();
    Tap("finish.claim");
    ASSERT_TRUE(Appears("finish.play_again"));
    Tap("finish.claim");
    ReachBoard(*session);
    ASSERT_TRUE(Shows("Look in at the garage"));
    Tap("hud.daily");
    ASSERT_TRUE(Appears("notready.close"));
    EXPECT_FALSE(Shows("0%")) << "the new car is still in its box, without its labels";
    session->Wait(0.5);
    EXPECT_FALSE(Shows("Look in at the garage")) << "the bubble was answered";

    const auto showsCountdown = [&] {
        // Matched by its beginning alone, since the remaining time after it changes from one
        // second to the next.
        return std::ranges::any_of(Screen().VisibleTexts(),
                                   [](const std::string& text) { return text.starts_with("Next game in"); });
    };
    ASSERT_TRUE(showsCountdown());
    // The result is dropped on purpose: the call empties the record, so the last check sees only
    // what was sent after the countdown ended.
    Sent("mediation");
    session->JumpClock(24 * 3600);
    session->Wait(1.5);
    EXPECT_FALSE(showsCountdown());
    Tap("notready.extra");
    ReachBoard(*session);
    EXPECT_EQ(Levels().Type(), GameType::ExtraHard);
    EXPECT_EQ(Sent("mediation", "show"), Names{});
}

TEST_F(Daily, TheFinalButtonsCloseTheScreenOnceHoweverOftenTheyAreTapped) {
    Start("ExtraHard", R"({"extraHardLevelsCountToComplete": 1})");
    WinAndRepair();
    Tap("finish.claim");
    ASSERT_TRUE(Appears("finish.play_again"));
    Sent("mediation");
    // Taps the button over and over. If the screen closed a second time, a second "show
    // level_finish" would turn up in the record below.
    Hammer("finish.claim", 1);
    ReachBoard(*session);
    EXPECT_EQ(Sent("mediation", "show", "placement"), Names{"show level_finish"});
}

TEST_F(Daily, EveryWaitOfTheFinishScreenComesToRest) {
    Start("ExtraHard", R"({"extraHardLevelsCountToComplete": 1})", 1);
    Solve(*session);
    // The screen waits for the player three times: for the hold, for the claim and for the final
    // choice. An animation that never ends in one of them would keep the game from dozing there.
    ASSERT_TRUE(Appears("workshop.hold"));
    EXPECT_TRUE(ComesToRest()) << "hold";
    session->HoldControl("workshop.hold", 6);
    ASSERT_TRUE(Appears("finish.claim"));
    EXPECT_TRUE(ComesToRest()) << "complete";
    Tap("finish.claim");
    ASSERT_TRUE(Appears("finish.play_again"));
    EXPECT_TRUE(ComesToRest()) << "final";
}

TEST_F(Daily, ALevelWonJustBeforeTheGameWasLeftCountsOnceWhenItIsWonAgain) {
    Start("KittyQuestion");
    Solve(*session);
    session->Restart();
    ReachBoard(*session);
    Tap("hud.daily");
    ReachBoard(*session);
    Solve(*session);
    ASSERT_TRUE(Appears("workshop.hold"));
    // Read while the car still waits for its repair, so the level is booked by the time the finish
    // screen offers the hold. The win cut short by the restart adds nothing: 1, not 2.
    EXPECT_EQ(Project().preferences.KittyQuestionCurrentStepProgress(), 1);
}

TEST_F(Daily, AGameKilledInALimitedRunKeepsTheRunAndTheMovesBoughtForIt) {
    Start("LimitMoves");
    // Killed as the first step is won, before the next one has loaded.
    Solve(*session);
    session->Wait(0.1);
    // Read just before the kill, so that it holds what is left after the winning step and not a
    // new allowance.
    const int leftAfterTheStep = Project().preferences.LimitMovesLeftMovesCount();
    KillAndStartAgain();
    Tap("hud.daily");
    ReachBoard(*session);
    EXPECT_EQ(Project().preferences.LimitMovesCurrentStepProgress(), 1);
    EXPECT_EQ(UI().boosters.limitMoves.LeftMoves(), leftAfterTheStep);

    // Killed after moves were bought for a lost run, and one of them spent.
    UI().daily.debug.SetMinimalMovesCount();
    // Columns 5 and 6 are taken to be empty. One ring goes to 5 and then back and forth, 5 to 6
    // and 6 to 5, until five moves are spent without solving anything; it ends on 5.
    MoveOneRing(0, 5);
    for (int move = 1; move < 5; ++move) {
        MoveOneRing(move % 2 == 1 ? 5 : 6, move % 2 == 1 ? 6 : 5);
    }
    Tap("lose.more_moves");
    ASSERT_TRUE(Appears("ad.close"));
    session->Wait(5);
    Tap("ad.close");
    ReachBoard(*session);
    MoveOneRing(5, 6);
    KillAndStartAgain();
    Tap("hud.daily");
    ReachBoard(*session);
    // The ad paid 5 moves and one of them was spent, which leaves 4. The next offer has already
    // grown to 10.
    EXPECT_EQ(UI().boosters.limitMoves.LeftMoves(), 4);
    EXPECT_EQ(Project().preferences.LimitMovesCurrentStepProgress(), 1);
    EXPECT_EQ(UI().daily.limitMoves.AddMovesReward(), 10);
    // The ring moved from 5 to 6 just before the kill is found there again, so the board is
    // restored along with the count.
    EXPECT_EQ(session->Level()->Columns()[6]->ItemCount(), 1);
}

TEST_F(Daily, MovesBoughtForALostRunAreStoredWithTheDearerNextOffer) {
    Start("LimitMoves");
    Solve(*session);
    session->Wait(3);
    ReachBoard(*session);
    UI().daily.debug.SetMinimalMovesCount();
    MoveOneRing(0, 5);
    for (int move = 1; move < 5; ++move) {
        MoveOneRing(move % 2 == 1 ? 5 : 6, move % 2 == 1 ? 6 : 5);
    }
    ASSERT_TRUE(Appears("lose.more_moves"));
    // A kill as the moves are counted, after the run has stored them. The rule is paid as by an ad that answers
    // outside the close of its screen, whose own writes the mediation holds together.
    const std::string path = folder / "prefs.db";
    std::optional<PreferenceStore::Values> killed;
    // Copies the stored file from within the change signal, which is exactly what a kill at that
    // instant would leave behind. `killed` stays empty if the signal never comes, and the
    // assertion below catches that.
    const Connection kill = UI().boosters.limitMoves.leftMovesChanged.Connect([&] { killed = OnDisk(path); });
    UI().daily.limitMoves.AddMoves();
    ASSERT_TRUE(killed);

    for (const PreferenceStore::Values& values : {*killed, OnDisk(path)}) {
        // The moves and the raised multiplier must be on disk together or not at all. 5 moves
        // beside an old multiplier, or a multiplier of 2 without the moves, fails for either
        // snapshot.
        const bool paid = TextOf(values, PreferenceKeys::gameDailyLimitMovesLeftMovesCountKey) == "5";
        EXPECT_EQ(paid, TextOf(values, PreferenceKeys::gameDailyLimitMovesAddMovesMultiplier) == "2");
    }
}

TEST_F(Daily, AStepsRunsLastLevelWonJustBeforeAKillCountsOnceWithItsRepairStep) {
    KillAroundTheLastWin("KittyQuestion", R"({"kittyQuestionLevelsCountToComplete": 1})", GameType::KittyQuestion);
}

TEST_F(Daily, ALimitedRunsLastStepWonJustBeforeAKillCountsOnceWithItsRepairStep) {
    KillAroundTheLastWin("LimitMoves", R"({"limitMovesLevelsCountToComplete": 1})", GameType::LimitMoves);
}

TEST_F(Daily, AGameKilledAsTheFinishScreenOpensKeepsTheLevelAndTheCarsStepTogether) {
    // The first level finishes the first car, so the next finish shows a car whose looks are not loaded yet.
    Start("KittyQuestion", "{}", 1);
    WinAndRepair();
    Tap("finish.claim");
    ReachBoard(*session);
    Solve(*session);
    // Waits for the popup to become active and not for its hold button, so that the kill falls as
    // early as the screen allows.
    ASSERT_TRUE(session->RunUntil([&] { return UI().popups.manager.IsPopupActive(UIPopup::Finish); }, 10));
    KillAndStartAgain();
    EXPECT_EQ(Project().preferences.KittyQuestionTotalIndex(), 2);
    // car_01 needed a single step and is finished, so it is no longer listed, while the second win
    // stands as the first step of car_02.
    EXPECT_EQ(Stored("unlock_workshop_item_progress_json"), R"({"ProgressItems":{"car_02":1}})");
}

TEST_F(Daily, TheExtraHardGuideLeftOpenByAQuitIsNotShownAgain) {
    // `Start` would close the guide, and here it has to be open when the game is left. Later the
    // board must be reached without anyone closing it.
    ReachTheButton("ExtraHard");
    Tap("hud.daily");
    ASSERT_TRUE(Appears("guide.close"));
    session->Restart();
    ReachBoard(*session);
    Tap("hud.daily");
    EXPECT_TRUE(session->RunUntilBoard(5));
    EXPECT_EQ(Levels().Type(), GameType::ExtraHard);
}

TEST_F(Daily, ALimitedRunLeftUnfinishedGivesWayOnALaterDayToTheNextWholeRun) {
    Start("LimitMoves");
    Solve(*session);
    session->Wait(2);
    ReachBoard(*session);
    Tap("daily.back");
    ReachBoard(*session);

    session->JumpClock(3 * 24 * 3600);
    Tap("hud.daily");
    ReachBoard(*session);
    // Only one step was won, yet the index moves to 3, past all the steps of the old run. The new
    // one begins at step 0 on position 4, with its full allowance of moves.
    EXPECT_EQ(Project().preferences.LimitMovesTotalLevelIndex(), 3);
    EXPECT_EQ(Project().preferences.LimitMovesCurrentStepProgress(), 0);
    EXPECT_EQ(Gameplay().levels.limitMovesLevels.CurrentLevelIndex().position, 4);
    EXPECT_EQ(UI().boosters.limitMoves.LeftMoves(), Gameplay().levels.limitMovesLevels.MovesLimitCount());
}

}  // namespace
}  // namespace PL
