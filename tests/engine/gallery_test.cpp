/*
 * Lays out one crowded screen with the theme's widgets in many of their styles and states, then
 * checks that no text overflows and that the whole is drawn in few batches. Three helpers fill the
 * same screen from top to bottom, and the test adds the backdrop before them so that it lies
 * behind. The screen can also be saved as a picture.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_input.h"
#include "engine/canvas/toggle.h"
#include "engine/render/draw_list.h"
#include "support/stage.h"

namespace PL {
namespace {

// Places its parts from the screen's top edge, so negative y values lead down into the screen.
void AddTopBar(Widget& screen) {
    auto& counter =
        screen.Add<Panel>({.at = {220, -110}, .size = {240, 84}, .anchor = Anchor::topLeft, .style = PanelStyle::Pill});
    // Larger than the 84 units of the pill's height, so the coin stands out 10 units above and
    // below it. The number beside it is moved right to make room.
    counter.Add<Image>({.image = "ui/coin", .size = {104, 104}, .anchor = Anchor::left});
    counter.Add<Label>({.text = "1250", .at = {20, 0}, .style = TextStyle::Light});
    screen.Add<Label>({.text = "Level 48", .at = {0, -110}, .anchor = Anchor::top, .style = TextStyle::Title});
    screen.Add<Button>(
        {.at = {-260, -108}, .anchor = Anchor::topRight, .color = ButtonColor::Violet, .icon = "ui/icon_restart"});
    screen.Add<Button>(
        {.at = {-110, -108}, .anchor = Anchor::topRight, .color = ButtonColor::Red, .icon = "ui/icon_close"});
}

// Fills a panel with a column that sizes itself to its children, so that an added row needs no
// positions worked out by hand.
void AddDialog(Widget& screen) {
    auto& dialog = screen.Add<Panel>({.at = {0, 150}, .size = {920, 960}});
    dialog.Add<Ribbon>({.text = "Level complete!", .at = {0, -10}, .anchor = Anchor::top});
    auto& column = dialog.Add<StackLayout>({.at = {0, -30}, .axis = StackAxis::Column, .spacing = 34});
    // Includes letters and marks outside ASCII, which the font must supply as well.
    column.Add<Label>({.text = "AVATAR Today, ¿Mañana?", .style = TextStyle::Heading});
    column.Add<Label>(
        {.text =
             "Sort the <color=#ff4f5e>rings</color> by colour, and find our <link=terms><u>fine print</u></link> here.",
         .width = 760});
    // The tag gives the characters one fixed width, so a running clock wouldn't shift as its
    // digits change.
    column.Add<Label>({.text = "Next in <mspace=0.6em>11:08</mspace>", .style = TextStyle::Caption});
    auto& row = column.Add<StackLayout>({});
    row.Add<Toggle>({.isOn = true});
    row.Add<Toggle>({.isOn = false});
    row.Add<Image>({.image = "ui/star"});
    row.Add<Image>({.image = "ui/star_empty"});
    // The frame is a child that fills the card, so the two styles are drawn one over the other at
    // the same size.
    row.Add<Panel>({.size = {130, 130}, .style = PanelStyle::Card})
        .Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Frame});
    column.Add<Slider>({.value = 0.6f, .hasHandle = true});
    auto& input = column.Add<TextInput>({.placeholder = "Tell us more"});
    // The tag is typed text and must show as it stands. The focus that follows puts the caret into
    // the picture too.
    input.SetText("Typed <u>text");
    input.SetFocus(true);
}

// Works upwards from the lower part of the screen: offsets are from the centre, and the bottom
// edge lies 960 units below it.
void AddButtons(Widget& screen) {
    screen.Add<Image>({.image = "ui/soft/rays", .at = {-330, -460}, .size = {420, 420}, .color = Theme::gold});
    // Added after the rays at the same spot, so that it is drawn on top of them.
    screen.Add<Label>({.text = "+20", .at = {-330, -460}, .style = TextStyle::Reward});
    screen.Add<Button>({.name = "claim", .at = {180, -450}, .size = {520, 160}, .text = "Claim"}).face.shine = 0.3f;
    screen.Add<Button>({.at = {-260, -660},
                        .color = ButtonColor::Orange,
                        .icon = "ui/icon_play",
                        .text = "+50",
                        .trailingIcon = "ui/coin"});
    // The test finds this button by its name to hold it down, so the name must match there. Its
    // long text also tries how a label fits its face.
    screen.Add<Button>({.name = "pressed", .at = {260, -660}, .color = ButtonColor::Blue, .text = "Pressed, and long"});
    screen.Add<Button>({.at = {-360, -850}, .size = {230, 150}, .icon = "ui/icon_undo"});
    // Disabled, so that this look is part of the checks as well.
    screen.Add<Button>({.at = {-90, -850}, .size = {230, 150}, .icon = "ui/icon_extra_stick"}).SetInteractable(false);
    screen.Add<Button>({.at = {270, -850}, .size = {224, 80}, .icon = "ui/coin", .text = "500"});
}

// Set RINGLET_GALLERY to a file name to look at the theme.
TEST(Gallery, EveryWidgetOfTheThemeFitsAndTheyShareFewDrawCalls) {
    // 810 by 1440 has the same shape as the design, so the canvas is 1080 by 1920 units and the
    // positions in the helpers hold as written.
    Stage stage({.size = {810, 1440}});
    Widget& screen = stage.Screens();
    screen.Add<Backdrop>(Color::Hex(0x2a2470), Color::Hex(0x8458b8));
    AddTopBar(screen);
    AddDialog(screen);
    AddButtons(screen);
    stage.RunFor(0.3);
    // Pressed and not released, so the button is drawn held down. value() throws if the button
    // can't be reached, which ends the test here.
    stage.Press(stage.canvas.ReachablePoint("pressed").value());
    stage.RunFor(0.1);

    EXPECT_EQ(stage.canvas.OverflowingTexts(), std::vector<std::string>());
    // Batches grow in number when neighbours in drawing order can't be drawn together, so a widget
    // that breaks up the order shows here.
    EXPECT_LE(stage.BuildDrawList().Batches().size(), 12U);
    if (const char* file = std::getenv("RINGLET_GALLERY")) {
        stage.Screenshot(file);
    }
}

}  // namespace
}  // namespace PL
