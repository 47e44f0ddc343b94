/*
 * Steps a simulated stage by hand and checks cameras, flight paths, effects and some interface
 * controls against worked-out numbers. Cameras and effects are given the same fake rendering
 * settings, whose animation count shows whether anything still asks for frames. The stage's time
 * moves only through Step, RunFrames and RunFor, and the seconds passed to them add up over a
 * test.
 */
#include <gtest/gtest.h>

#include "core/performance/fps_counter.h"
#include "core/performance/on_demand_rendering.h"
#include "core/performance/rendering_settings.h"
#include "stage/camera_controller.h"
#include "stage/canvas_camera_binding.h"
#include "stage/look_at.h"
#include "stage/position_attractor.h"
#include "stage/vfx_player.h"
#include "support/stage.h"
#include "ui/controls/currency_counter.h"
#include "ui/controls/preloader_animation.h"
#include "ui/controls/sprite_switchers.h"

namespace PL {
namespace {

// One object plays both interfaces, so high answers for both quality settings at once. The count
// rises with a start and falls with a stop, and 0 means that each start has been matched.
struct FakeRendering final : IRenderingSettings, IOnDemandRendering {
    bool IsFxaaAvailable() const override { return high; }
    bool IsShadowsAvailable() const override { return high; }
    void Configure() override {}
    void StartAnimation() override { ++animations; }
    void StopAnimation() override { --animations; }
    void Reset() override { animations = 0; }

