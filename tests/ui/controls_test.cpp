/*
 * Puts the HUD and menu controls on the fixture's screen one at a time, changes a value, a service
 * or the time, and reads back the texts, pictures, colours and events that follow. Controls that
 * depend on game services get small fakes with plain fields, which raise their change events
 * themselves, so a test changes the state and the control must follow. Many bodies depend on their
 * order: a run of time before or after a change decides which state the next expectation sees. The
 * last tests stand on the bare fixture, as their controls need none of the fakes.
 */
#include "api/puzzle/boosters.h"
#include "core/time/time_source.h"
#include "support/fake_levels_controller.h"
#include "support/test_analytics.h"
#include "ui/controls/bubble_hint.h"
#include "ui/controls/cooldown.h"
#include "ui/controls/currency_counter.h"
#include "ui/controls/hud_buttons.h"
#include "ui/controls/hud_labels.h"
#include "ui/controls/preloader_animation.h"
#include "ui/controls/recycling_list.h"
#include "ui/controls/sprite_switchers.h"
#include "ui/controls/switches.h"
#include "ui/controls/timer.h"
#include "ui/ui_fixture.h"
#include "ui/views_settings.h"

namespace PL {
namespace {

// One counter serves as both the undo steps and the moves left, so a single Setup drives either
// control.
struct FakeBoosters final : IUndoService, ILimitMovesService {
    bool IsUndoAvailable() const override { return left > 0; }
    int UndoLeft() override { return left; }
    // The undo button's "+3" in the test below comes from this number.
    int UndoCountForAd() const override { return 3; }
    void Undo() override {}
    // Goes through Setup, so adding raises the events too. A negative count takes away and nothing
    // stops it at zero: 6 left and -1 give 5.
    void AddAvailableCount(int count) override { Setup(0, left + count); }
    void MakeUndoOnLevelStart() override {}
    int LeftMoves() const override { return left; }
    int MaxMoves() const override { return 0; }
    void AddAvailableMoves(int count) override { AddAvailableCount(count); }
    void Setup(int /*maxMoves*/, int leftMoves) override {
        // Stored before the events are raised, so that a listener asking for the count during the
        // event gets the new one.
        left = leftMoves;
        undoStateChanged.Raise();
        leftMovesChanged.Raise();
    }

    int left = 6;
};

struct FakeLevels final : FakeLevelsController, IGameTypeController {
    // The shop test's report says position=12, one more than this index.
    FakeLevels() { totalLevelIndex = 11; }

    bool IsTutorial() const override { return tutorial; }
    GameType Type() const override { return type; }
    void SkipTutorial() override { tutorial = false; }
    GameType CurrentType() const override { return type; }
    ILevelsController& LevelsController() const override { throw std::logic_error("not needed"); }
    void SetGameType(GameType value) override { type = value; }

    bool tutorial = true;
    GameType type = GameType::Default;
};

class ControlsTest : public UITest {
protected:
    // Every call makes a new button on the same key and the same store, which lets a later button
    // pick up the cooldown that an earlier one saved.
    UICooldownableButton& AddFreeCoins() {
        return screen->Add<UICooldownableButton>(Button::Props{.text = "+50"}, "free_coins", time, store, clock.zone);
    }

