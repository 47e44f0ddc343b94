/*
 * Runs particle systems, trails and animation clips on a stage's clock and checks them at chosen
 * moments. Effects hang from one root node, which the clips and the trail test also move, so a
 * test can read the outcome from that node, from the particle count or from the draw list.
 * Listeners record stops, markers and finished clips, which shows how often and in what order they
 * are raised.
 */
#include <gtest/gtest.h>

#include "engine/effects/animator.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_system.h"
#include "engine/render/draw_list.h"
#include "support/stage.h"

namespace PL {
namespace {

class EffectsTest : public testing::Test {
protected:
    /// The middle of the first thing drawn.
    Vec2 DrawnAt() {
        // Corners 0 and 2 of a quad are opposite, so their mean is its centre. Something must have
        // been drawn, as front() on an empty list is undefined.
        const Quad& quad = stage.BuildDrawList().Quads().front();
        return (quad[0].position + quad[2].position) / 2.0f;
    }

    // Must be declared before root, which is made from it.
    Stage stage;
    Node& root = stage.Overlay().Add({.at = {100, 100, 0}});
};

TEST_F(EffectsTest, AnEffectStopsOnceWhenItsLastParticleIsGoneOrItIsDisabled) {
    auto& effect = root.Add<ParticleSystem>({.duration = 0.5f, .burst = 3, .rate = 20, .lifetime = 1});
    auto& afterglow = effect.Add<ParticleSystem>({.delay = 1, .duration = 0, .burst = 2, .lifetime = 1});
    int stops = 0;
    root.Listen(effect.stopped, [&] { ++stops; });

    effect.Play();
    stage.RunFor(0.9);
    // Three from the burst and 20 * 0.5 = 10 from the rate; at 0.9 seconds the oldest has not yet
    // reached its lifetime of 1.
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 13, 1);
    EXPECT_EQ(afterglow.ParticleCount(), 0U);
    stage.RunFor(1);
    EXPECT_EQ(effect.ParticleCount(), 0U);
    // At 1.9 seconds the effect's own particles are gone, the last having died at about 1.5. The
    // child burst at 1 and lives until 2, and the parent waits for it before it reports the stop.
    EXPECT_EQ(stops, 0);
    stage.RunFor(1);
    EXPECT_EQ(stops, 1);

    effect.Play();
    stage.Step();
    root.SetActive(false);
    // Disabling an ancestor ends the effect at once, without a further step, and reports it as a
    // stop too.
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(effect.ParticleCount(), 0U);
}

TEST_F(EffectsTest, ALoopRunsUntilItIsStoppedAndThenDiesAway) {
    auto& effect =
        root.Add<ParticleSystem>({.playOnEnable = true, .loop = true, .duration = 0.1f, .burst = 1, .lifetime = 0.5f});
    stage.RunFor(3);
    effect.Stop();
    // One particle every 0.1 seconds, each living 0.5, keeps about five alive. Stop() ends the
    // supply but leaves those to live out their time.
    EXPECT_GT(effect.ParticleCount(), 3U);
    stage.RunFor(0.6);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectsTest, ParticlesFlyInTheirNodesUnitsAndStayBehindOnlyInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const OwnedNode<ParticleSystem> effect =
            root.Add<ParticleSystem>({.spread = 0, .lifetime = 5, .speed = 50, .worldSpace = worldSpace});
        effect->scale = Vec3(2);
        effect->Emit(1);
        effect->position.x = 30;
        stage.RunFor(1);
        EXPECT_NEAR(DrawnAt().x, worldSpace ? 100 : 130, 0.1);
        // The node's scale doubles the speed: 100 + 50 * 2 * 1 = 200. The scale counts in both
        // spaces, while the later move by 30 carries along only the particles in local space.
        EXPECT_NEAR(DrawnAt().y, 200, 0.1);
    }
}

