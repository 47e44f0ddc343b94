/*
 * Checks which of the mascot's outfit nodes is active as a skin is added to the reskin service and
 * reset again.
 */
#include "daily/workshop/view/mascot.h"

#include <gtest/gtest.h>

#include "economy/reskin/reskin_service.h"
#include "ui/ui_fixture.h"

namespace PL {
namespace {

bool Wears(Node& mascot, std::string_view outfit) {
    bool found = false;
    bool wears = false;
    mascot.ForEach([&](Node& node) {
        if (node.name == outfit) {
            found = true;
            wears = node.IsActive();
        }
    });
    // A name that matches no node fails here; without this check it would look the same as an
    // outfit that is not worn.
    EXPECT_TRUE(found) << outfit;
    return wears;
}

TEST_F(UITest, TheMascotWearsItsCapAllYearAndTheShippedWinterLookGivesItAHat) {
    ReskinService reskin(settings.Get<ReskinSettings>("reskin").skins);
    auto& mascot = screen->Add<UIMascotAnimator>(Widget::Props{}, reskin);
    Step();
    EXPECT_TRUE(Wears(mascot, "everyday"));
    EXPECT_FALSE(Wears(mascot, "winter"));

    // No frame runs after this call, so the outfit has to change within it.
    reskin.AddSkin(ReskinLifecycle::holidayThemeId);
    EXPECT_FALSE(Wears(mascot, "everyday"));
    EXPECT_TRUE(Wears(mascot, "winter"));

    reskin.ResetAllSkin();
    EXPECT_TRUE(Wears(mascot, "everyday"));
    EXPECT_FALSE(Wears(mascot, "winter"));
}

}  // namespace
}  // namespace PL