    const Widget::Props place;
    RealTimeSource time{clock};
    FakeBoosters boosters;
    FakeLevels levels;
};

// Writes the visible parts of a badge as one string, the play icon as ">" and then the count. An
// icon beside "+5" gives ">+5", and a badge with neither part gives an empty string.
std::string PartsOf(const UIBadge& badge) {
    return (badge.playIcon.IsActive() ? ">" : "") + (badge.countText.IsActive() ? badge.countText.Text() : "");
}

TEST_F(ControlsTest, BadgesShowTheirNumberOrTheirAd) {
    auto& plain = screen->Add<UIBadge>();
    auto& amount = screen->Add<UILongBadge>();
    // With no value set, the plain badge offers its play icon while the long one is blank. A value
    // reverses this: the plain badge drops the icon for the number, the long one shows both.
    EXPECT_EQ(PartsOf(plain), ">");
    EXPECT_EQ(PartsOf(amount), "");
    plain.SetValue(3);
    amount.SetValue(5);
    EXPECT_EQ(PartsOf(plain), "3");
    EXPECT_EQ(PartsOf(amount), ">+5");

    auto& progress = screen->Add<UIProgressBadge>(place);
    // Each row holds a value, a maximum and the expected plate with its parts. 1 of 3 gives the
    // long plate with the icon and "1/3"; 3 of 3 keeps the plate but loses both parts; 1 of 1
    // shows nothing. One badge goes through all rows, so a part left over from the row before
    // would show up. Only the first row needs to name std::tuple, as the element type is deduced
    // from it.
    for (const auto& [value, max, look] :
         {std::tuple(0, 0, ""), {0, 1, "short>"}, {1, 1, ""}, {1, 3, "long>1/3"}, {3, 3, "long"}}) {
        progress.SetValue(value);
        progress.SetMaxValue(max);
        EXPECT_EQ(progress.MaxValue(), max);
        const std::string plate = std::string(progress.shortBadgeBackground.IsActive() ? "short" : "") +
                                  (progress.longBadgeBackground.IsActive() ? "long" : "");
        EXPECT_EQ(plate + PartsOf(progress), look);
    }
}

TEST_F(ControlsTest, AListMovesByARowAndAHalfForEachTurnOfTheWheelAndStopsAtItsEnds) {
    auto& list = screen->Add<RecyclingList>(Widget::Props{.size = {600, 400}});
    // Without a gap a row takes up exactly its height of 100, so a turn of the wheel is a row and
    // a half, or 150.
    list.spacing = 0;
    list.SetSource({.count = [] { return 30; },
                    .height = [](int) { return 100.0f; },
                    .make = [](Widget& parent) -> Widget& { return parent.Add<Widget>({.size = {600, 100}}); },
                    .fill = [](Widget&, int) {}});
    RunFrames(1);
    // The frame after the post lets the list handle the wheel before its position is read.
    const auto turn = [this](float turns) {
        input.Post(WheelEvent{{0, turns}});
        RunFrames(1);
    };
    // The wheel event carries no position, so the pointer must be over the list first.
    MoveTo(ScreenPointOf(list));
    turn(-2);
    EXPECT_EQ(list.ScrollPosition(), 300);
    turn(1);
    EXPECT_EQ(list.ScrollPosition(), 150);
    // Five turns back from 150 would lead to -600, and the list stops at 0. The 100 turns after it
    // would go 15000 down, far past the 3000 of content, and end at the scroll size.
    turn(5);
    EXPECT_EQ(list.ScrollPosition(), 0);
    turn(-100);
    EXPECT_EQ(list.ScrollPosition(), list.ScrollSize());
}

TEST_F(ControlsTest, AStateBadgeTakesTheFirstRecordOfAStateAndIgnoresAStateWithout) {
    using State = UIButtonsStateBadge::State;
    auto shipped = settings.Get<UIViewsSettings>("views").badge;
    // Changing the last record leaves Complete without one, so the badge hides, and gives
    // Attention a second one, whose picture must lose to that of the first.
    shipped.badgeStates.back().state = State::Attention;
    auto& badge = screen->Add<UIButtonsStateBadge>(shipped);
    badge.SetState(State::Complete);
    EXPECT_FALSE(badge.IsActive());
    badge.SetState(State::Attention);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(badge.image, assets.GetPicture("ui/badge_attention"));
}

TEST_F(ControlsTest, TheUndoButtonOffersAnAdOnceItsStepsAreSpentAndCatchesUpWhenEnabled) {
    auto& button = screen->Add<UIUndoButton>(place, boosters);
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"6"});
    boosters.Setup(0, 0);
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"+3"});
    // The change to 2 steps comes while the button is inactive. Once active again it must read
    // "2", not the "+3" it showed last.
    button.SetActive(false);
    boosters.Setup(0, 2);
    EXPECT_TRUE(button.HasBadge());
    button.SetActive(true);
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"2"});

    button.SetInteractable(false);
    EXPECT_EQ(button.icon.color.a, 0.5f);
    EXPECT_EQ(button.face.ShownImage(), assets.GetPicture("ui/button_grey"));
}