TEST_F(EffectsTest, ATrailShowsOnlyWhileItsNodeHasLatelyMoved) {
    root.Add<Trail>({.width = 20, .lifetime = 0.2f});
    stage.RunFor(1);
    EXPECT_TRUE(stage.BuildDrawList().Quads().empty());
    root.MoveTo({400, 100, 0}, 0.3f);
    stage.RunFor(0.2);
    // The first piece drawn trails the moving node by over 100 units.
    EXPECT_LT(DrawnAt().x, root.position.x - 100);
    // The move ends at 0.3 seconds and the last piece fades 0.2 later, so by 0.7 nothing is left.
    stage.RunFor(0.5);
    EXPECT_TRUE(stage.BuildDrawList().Quads().empty());
}

TEST_F(EffectsTest, AClipPosesItsTracksAndRaisesItsMarkersInEveryRound) {
    auto& animator = root.Add<Animator>();
    animator.AddClip("hop")
        .Track(root.position.y, {{0, 0}, {0.5f, 10, Ease::Linear}, {1, 0}})
        .Marker(0.5f, "top")
        .Loop();
    std::string heard;
    root.Listen(animator.markerReached, [&](const std::string& marker) { heard += marker + ' '; });
    root.Listen(animator.finished, [&](const std::string& clip) { heard += clip + ' '; });

    animator.speed = 2;
    animator.Play("hop");
    // Play() sets the first pose at once, without waiting for a step; the root stood at 100
    // before.
    EXPECT_EQ(root.position.y, 0);
    stage.RunFor(1.1);
    // At double speed 1.1 seconds make 2.2 of the clip, which is 0.2 into the third round: 10 *
    // 0.2 / 0.5 = 4.
    EXPECT_NEAR(root.position.y, 4, 0.01);
    EXPECT_EQ(heard, "top hop top hop ");
    EXPECT_THROW(animator.Play("skip"), std::out_of_range);
}

TEST_F(EffectsTest, AMarkerMayStartAnotherClipWhichBlendsInAndHoldsItsLastPose) {
    auto& animator = root.Add<Animator>();
    // Two markers share one moment. The first one's listener starts another clip, so the second
    // marker must not be raised any more.
    animator.AddClip("first").Track(root.rotation.z, {{0, 10}, {1, 10}}).Marker(0.1f, "switch").Marker(0.1f, "never");
    animator.AddClip("second").Track(root.rotation.z, {{0, 20}, {0.5f, 20}, {1, 30}});
    root.Listen(animator.markerReached, [&](const std::string& marker) {
        EXPECT_EQ(marker, "switch");
        animator.Play("second", 0.4f);
    });

    animator.Play("first");
    stage.RunFor(0.3);
    // The blend began at 0.1 and takes 0.4 seconds, so at 0.3 it is halfway between 10 and 20.
    EXPECT_NEAR(root.rotation.z, 15, 0.5);
    stage.RunFor(1);
    EXPECT_EQ(root.rotation.z, 30);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(EffectsTest, SkippingAClipReachesItsLastPoseAndEveryMarkerLeftInOrder) {
    auto& animator = root.Add<Animator>();
    animator.AddClip("open").Track(root.position.x, {{0, 0}, {1, 50}}).Marker(0.2f, "out").Marker(0.8f, "rest");
    std::string heard;
    root.Listen(animator.markerReached, [&](const std::string& marker) { heard += marker + ' '; });
    root.Listen(animator.finished, [&](const std::string& clip) { heard += clip + ' '; });

    animator.Play("open");
    stage.RunFor(0.3);
    animator.SkipToEnd();
    // "out" was already raised at 0.2 and isn't repeated; the skip adds "rest" and then the
    // finish.
    EXPECT_EQ(heard, "out rest open ");
    EXPECT_EQ(root.position.x, 50);
    EXPECT_FALSE(animator.IsPlaying());
    // Nothing is playing now, so a second skip raises nothing.
    animator.SkipToEnd();
    EXPECT_EQ(heard, "out rest open ");
}

}  // namespace
}  // namespace PL