    bool high = true;
    int animations = 0;
};

class CameraAndEffectsTest : public testing::Test {
protected:
    FakeRendering rendering;
    Stage stage;
    CameraController& camera = stage.World().Add<CameraController>(rendering);
};

TEST_F(CameraAndEffectsTest, TheCameraFitsNarrowScreensToTheWidthAndWideOnesToTheHeight) {
    struct Case {
        bool orthographic;
        float screenWidth;
        float visibleHeight;
    };
    // Up to a ratio of 0.69 a width of 5.2 is kept, so 5000 by 10000 shows 5.2 / 0.5 = 10.4; just
    // past it the height is a fixed 6. The orthographic camera still keeps the width at 0.74, as
    // 7.028 * 0.74 is about 5.2, and has switched by 0.75.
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

TEST_F(CameraAndEffectsTest, TheCameraAnnouncesOnlyRealChangesAndFollowsTheRenderingSettings) {
    int changes = 0;
    camera.Listen(camera.onFieldOfViewChanged, [&] { ++changes; });
    stage.RunFrames(3);
    EXPECT_EQ(changes, 1);
    stage.Resize({500, 1000});
    stage.RunFrames(3);
    EXPECT_EQ(changes, 2);
    // On this screen 10.4 is visible at distance 10, which makes the angle 2 * atan(5.2 / 10),
    // about 54.9 degrees.
    EXPECT_NEAR(camera.fieldOfView, 54.9, 0.1);

    rendering.high = false;
    rendering.settingsChanged.Raise();
    EXPECT_FALSE(camera.antiAliasing);
    EXPECT_FALSE(stage.display.shadows);
    EXPECT_FALSE(stage.World().Add<AutoDisableCamera>().IsActive());
}

TEST_F(CameraAndEffectsTest, LookAtFollowsItsTargetOntoTheOverlayUntilTheTargetIsGone) {
    Node& target = stage.World().Add({.at = {1, 0, 0}});
    auto& marker =
        stage.Overlay()
            .Add({.scale = Vec3(0.5f)})
            .Add<LookAt>(camera, LookAt::ViewSettings{.lookAtOffset = {1.6f, 0, 0}, .screenOffset = {0, 20, 0}});
    marker.target = target;
    // Destroyed before a frame has run, yet the marker still gets its place. The target's 1 and
    // the offset's 1.6 make 2.6, half of the visible width of 5.2, so x is the right edge at 540;
    // y is the middle, 480, plus 20.
    target.Destroy();
    stage.RunFrames(2);
    EXPECT_NEAR(marker.WorldPosition().x, 540, 0.1);
    EXPECT_NEAR(marker.WorldPosition().y, 500, 0.1);
}

TEST(PositionAttractorTest, TheArcBulgesAwayFromItsCentreAndSurvivesDegenerateFlights) {
    using Mode = SphericalCurvedPositionAttractor::LookMode;
    struct Case {
        float straightness;
        Mode mode;
        Vec3 from, to;
        float time;
        Vec2 expected;
    };
    // Time 1 of 2 is half way. With 300 the bulge is that of a circle centred 300 off the line's
    // middle: sqrt(300 * 300 + 50 * 50) - 300 = 4.14. Times outside the flight stop at its ends,
    // and equal ends stay put. With 0 the path turns about the origin: half way from radius 2 to 4
    // is 3 at 45 degrees, or 2.12 on each axis.
    for (const Case& c : {Case{300, Mode::LeftSide, {0, 0, 0}, {100, 0, 0}, 1, {50, 4.14f}},
                          {300, Mode::Auto, {0, 0, 0}, {100, 0, 0}, 1, {50, -4.14f}},
                          {300, Mode::RightSide, {0, 0, 0}, {100, 0, 0}, 9, {100, 0}},
                          {300, Mode::RightSide, {0, 0, 0}, {100, 0, 0}, -1, {0, 0}},
                          {300, Mode::LeftSide, {7, 7, 0}, {7, 7, 0}, 1, {7, 7}},
                          {0, Mode::LeftSide, {2, 0, 0}, {0, 4, 0}, 1, {2.12f, 2.12f}},
                          {0, Mode::LeftSide, {2, 0, 0}, {-2, 0, 0}, 1, {0, 2}}}) {
        const SphericalCurvedPositionAttractor attractor(c.straightness, c.mode, [](float t) { return t; });
        const Vec3 at = attractor.CalculatePosition(c.from, Vec3(0), c.to, 2, c.time);
        EXPECT_NEAR(at.x, c.expected.x, 0.01);
        EXPECT_NEAR(at.y, c.expected.y, 0.01);
    }
}

TEST_F(CameraAndEffectsTest, AnEffectKeepsFramesDrawnUntilItHasDiedAwayOrItsNodeGoes) {
    auto& player = stage.World().Add<VfxPlayerWithCallback>(rendering, ParticleSystem::Props{.loop = true, .rate = 60});
    player.Play();
    stage.RunFor(0.5);
    player.Stop();
    stage.RunFor(0.5);
    // Half a second after the stop some particles are still alive and need frames; by 1.1 seconds
    // they are gone.
    EXPECT_EQ(rendering.animations, 1);
    stage.RunFor(0.6);
    EXPECT_EQ(rendering.animations, 0);

    player.Play();
    // Destroyed while it plays: its start still has to be matched by a stop, or the count would
    // stay at 1.
    player.Destroy();
    stage.Step();
    EXPECT_EQ(rendering.animations, 0);
}

TEST_F(CameraAndEffectsTest, AnExplosionPopsItsTargetAndFreezesItWhenStopped) {
    auto& player = stage.World().Add<VfxExplosionPlayer>(
        ParticleSystem::Props{}, VfxExplosionPlayer::Pop{.endScale = Vec3(2), .delay = 0.1f, .duration = 0.2f});
    player.PlayEffect();
    stage.RunFor(0.4);
    EXPECT_EQ(player.target.scale.x, 2);
    stage.RunFor(0.3);
    EXPECT_EQ(player.target.scale.x, 0);

    player.PlayEffect();
    stage.RunFor(0.2);
    player.StopEffect();
    stage.RunFor(1);
    // Stopped after 0.2 s, half way through a pop that lasts from 0.1 to 0.3 s. 1.5 is the middle
    // of 1 and 2, so the replay began at 1 and not at the 0 left by the first run.
    EXPECT_NEAR(player.target.scale.x, 1.5, 0.1);
}

TEST_F(CameraAndEffectsTest, ABoundCanvasSeesTheWorldThroughThatCamera) {
    auto& other = stage.World().Add<CameraController>(rendering, Camera::Props{.at = {3, 0, -10}});
    stage.canvas.Add<CanvasCameraBinding>(other);
    stage.Step();
    EXPECT_EQ(stage.canvas.ScreenPointOf(stage.World(), {3, 0, 0}), Vec2(270, 480));
}

TEST_F(CameraAndEffectsTest, TheCounterCountsUpOneByOneAndFinishesOneAnimationBeforeTheNext) {
    auto& counter = stage.canvas.Add<UIDailyCurrencyCounter>({.icon = "ui/star"});
    const auto shownAfter = [&](double seconds) {
        stage.RunFor(seconds);
        return stage.canvas.VisibleTexts().at(0);
    };
    counter.SetValue(5, true);
    counter.SetValueAnimated(8);
    EXPECT_EQ(shownAfter(0.45), "5");
    EXPECT_EQ(shownAfter(0.1), "6");
    EXPECT_EQ(shownAfter(0.17), "7");

    // Cuts in while 7 is shown: the old count jumps to its end, 8, without any time passing, and
    // the new one goes on from there.
    counter.SetValueAnimated(10);
    EXPECT_EQ(shownAfter(0), "8");
    EXPECT_EQ(shownAfter(0.6), "9");
    counter.SetValue(4, true);
    EXPECT_EQ(shownAfter(1), "4");

    counter.SetValueAnimated(3);
    EXPECT_EQ(shownAfter(0.4), "4");
    EXPECT_EQ(shownAfter(0.2), "3");
}

TEST_F(CameraAndEffectsTest, TheLoadingIconChangesAtEveryLanding) {
    auto& preloader = stage.canvas.Add<UIPreloaderBouncingBallAnimation>({.icons = {"ui/coin", "ui/star", "ui/knob"}});
    stage.RunFor(0.1);
    for (const char* expected : {"ui/coin", "ui/star", "ui/knob", "ui/coin"}) {
        stage.RunFor(0.7);
        EXPECT_EQ(preloader.ShownIcon(), stage.assets.GetPicture(expected)) << expected;
    }
}

TEST_F(CameraAndEffectsTest, TheAspectSwitcherGoesByTheSizeAtTheStart) {
    for (const float height : {100.f, 101.0f}) {
        auto& image = stage.canvas.Add<Image>({.size = {100, 50}});
        image.Add<UISpriteAspectSwitcher>(image, "ui/coin", "ui/star");
        // Changed after the switcher was added but before the first step, so the choice has to
        // fall at that step. A square of 100 by 100 takes the first picture, and one unit more in
        // height takes the second.
        image.size.y = height;
        stage.Step();
        EXPECT_EQ(image.image, stage.assets.GetPicture(height == 100 ? "ui/coin" : "ui/star"));
    }
}

TEST_F(CameraAndEffectsTest, TheFrameRateIsAveragedSinceTheLastReset) {
    DebugFpsCounter counter(stage.scheduler);
    // A slow frame before the reset, which must not count. The two frames after it take 0.05 s
    // together and give 40, not the mean of 100 and 25.
    stage.Step(1);
    counter.Reset();
    EXPECT_EQ(counter.FPS(), 0);
    stage.Step(0.01);
    stage.Step(0.04);
    EXPECT_NEAR(counter.FPS(), 40, 0.01);
}

}  // namespace
}  // namespace PL