TEST_F(ControlsTest, TheShopButtonOnlyReportsDuringTheTutorial) {
    TestAnalytics analytics(static_cast<Stage&>(*this));
    installer.factory.BindSingle(UIPopup::Shop,
                                 [](Node& root) -> UIPopupView& { return root.Add<UIPopupView>(UIPopup::Shop); });
    screen->Add<UIShopButton>(place, levels, popups, sound, feedback, analytics.tracker);
    // In the tutorial a tap sends its analytics event and does nothing more: no popup opens and no
    // sound plays.
    ASSERT_TRUE(TapControl("hud.shop"));
    EXPECT_EQ(analytics.Take(), Texts{"shop_tap position=12"});
    EXPECT_FALSE(popups.IsAnyPopupActive());
    EXPECT_EQ(sound.Take(), Texts());

    levels.SkipTutorial();
    ASSERT_TRUE(TapControl("hud.shop"));
    EXPECT_TRUE(popups.IsPopupActive(UIPopup::Shop));
    EXPECT_EQ(sound.Take(), Texts{"SystemTap"});
    EXPECT_EQ(feedback.Take(), Texts{"LightImpact"});
}

TEST_F(ControlsTest, TheLevelLabelSpeaksForTheCurrentGameType) {
    auto& label = screen->Add<UILevelText>(place, levels);
    for (const auto& [type, text] : {std::pair(GameType::Default, "Level 12"), {GameType::None, ""}}) {
        levels.SetGameType(type);
        // The id is set again after the type has changed, so the label gets its text under the new
        // type. For None the text is empty although the id is still 12.
        label.SetLevelId(12);
        EXPECT_EQ(label.Text(), text);
    }
}

TEST_F(ControlsTest, TheMovesThrobFromTheDangerCountDown) {
    auto& badge = screen->Add<UILimitMovesBadge>(place, boosters);
    EXPECT_EQ(badge.text.look.color, badge.normalColor);
    // The danger count itself already counts as danger, not just the numbers below it.
    boosters.Setup(0, badge.dangerMovesCount);
    EXPECT_EQ(badge.text.look.color, badge.dangerColor);
    RunFor(0.2);
    // One down and two up end one above the danger count, which stops the throb. The text keeps
    // the scale it had reached, so two readings 0.2 seconds apart are equal.
    boosters.AddAvailableMoves(-1);
    boosters.AddAvailableMoves(2);
    const float scale = badge.text.scale.x;
    EXPECT_GT(scale, 1);
    RunFor(0.2);
    EXPECT_EQ(badge.text.scale.x, scale);
}

TEST_F(ControlsTest, ASettingsRowIsOneButtonThatLeavesItsStateToItsOwner) {
    int clicks = 0;
    auto& row = screen->Add<UIToggleContainer>(
        {.icon = "ui/icon_sound", .iconOff = "ui/icon_sound_off", .onClick = [&] { ++clicks; }});
    Tap(ScreenPointOf(row.toggleButton));
    EXPECT_EQ(clicks, 1);
    // The tap ran the callback but left the toggle on: the state changes only when the owner calls
    // SetOn.
    EXPECT_TRUE(row.toggleButton.IsOn());
    row.SetOn(false);
    EXPECT_EQ(row.iconImage.ShownImage(), assets.GetPicture("ui/icon_sound_off"));
    EXPECT_EQ(row.titleText.look.color, row.colorOff);
}

TEST_F(ControlsTest, AMaterialSwitcherGreysOneImageOrAWholeFigureAndBack) {
    auto& icon = screen->Add<Image>({.image = "ui/coin"});
    auto& figure = screen->Add<Widget>();
    auto& head = figure.Add<Image>({.image = "ui/star"});
    // Placed a level deeper than the head, to show that the switcher reaches past the direct
    // children.
    auto& hand = figure.Add<Widget>().Add<Image>({.image = "ui/star"});
    UIImageMaterialSwitcher image(icon);
    UISpineMaterialSwitcher skeleton(figure);
    // The two materials are swapped, so active means grey here. A switcher that ignored these
    // fields would fail the checks below.
    skeleton.disabledMaterial = ImageMaterial::Normal;
    skeleton.activeMaterial = ImageMaterial::Grey;

    image.SetIsActive(false);
    skeleton.SetIsActive(true);
    EXPECT_FALSE(image.IsActive());
    EXPECT_EQ(icon.material, ImageMaterial::Grey);
    EXPECT_EQ(head.material, ImageMaterial::Grey);
    EXPECT_EQ(hand.material, ImageMaterial::Grey);
    image.SetIsActive(true);
    skeleton.SetIsActive(false);
    EXPECT_EQ(icon.material, ImageMaterial::Normal);
    EXPECT_EQ(hand.material, ImageMaterial::Normal);
}

