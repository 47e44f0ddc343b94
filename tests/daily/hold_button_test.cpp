/*
 * Presses and releases the workshop's repair button through the canvas and checks its finger hint,
 * its fill level and the sounds that begin and end a hold.
 */
#include "daily/workshop/view/hold_button.h"

#include <gtest/gtest.h>

#include "daily/game/view/daily_hints.h"
#include "engine/canvas/image.h"
#include "ui/ui_fixture.h"

namespace PL {
namespace {

/// The repair button on its own, pressed with a real pointer.
class HoldButton : public UITest {
protected:
    HoldButton() { button.Show(); }

    void PressIt() {
        // The point is looked up on the canvas, so a button that cannot be reached ends the test
        // at value().
        Press(canvas.ReachablePoint("workshop.hold").value());
        RunFor(0.5);
    }

    UIHoldButton& button =
        screen->Add<UIHoldButton>(Widget::Props{.size = {560, 170}}, HoldButtonSettings{}, feedback, sound);
};

TEST_F(HoldButton, AFingerPointsAtItWhenItShowsAgainJustAfterAHide) {
    button.Hide();
    button.Show();
    RunFor(1);
    bool fingerShows = false;
    button.ForEach<UIAnimatedFingerHint>([&](UIAnimatedFingerHint& finger) {
        finger.ForEach<Image>([&](const Image& picture) { fingerShows = picture.IsEnabled() && finger.IsActive(); });
    });
    EXPECT_TRUE(fingerShows);
}

TEST_F(HoldButton, LettingGoStopsTheHoldSoundByName) {
    PressIt();
    Release();
    EXPECT_EQ(sound.Take(), (Texts{"HoldRepairButton", "StopHoldRepairButton"}));
    // Half a second of holding is too short to fill the button.
    EXPECT_LT(button.FillLevel(), 1);
}

TEST_F(HoldButton, AScreenClosedDuringTheHoldCutsItsSoundOnce) {
    PressIt();
    button.SetActive(false);
    // These frames give a second stop sound its chance to appear, which the exact list would then
    // reject.
    RunFor(0.1);
    EXPECT_EQ(sound.Take(), (Texts{"HoldRepairButton", "StopHoldRepairButton"}));
}

}  // namespace
}  // namespace PL
