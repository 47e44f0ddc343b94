/*
 * Drives canvas widgets through a staged screen: tests add widgets to layers such as Screens() and
 * Popups(), post pointer, wheel and key input, and check what the user would see or reach.
 * Positions given to widgets are canvas units, while pointer positions and ScreenBounds() are
 * screen pixels; at the stage's starting size one pixel is two units. The fixture's click list is
 * shared by its buttons, so a test reads from it both which control reacted and in what order.
 * Input that is only posted takes effect when a later call runs a frame.
 */
#include <gtest/gtest.h>

#include "engine/canvas/paged_scroll_view.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_input.h"
#include "engine/canvas/toggle.h"
#include "support/stage.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

// Deriving from Stage as well lets a test call Press, Step or Screens() directly, and gives it a
// fresh canvas and input of its own.
class CanvasTest : public testing::Test, public Stage {
protected:
    // Puts a button at an offset from its parent's centre and logs its name on a click. The
    // callback copies the name, since the parameter is gone by the time the click comes.
    Button& AddButton(Node& parent, const std::string& name, Vec2 at = Vec2(0)) {
        return parent.Add<Button>({.name = name, .at = at, .onClick = [this, name] { clicks.push_back(name); }});
    }

    // Names of the controls the canvas says a tap could reach now, in the canvas's own order, so
    // that one comparison checks both the set and the order.
    Texts Reachable() {
        Texts names;
        for (const TapTarget& control : canvas.ReachableControls()) {
            names.push_back(control.name);
        }
        return names;
    }

    // Drags in two moves, so that widgets see a drag under way and not one jump, then runs 0.4
    // seconds to let a page finish turning before the test looks.
    void Swipe(Vec2 from, Vec2 by) {
        Press(from);
        MoveTo(from + by / 2.0f);
        MoveTo(from + by);
        Release();
        RunFor(0.4);
    }

    // The centre of a 540 by 960 screen in pixels, where a widget with no offset lies. It doesn't
    // follow a Resize.
    const Vec2 middle{270, 480};
    Texts clicks;
};

TEST_F(CanvasTest, TheDesignAlwaysFitsAndAnchorsFollowTheScreen) {
    auto& corner =
        Screens().Add<Widget>({.at = {-20, -40}, .size = {200, 100}, .anchor = Anchor::topRight, .pivot = {1, 1}});
    auto& strip = Screens().Add<Widget>({.size = {-80, 100}, .anchor = Anchor::alongBottom, .pivot = {0, 0}});
    EXPECT_EQ(corner.ScreenBounds(), (Rect{{430, 890}, {530, 940}}));

    // A taller screen keeps the width of 1080 units and gains height: 1260 pixels become 2520
    // units. The corner stays 40 units, or 20 pixels, below the top, hence 1240.
    Resize({540, 1260});
    EXPECT_EQ(canvas.Size(), Vec2(1080, 2520));
    EXPECT_EQ(corner.ScreenBounds().max, Vec2(530, 1240));

    // A wider screen keeps the height of 1920 units and gains width instead. The strip's size of
    // -80 is relative to the stretched width: 1440 - 80 = 1360 units, or 680 pixels.
    Resize({720, 960});
    EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));
    EXPECT_EQ(strip.ScreenBounds(), (Rect{{0, 0}, {680, 50}}));
}

