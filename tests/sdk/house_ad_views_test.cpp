/*
 * Shows a banner on a bare stage and resizes the window through all the test shapes, checking that
 * the strip spans the full width, rests on the bottom edge and keeps the height that the screen
 * reports.
 */
#include "sdk/ads/view/house_ad_views.h"

#include <gtest/gtest.h>

#include "engine/canvas/panel.h"
#include "support/stage.h"

namespace PL {
namespace {

TEST(HouseAdBanner, RunsAlongTheWholeFootOfTheWindowAtItsOwnHeight) {
    Stage stage;
    HouseAdScreen screen(stage.canvas);
    screen.ShowBanner(0, Theme::night);
    for (const Vec2 window : screenShapes) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        stage.display.Fit(window);
        // The strip takes on the new size when a frame is run, so its bounds are read after that.
        stage.RunFrames(1);
        const Rect frame{{0, 0}, stage.display.Size()};
        stage.canvas.ForEach<Backdrop>([&](const Backdrop& strip) {
            const Rect box = strip.ScreenBounds();
            EXPECT_FLOAT_EQ(box.Width(), window.x);
            EXPECT_FLOAT_EQ(box.min.y, frame.min.y);
            EXPECT_FLOAT_EQ(box.Height(), screen.BannerHeight());
        });
    }
}

}  // namespace
}  // namespace PL