TEST_F(ControlsTest, ABubbleSurvivesItsFirstFrameAndEachShowRestartsItsWait) {
    auto& bubble = screen->Add<UIBubbleHint>({.text = "Hint"});
    bubble.ShowAnimated();
    RunFor(4);
    EXPECT_TRUE(Shows("Hint"));
    // Shown again 4 seconds in, the bubble is still opaque 4.9 seconds later, 8.9 after the first
    // show, and gone at 5.4. The wait therefore counts from the latest show.
    bubble.ShowAnimated();
    RunFor(4.9);
    EXPECT_EQ(bubble.opacity, 1);
    RunFor(0.5);
    EXPECT_FALSE(bubble.IsActive());

    bubble.ShowAnimated();
    RunFor(0.2);
    EXPECT_FALSE(bubble.AcceptsInput());
    RunFor(0.1);
    EXPECT_TRUE(bubble.AcceptsInput());
}

TEST_F(ControlsTest, ACooldownOutlivesItsButtonAndEndsEvenOnTheExactInstant) {
    auto& first = AddFreeCoins();
    first.Show();
    first.SetCooldownTime(300);
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"05:00"});
    EXPECT_TRUE(store.GetString("free_coins").value().starts_with('-'));
    first.DestroyNow();

    // 298 of the 300 seconds pass with no button alive. The second one reads the saved end and has
    // 2 seconds to go.
    Skip(298);
    auto& second = AddFreeCoins();
    second.Show();
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"00:02"});
    Step(1);
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"00:01"});
    Step(1);
    // At the exact end IsCooldown is still true, yet the text must already be back to "+50"; the
    // text can't rely on that flag alone.
    EXPECT_TRUE(second.IsCooldown());
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"+50"});

    second.SetCooldownTime(60);
    second.ResetCooldown();
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"+50"});
}

TEST_F(ControlsTest, AnUnreadableCooldownIsNone) {
    // Each text must count as no cooldown: a word, an empty string, a number too big for 64 bits,
    // and one that fits into 64 bits but is refused all the same.
    for (const char* stored : {"soon", "", "99999999999999999999", "4611686018427387903"}) {
        store.SetString("free_coins", stored);
        EXPECT_FALSE(AddFreeCoins().IsCooldown()) << stored;
    }
}

TEST_F(ControlsTest, ACountdownStopsWithItsViewAndMayBeRestartedByItsListener) {
    auto& countdown = screen->Add<UICountdownDateTimeText>(Label::Props{}, time);
    countdown.localizationKey = "gameplay.level_label.default";
    countdown.StartCountdown(clock.Now().AddMinutes(65));
    // 65 minutes read as "05:00" because the whole hour isn't shown. The word "Level" comes from
    // the borrowed localization key.
    EXPECT_EQ(countdown.cooldownText.Text(), "Level 05:00");
    countdown.Hide();
    RunFor(2);
    EXPECT_EQ(countdown.cooldownText.Text(), "Level 05:00");

    int rounds = 0;
    // The listener starts the next countdown from inside the finish event. Rounds one and two
    // restart it and the third doesn't, so the count stays at 3 for the rest of the 6 seconds.
    countdown.Listen(countdown.onCooldownFinished, [&] {
        if (++rounds < 3) {
            countdown.StartCountdown(clock.Now().AddSeconds(0.5));
        }
    });
    countdown.Show();
    countdown.StartCountdown(clock.Now().AddSeconds(0.5));
    RunFor(6);
    EXPECT_EQ(rounds, 3);
}