TEST_F(CanvasTest, AWiderReferenceSpansTheWidthAndALowFrameGrowsWhatStandsAlone) {
    // A tablet's, half as large again: across it as on a phone, with the design's height to spare above.
    canvas.SetReferenceResolution({1620, 2880});
    // The width decides here: 1620 units over 768 pixels leaves 1024 * 1620 / 768 = 2160 units of
    // height. Fitting the full 2880 would have made the canvas wider than 1620.
    Resize({768, 1024});
    EXPECT_EQ(canvas.Size(), Vec2(1620, 2160));
    EXPECT_EQ(canvas.GrowthFor({1000, 1200}), 1);

    // A frame lower than the design leaves more units across: a dialog takes its share of the width as far as the
    // height allows, and nothing ever shrinks.
    canvas.SetReferenceResolution(Theme::designSize);
    Resize({720, 960});
    EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));
    EXPECT_FLOAT_EQ(canvas.GrowthFor({1000, 1100}), 1440 / 1080.0f);
    // Height is the limit here: 360 units stay free, so 1560 / 1440 gives about 1.08, less than
    // the 1.33 that the width would allow.
    EXPECT_FLOAT_EQ(canvas.GrowthFor({960, 1440}), (1920 - 360) / 1440.0f);
    // The height alone would give 1560 / 1900, which is below 1, so the result is held at 1.
    EXPECT_EQ(canvas.GrowthFor({1400, 1900}), 1);
    Resize({540, 960});
    EXPECT_EQ(canvas.GrowthFor({1000, 1200}), 1);
}

TEST_F(CanvasTest, AClickNeedsThePressAndTheReleaseOnALiveButton) {
    auto& button = AddButton(Screens(), "a");
    int ups = 0;
    button.Listen(button.pointerUp, [&] { ++ups; });
    // Each of these comes between a press and its release: the pointer leaves, the button or its
    // parent is disabled, another layer covers it, or the focus goes. The loop undoes the lasting
    // ones so that the next round starts from a live button.
    const std::function<void()> spoilers[] = {
        [&] { MoveTo({10, 10}); },
        [&] { button.SetInteractable(false); },
        [&] { Screens().SetInteractable(false); },
        [&] { Popups().raycastTarget = true; },
        [&] { SetFocus(false); },
    };
    for (const auto& spoil : spoilers) {
        Press(middle);
        EXPECT_EQ(button.State(), ButtonState::Pressed);
        spoil();
        Release();
        button.SetInteractable(true);
        Screens().SetInteractable(true);
        Popups().raycastTarget = false;
        EXPECT_EQ(button.State(), ButtonState::Normal);
    }
    // Five spoilt presses raise pointerUp five times: a press that gives no click still ends, and
    // ends once, so a listener can rely on it to undo what the press began.
    EXPECT_EQ(ups, 5);
    EXPECT_EQ(clicks, Texts());

    Tap(middle);
    EXPECT_EQ(clicks, Texts{"a"});

    // The button is gone before the finger lifts, so the release must neither click nor touch the
    // destroyed node.
    Press(middle);
    button.Destroy();
    Step();
    Release();
    EXPECT_EQ(clicks, Texts{"a"});
}

// The pointer passing over it, and the press itself, need nothing of a widget that only wants its clicks.
TEST_F(CanvasTest, AWidgetThatTakesPressesNeedsToHandleOnlyTheirEnd) {
    struct ClickArea final : Widget {
        ClickArea(Node& parent, Texts& clicks) : Widget(parent, {.size = {200, 200}}), clicks(clicks) {
            raycastTarget = true;
        }
        bool TakesPresses() const override { return true; }
        void OnRelease(Vec2 /*point*/, bool isClick) override { clicks.emplace_back(isClick ? "click" : "release"); }
        Texts& clicks;
    };
    auto& area = Screens().Add<ClickArea>(clicks);
    // Lays the widget out at once, as no frame has run since it was added and the pointer needs
    // its bounds.
    area.Arrange();
    MoveTo(middle);
    MoveTo({10, 10});
    Tap(middle);
    EXPECT_EQ(clicks, Texts{"click"});
}

// Probing the canvas is most of what a tap costs its frame.
TEST_F(CanvasTest, APressProbesTheCanvasOnceAndReachesWhatLiesUnderAPlainNode) {
    struct Counted final : Widget {
        Counted(Node& parent, int& probes) : Widget(parent, {.size = {200, 200}}), probes(probes) {
            raycastTarget = true;
        }
        // Counts the calls and leaves the answer to Widget. The method is const, so the count
        // lives outside, behind a reference.
        bool IsHit(Vec2 point) const override {
            ++probes;
            return Widget::IsHit(point);
        }
        bool TakesPresses() const override { return true; }
        int& probes;
    };
    int probes = 0;
    auto& area = Screens().Add<Node>().Add<Counted>(probes);
    area.Arrange();
    Press(middle);
    // Checked before the release, which may probe again.
    EXPECT_EQ(probes, 1);
    Release();
    EXPECT_EQ(canvas.router.ReceiverAt(middle), &area);
}

