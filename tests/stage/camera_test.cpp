/*
 * Drives the game's camera on a stage whose size and frames the test controls, then reads back
 * what the camera shows, announces and passes on to a bound canvas or a marker. A new screen size
 * is taken up in a frame, so the tests step the stage before they look.
 */
#include <gtest/gtest.h>

#include "stage/camera_controller.h"
#include "stage/canvas_camera_binding.h"
#include "stage/look_at.h"
#include "support/fake_rendering_settings.h"
#include "support/stage.h"

namespace PL {
namespace {

/// The game's camera over a stage, and what keeps the canvas and its widgets in line with it.
class CameraTest : public testing::Test {
protected:
    FakeRenderingSettings rendering;
    Stage stage;
    CameraController& camera = stage.World().Add<CameraController>(rendering);
};

TEST_F(CameraTest, TheCameraFitsNarrowScreensToTheWidthAndWideOnesToTheHeight) {
    struct Case {
        bool orthographic;
        float screenWidth;
        float visibleHeight;
    };
    // The height is 10000, so a width of 5000 is an aspect of 0.5 and 10.4 high means 5.2 wide.
    // The same 5.2 holds at 0.69 and, for the orthographic camera, at 0.74 * 7.028. Past the
    // threshold the height is a fixed 6.
    for (const Case& c : {Case{false, 5000, 10.4f},
                          {false, 6900, 5.2f / 0.69f},
                          {false, 6901, 6},
                          {true, 7400, 2 * 3.514f},
                          {true, 7500, 6}}) {
        camera.orthographic = c.orthographic;
        stage.Resize({c.screenWidth, 10000});
        stage.Step();
        EXPECT_NEAR(camera.VisibleSize(10).y, c.visibleHeight, 0.002) << c.screenWidth;
    }
}

TEST_F(CameraTest, TheCameraAnnouncesOnlyRealChangesAndFollowsTheRenderingSettings) {
    int changes = 0;
    camera.Listen(camera.onFieldOfViewChanged, [&] { ++changes; });
    stage.RunFrames(3);
    // The first frame fits the camera and counts as the one change; the next two find the same
    // size and stay silent.
    EXPECT_EQ(changes, 1);
    stage.Resize({500, 1000});
    stage.RunFrames(3);
    EXPECT_EQ(changes, 2);
    // At distance 10 the view is 10.4 high, so the angle is 2 * atan(5.2 / 10).
    EXPECT_NEAR(camera.fieldOfView, 54.9, 0.1);

    rendering.high = false;
    rendering.settingsChanged.Raise();
    EXPECT_FALSE(camera.antiAliasing);
    EXPECT_FALSE(stage.display.shadows);
    EXPECT_FALSE(stage.World().Add<AutoDisableCamera>().IsActive());
}

TEST_F(CameraTest, ABoundCanvasSeesTheWorldThroughThatCamera) {
    auto& other = stage.World().Add<CameraController>(rendering, Camera::Props{.at = {3, 0, -10}});
    stage.canvas.Add<CanvasCameraBinding>(other);
    stage.Step();
    EXPECT_EQ(stage.canvas.ScreenPointOf(stage.World(), {3, 0, 0}), Vec2(270, 480));
}

TEST_F(CameraTest, LookAtFollowsItsTargetOntoTheOverlayUntilTheTargetIsGone) {
    Node& target = stage.World().Add({.at = {1, 0, 0}});
    auto& marker =
        stage.Overlay()
            .Add({.scale = Vec3(0.5f)})
            .Add<LookAt>(camera, LookAt::ViewSettings{.lookAtOffset = {1.6f, 0, 0}, .screenOffset = {0, 20, 0}});
    // Target x 1 plus 1.6 is 2.6, half of the 5.2 units in view, hence the right edge at 540.
    // Mid-height 480 plus 20 gives 500.
    marker.target = target;
    target.Destroy();
    stage.RunFrames(2);
    EXPECT_NEAR(marker.WorldPosition().x, 540, 0.1);
    EXPECT_NEAR(marker.WorldPosition().y, 500, 0.1);
}

}  // namespace
}  // namespace PL
