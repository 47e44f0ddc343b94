/*
 * Runs particle players through simulated time and checks a curved flight path by numbers alone.
 * The first player must raise the count of running animations while its particles live and bring
 * it back to zero afterwards.
 */
#include <gtest/gtest.h>

#include "stage/position_attractor.h"
#include "stage/vfx_player.h"
#include "support/fake_rendering_settings.h"
#include "support/stage.h"

namespace PL {
namespace {

/// Effects in the world, which must keep frames coming while they play and not a frame longer.
class EffectsTest : public testing::Test {
protected:
    FakeRenderingSettings rendering;
    Stage stage;
};

TEST_F(EffectsTest, AnEffectKeepsFramesDrawnUntilItHasDiedAwayOrItsNodeGoes) {
    // The effect loops, so it ends only through `Stop` or the loss of its node.
    auto& player = stage.World().Add<VfxPlayerWithCallback>(rendering, ParticleSystem::Props{.loop = true, .rate = 60});
    player.Play();
    stage.RunFor(0.5);
    player.Stop();
    stage.RunFor(0.5);
    // Particles already emitted outlive `Stop`: after half a second some remain and the count
    // holds, after 1.1 seconds it has dropped.
    EXPECT_EQ(rendering.animations, 1);
    stage.RunFor(0.6);
    EXPECT_EQ(rendering.animations, 0);

    player.Play();
    player.Destroy();
    stage.Step();
    // The fake also counts below zero, so giving the animation back twice would fail here too.
    EXPECT_EQ(rendering.animations, 0);
}

TEST_F(EffectsTest, AnExplosionPopsItsTargetAndFreezesItWhenStopped) {
    auto& player = stage.World().Add<VfxExplosionPlayer>(
        ParticleSystem::Props{}, VfxExplosionPlayer::Pop{.endScale = Vec3(2), .delay = 0.1f, .duration = 0.2f});
    player.PlayEffect();
    stage.RunFor(0.4);
    // Delay 0.1 plus duration 0.2 ends the pop at 0.3, before this look at 0.4.
    EXPECT_EQ(player.target.scale.x, 2);
    stage.RunFor(0.3);
    EXPECT_EQ(player.target.scale.x, 0);

    player.PlayEffect();
    stage.RunFor(0.2);
    player.StopEffect();
    stage.RunFor(1);
    // Stopped at 0.2, the pop is halfway from 1 to 2. The replay starts from 1 although the last
    // run left 0.
    EXPECT_NEAR(player.target.scale.x, 1.5, 0.1);
}

TEST(FlightPath, TheArcBulgesAwayFromItsCentreAndSurvivesDegenerateFlights) {
    using Mode = SphericalCurvedPositionAttractor::LookMode;
    struct Case {
        float straightness;
        Mode mode;
        Vec3 from, to;
        float time;
        Vec2 expected;
    };
    // A centre 300 away from the middle of a chord of 100 gives a radius of 304.14, hence a bulge
    // of 4.14. Times 9 and -1 are held to the ends. From (2, 0) to (0, 4) the halfway radius is 3
    // at 45 degrees, which is 2.12 on both axes.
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

}  // namespace
}  // namespace PL