TEST_F(CanvasTest, ASecondFingerWorksNoSecondButton) {
    AddButton(Screens(), "a");
    const Vec2 other = ScreenPointOf(AddButton(Screens(), "b", {0, 400}));
    Press(middle);
    // The second finger, pointer 1, goes down and up on "b" while the first still holds "a". Only
    // the finger that began the press may click.
    input.Post(PointerEvent{PointerPhase::Down, other, 1});
    input.Post(PointerEvent{PointerPhase::Up, other, 1});
    Release();
    EXPECT_EQ(clicks, Texts{"a"});
}

TEST_F(CanvasTest, OnlyWhatATapWouldReachIsListed) {
    AddButton(Screens(), "plain", {0, 800});
    AddButton(Screens(), "disabled", {0, 600}).SetInteractable(false);
    AddButton(Screens(), "inactive", {0, 400}).SetActive(false);
    AddButton(Screens(), "invisible", {0, 200}).opacity = 0;
    AddButton(Screens(), "offscreen", {0, 2000});
    AddButton(Screens(), "covered", {0, -200});
    AddButton(Screens(), "raised", {0, -400}).sortingOrder = 1;
    // Spans 100 to 500 units below the centre and is added after the buttons, so it hides
    // "covered" at -200. "raised" at -400 lies within it too but is drawn above, thanks to its
    // sorting order.
    Screens().Add<Panel>({.at = {0, -300}, .size = {600, 400}});
    auto& window = Screens().Add<Widget>({.at = {0, -700}, .size = {100, 100}});
    window.clipsChildren = true;
    // Sits 300 units to the side of a window only 100 wide, so its centre falls in the part that
    // is clipped away.
    AddButton(window, "clipped", {300, 0});
    EXPECT_EQ(Reachable(), (Texts{"plain", "raised"}));

    auto& cover = Popups().Add<Backdrop>();
    EXPECT_EQ(Reachable(), Texts());
    EXPECT_TRUE(canvas.IsPointerOverUI(middle));
    // The backdrop stays in place but lets pointers through, so the two buttons are back. The
    // middle of the screen is then bare, because the panel begins 100 units below it.
    cover.blocksRaycasts = false;
    EXPECT_EQ(Reachable().size(), 2U);
    EXPECT_FALSE(canvas.IsPointerOverUI(middle));
}

TEST_F(CanvasTest, ATapThatRemovesItsButtonWithinOneFrameIsStillNotTheWorlds) {
    auto& button = AddButton(Screens(), "a");
    button.Listen(button.clicked, [&] { button.SetActive(false); });
    // Both events are posted before the one step, so press, click and removal share a frame. The
    // canvas must still claim the point in that frame, or the same tap would also act on the world
    // behind the button.
    input.Post(PointerEvent{PointerPhase::Down, middle});
    input.Post(PointerEvent{PointerPhase::Up, middle});
    Step();
    EXPECT_EQ(clicks, Texts{"a"});
    EXPECT_TRUE(canvas.IsPointerOverUI(middle));
    Step();
    EXPECT_FALSE(canvas.IsPointerOverUI(middle));
}

TEST_F(CanvasTest, LinksAreControlsAndTheTextAroundThemIsNot) {
    auto& label =
        Screens().Add<Label>({.name = "terms", .text = "<link=use>Terms</link> and also <link=privacy>policy</link>"});
    label.Listen(label.linkClicked, [this](const std::string& id) { clicks.push_back(id); });
    // A link is listed as the label's name, a dot and the link's id.
    EXPECT_EQ(Reachable(), (Texts{"terms.use", "terms.privacy"}));
    // Lands on the plain words between the two links and must add nothing to the clicks.
    Tap(middle);
    ASSERT_TRUE(TapControl("terms.privacy"));
    EXPECT_EQ(clicks, Texts{"privacy"});
    EXPECT_EQ(canvas.VisibleTexts(), Texts{"Terms and also policy"});
}