TEST_F(ControlsTest, ATimerTicksAtOnceAndEverySecondUntilItIsDestroyed) {
    int ticks = 0;
    auto& timer = screen->Add<UITimer>(Label::Props{}, clock);
    // Counts its own calls: the first returns 65 minutes, which reads as 1h 5m, and each later one
    // a minute less.
    const auto left = [&] { return TimeSpan::FromMinutes(65 - ticks++); };
    timer.Setup(left, false);
    EXPECT_EQ(timer.Text(), "<mspace=0.57em>1</mspace>h <mspace=0.57em>5</mspace>m");
    timer.Setup(left, false);
    RunFor(2.2);
    // Each Setup ticks once at once and 2.2 seconds add two more, which makes 4. Had the first
    // Setup's ticking gone on beside the second's, there would be more.
    EXPECT_EQ(ticks, 4);
    timer.Destroy();
    RunFor(2);
    EXPECT_EQ(ticks, 4);
}

TEST_F(UITest, TheCurrencyCounterCountsOneByOneAndFinishesARunBeforeTheNext) {
    auto& counter = screen->Add<UIDailyCurrencyCounter>({.icon = "ui/star"});
    const auto shown = [&] { return canvas.VisibleTexts().at(0); };
    Texts seen;
    // Looks at the text after every frame of a sixtieth of a second and notes it only when it
    // differs from the last one noted, so a number skipped or shown twice would appear in the
    // list.
    const auto watch = [&](double seconds) {
        for (double time = 0; time < seconds; time += 1.0 / 60) {
            RunFor(1.0 / 60);
            if (seen.empty() || seen.back() != shown()) {
                seen.push_back(shown());
            }
        }
    };
    counter.SetValue(5, true);
    counter.SetValueAnimated(8);
    watch(3);
    EXPECT_EQ(seen, (Texts{"5", "6", "7", "8"}));

    // A new rise ends the one under way at once, and then counts on from there.
    seen.clear();
    counter.SetValueAnimated(11);
    watch(0.6);
    // Makes sure the run to 11 is still under way, or the next rise would have nothing to cut
    // short.
    ASSERT_NE(seen.back(), "11");
    counter.SetValueAnimated(13);
    RunFor(0);
    EXPECT_EQ(shown(), "11");
    watch(3);
    EXPECT_EQ(seen.back(), "13");
    EXPECT_EQ(std::ranges::count(seen, "12"), 1);

    counter.SetValueAnimated(12);
    // A plain SetValue drops the run towards 12, which must not come back in the 2 seconds after
    // it.
    counter.SetValue(4, true);
    RunFor(2);
    EXPECT_EQ(shown(), "4");
    seen.clear();
    counter.SetValueAnimated(3);
    watch(2);
    EXPECT_EQ(seen, (Texts{"4", "3"}));
}

TEST_F(UITest, TheLoadingIconChangesAtEveryLanding) {
    auto& preloader = screen->Add<UIPreloaderBouncingBallAnimation>({.icons = {"ui/coin", "ui/star", "ui/knob"}});
    // The checks fall at 0.8, 1.5, 2.2 and 2.9 seconds, with one landing between each two. The
    // fourth expects the first icon again, as the list starts over.
    RunFor(0.1);
    for (const char* expected : {"ui/coin", "ui/star", "ui/knob", "ui/coin"}) {
        RunFor(0.7);
        EXPECT_EQ(preloader.ShownIcon(), assets.GetPicture(expected)) << expected;
    }
}

TEST_F(UITest, TheAspectSwitcherGoesByTheSizeAtTheStart) {
    for (const float height : {100.f, 101.0f}) {
        auto& image = screen->Add<Image>({.size = {100, 50}});
        image.Add<UISpriteAspectSwitcher>(image, "ui/coin", "ui/star");
        // The height changes after the switcher is added but before the first step. Had the
        // switcher read the size on being added, both images would be 100 by 50 and get the same
        // picture. The limit is sharp: 100 by 100 still gives the coin, 100 by 101 the star.
        image.size.y = height;
        Step();
        EXPECT_EQ(image.image, assets.GetPicture(height == 100 ? "ui/coin" : "ui/star"));
    }
}

}  // namespace
}  // namespace PL