TEST_F(CanvasTest, TextsThatLeaveTheirBoxOrTheScreenAreReported) {
    Screens().Add<Label>({.text = "fits", .size = {200, 60}});
    Screens().Add<Label>({.text = "much too long for this", .size = {100, 40}});
    // Its text fits its own box, but the label is placed at the screen's right edge and reaches
    // past it.
    Screens().Add<Label>({.text = "cut off", .anchor = Anchor::right});
    Screens().Add<Label>({.text = "hidden and too long", .size = {100, 40}}).SetActive(false);
    EXPECT_EQ(canvas.OverflowingTexts(), (Texts{"much too long for this", "cut off"}));
}

TEST_F(CanvasTest, TextsOfAGroupShrinkTogetherToTheLongestAndNoFurther) {
    const auto add = [this](const char* text) -> Label& {
        return Screens().Add<Label>({.text = text, .size = {400, 60}, .fontSize = 48, .wrap = false});
    };
    Label& shortText = add("Terms");
    Label& longText = add("Privacy and its notice");
    Label& hidden = add("A hidden text that is far too long to fit");
    hidden.SetActive(false);
    // The scale at which the long text fits on its own, measured before grouping. The group is
    // expected to settle on 48 times this value.
    const float alone = longText.FittingScale();
    ASSERT_LT(alone, 1);
    ASSERT_EQ(shortText.Layout().fontSize, 48);

    const auto group = TextSizeGroup::Of({&shortText, &longText, &hidden});
    EXPECT_EQ(group->FontSize(), 48 * alone) << "the hidden text has no say";
    EXPECT_EQ(shortText.Layout().fontSize, longText.Layout().fontSize);
    EXPECT_EQ(longText.Layout().fontSize, 48 * alone);
    EXPECT_FALSE(longText.Overflows());

    // A shorter text lets the whole group grow again, and a label that goes leaves the group.
    longText.SetText("Privacy");
    EXPECT_EQ(shortText.Layout().fontSize, 48);
    // Shrinks the group again before the label is destroyed. Otherwise the last check would pass
    // even if the group still counted the label that has gone.
    longText.SetText("Privacy and its notice");
    longText.DestroyNow();
    EXPECT_EQ(shortText.Layout().fontSize, 48);
}

// As in a popup whose main button is taller than the one below it.
TEST_F(CanvasTest, ButtonsOfAGroupShowOneTextSizeWhateverTheirHeightsAndKeepTheirIconsBesideIt) {
    auto& tall = Screens().Add<Button>({.size = {660, 160}, .icon = "ui/icon_ad", .text = "+5 moves"});
    auto& low = Screens().Add<Button>({.at = {0, -200}, .size = {580, 130}, .icon = "ui/icon_ad", .text = "Go"});
    ASSERT_GT(tall.label.Layout().fontSize, low.label.Layout().fontSize);
    // The returned group is dropped on purpose here: its labels must keep it working without the
    // caller holding it.
    TextSizeGroup::Of({&tall.label, &low.label});
    low.SetText("Start the whole run over");
    ASSERT_LT(low.label.FittingScale(), 1) << "the longest text must shrink to show the fault";
    RunFrames(1);
    EXPECT_EQ(tall.label.Layout().fontSize, low.label.Layout().fontSize);
    for (Button* button : {&tall, &low}) {
        const std::string& text = button->label.Text();
        EXPECT_FALSE(button->label.Overflows()) << text;
        // The icon and the text stay one row, centred on the face, with the gap of the button's height between.
        const float iconLeft = button->icon.At().x - button->icon.size.x / 2;
        const float textLeft = button->label.At().x - button->label.Layout().size.x / 2;
        const float textRight = textLeft + button->label.Layout().size.x;
        EXPECT_NEAR(textLeft - (iconLeft + button->icon.size.x), 0.1f * button->Size().y, 0.5f) << text;
        // The row's left and right ends lie equally far from the button's centre, so they add up
        // to zero.
        EXPECT_NEAR(iconLeft + textRight, 0, 0.5f) << text;
    }
}

TEST_F(CanvasTest, ATitleKeepsItsSizeOnARibbonOfAnyWidthAndShrinksOnlyWhenItMust) {
    const auto add = [this](const char* text, float width) -> Label& {
        return Screens().Add<Ribbon>({.text = text, .width = width, .fontSize = Theme::popupTitleSize}).label;
    };
    Label& narrow = add("Settings", 700);
    Label& wide = add("Settings", 810);
    Label& tooLong = add("Terms and conditions of use", 700);
    EXPECT_EQ(narrow.Layout().fontSize, Theme::popupTitleSize);
    EXPECT_EQ(wide.Layout().fontSize, Theme::popupTitleSize);
    EXPECT_LT(tooLong.Layout().fontSize, Theme::popupTitleSize);
    EXPECT_FALSE(tooLong.Overflows());
    // With no font size given, a ribbon takes the larger title style's size from the theme.
    EXPECT_EQ(Screens().Add<Ribbon>({.text = "Level complete!"}).label.Layout().fontSize, Theme::screenTitleSize);
}

TEST_F(CanvasTest, AStackClosesGapsAndGrowsWithItsChildren) {
    auto& column =
        Screens().Add<StackLayout>({.axis = StackAxis::Column, .spacing = 10, .padding = {5, 5}, .align = {0, 1}});
    auto& background = column.Add<Widget>({.anchor = Anchor::fill});
    auto& first = column.Add<Widget>({.size = {100, 40}});
    auto& second = column.Add<Widget>({.size = {60, 20}, .pivot = {0, 1}});
    Step();
    // The filling background takes no place in the stack but follows its size: 100 + 2 * 5 wide,
    // and 40 + 10 + 20 + 2 * 5 = 80 high.
    EXPECT_EQ(background.Size(), Vec2(110, 80));
    // The top inner edge is at 40 - 5 = 35, so the first child's centre is at 35 - 20 = 15. The
    // second is placed by its top left corner: x is -55 + 5 = -50, y is 35 - 40 - 10 = -15.
    EXPECT_EQ(first.At(), Vec2(0, 15));
    EXPECT_EQ(second.At(), Vec2(-50, -15));

    first.SetActive(false);
    Step();
    // An inactive child gives up its room and its spacing: 60 + 10 wide and 20 + 10 high, with the
    // second child now at the top.
    EXPECT_EQ(background.Size(), Vec2(70, 30));
    EXPECT_EQ(second.At(), Vec2(-30, 10));
}

TEST_F(CanvasTest, ASwipeTurnsOnePageAndClicksNothing) {
    auto& view = Screens().Add<PagedScrollView>({.size = {800, 600}});
    for (const char* name : {"one", "two", "three"}) {
        AddButton(view.AddPage(), name);
    }
    // There is no page before the first, so the view springs back to "one".
    Swipe(middle, {100, 0});
    EXPECT_EQ(Reachable(), Texts{"one"});
    Swipe(middle, {-100, 0});
    EXPECT_EQ(Reachable(), Texts{"two"});
    // The second of three pages is halfway, 1 / (3 - 1).
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.5f);
    // 30 pixels are too few to turn the page but too many for a click; the 5 pixels further down
    // still count as a tap on the button.
    Swipe(middle, {-30, 0});
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(clicks, Texts());

    Swipe(middle, {-5, 0});
    EXPECT_EQ(clicks, Texts{"two"});
    input.Post(WheelEvent{{0, -1}});
    RunFor(0.4);
    EXPECT_EQ(Reachable(), Texts{"three"});
}

TEST_F(CanvasTest, AToggleFlipsAndASliderFollowsTheFinger) {
    auto& toggle = Screens().Add<Toggle>({.name = "toggle", .at = {0, 400}});
    ASSERT_TRUE(TapControl("toggle"));
    EXPECT_FALSE(toggle.IsOn());

    auto& slider = Screens().Add<Slider>({.minValue = 10, .maxValue = 20, .hasHandle = true});
    Tap(middle);
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    // Ends 260 pixels right of the middle, past the slider's end, and 200 pixels off it
    // vertically. The drag keeps hold, ignores the height and stops at the maximum.
    Swipe(middle, {260, 200});
    EXPECT_FLOAT_EQ(slider.Value(), 20);
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersAndOnlyWhileItHasTheFocus) {
    auto& field = Screens().Add<TextInput>({.name = "field", .maxLength = 5});
    // Nothing has the focus yet, so this text must go nowhere.
    Type("lost");
    ASSERT_TRUE(TapControl("field"));
    EXPECT_TRUE(input.wantsText);
    // The second letter takes two bytes in UTF-8, and the line break is dropped by a field of one
    // line, which leaves three letters with the caret at the end.
    Type("a\u00f1\no");
    // Left steps over the "o", Backspace removes the whole two-byte letter, and after Home the
    // second Backspace has nothing to remove. "ao" is left with the caret in front.
    for (const KeyCode key : {KeyCode::Left, KeyCode::Backspace, KeyCode::Home, KeyCode::Backspace}) {
        input.Post(key);
    }
    // Two of the five characters are taken, so just "<u>" still fits. It must show as typed and
    // not act as markup.
    Type("<u>toomuch");
    EXPECT_EQ(field.Text(), "<u>ao");
    EXPECT_TRUE(Shows("<u>ao"));

    Tap({10, 10});
    // The caret stood before the "a", so with the focus this key would have removed it.
    input.Post(KeyCode::Delete);
    Step();
    EXPECT_EQ(field.Text(), "<u>ao");
    EXPECT_FALSE(input.wantsText);
}

TEST_F(CanvasTest, AFieldOfManyLinesScrollsToKeepTheCaretInView) {
    auto& field = Screens().Add<TextInput>({.name = "field", .size = {720, 420}, .multiline = true});
    const Panel* caret = nullptr;
    // The caret has no accessor, so it is found as the field's pill-shaped panel.
    field.ForEach<Panel>([&](const Panel& panel) { caret = panel.style == PanelStyle::Pill ? &panel : caret; });
    ASSERT_NE(caret, nullptr);
    const auto inView = [&] {
        // The overlap equals the caret's own bounds only if the caret lies wholly inside the
        // field.
        return field.ScreenBounds().Intersection(caret->ScreenBounds()) == caret->ScreenBounds();
    };
    std::string draft;
    for (int line = 1; line <= 12; ++line) {
        draft += "a draft of many lines\n";
    }
    field.SetText(draft);
    field.SetFocus(true);
    Step();
    EXPECT_TRUE(inView()) << "with a text given";
    field.SetText("");
    ASSERT_TRUE(TapControl("field"));

    for (int line = 1; line <= 12; ++line) {
        // Typed letter by letter, so that the field must follow the caret through many small edits
        // and not one large change.
        for (const char letter : std::to_string(line) + " more") {
            Type(std::string(1, letter));
        }
        input.Post(KeyCode::Enter);
        Step();
        EXPECT_TRUE(inView()) << "after line " << line;
    }
    // One word without a space, far wider than the field, so it has to break inside the word and
    // run over several lines.
    Type(std::string(300, 'w'));
    EXPECT_TRUE(inView()) << "at the end of a wrapped paragraph";
    for (const KeyCode key : {KeyCode::Home, KeyCode::Right, KeyCode::End, KeyCode::Left}) {
        input.Post(key);
        Step();
        EXPECT_TRUE(inView()) << "after key " << static_cast<int>(key);
    }
}

}  // namespace
}  // namespace PL
