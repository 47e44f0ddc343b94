/*
 * Plays the UI's effects in simulated time and checks where things stand midway and at the end.
 * Many tests cut an effect off, by a hide, a second play, lost focus or a destroyed widget, and
 * check that it still winds up properly. `rendering.running` is the gauge for that: it must be
 * back at zero once nothing moves.
 */
#include "engine/effects/particle_system.h"
#include "ui/animations/fly_animation.h"
#include "ui/animations/view_animations.h"
#include "ui/ui_fixture.h"

namespace PL {
namespace {

class FlyTest : public UITest {
protected:
    FlyTest() { player.SetSettings(tuning); }

    void Play() {
        player.Play(*screen, counter, content, [this] { ++arrived; }, [this] { finishedAfter.push_back(arrived); });
    }

    // A test that changes these must pass them to `SetSettings` again before it plays.
    UIFlyAnimationSettingsSO tuning = settings.Get<UIFlyAnimationSettingsSO>("fly_animation");
    Widget& counter = screen->Add<Widget>({.at = {100, -100}, .anchor = Anchor::topLeft});
    Widget& content = screen->Add<Widget>({.size = {300, 300}, .pivot = {0, 0}});
    UIFlyAnimationPlayer& player = screen->Add<UIFlyAnimationPlayer>(rendering, sound, focusChanged);
    int arrived = 0;
    // The value of `arrived` at the moment each burst finished. A finish that came before the last
    // coin had landed would show as a number below `SpawnCount`.
    std::vector<int> finishedAfter;
};

TEST_F(FlyTest, CoinsReachTheCounterInTimeOnEitherPathAndAreUsedAgain) {
    for (const FlyMoveType type : {FlyMoveType::Linear, FlyMoveType::CrossMath}) {
        tuning.movementType = type;
        player.SetSettings(tuning);
        // The second round must make do with the coins of the first.
        for (int round = 0; round < 2; ++round) {
            arrived = 0;
            Play();
            // Still read after the flight, which works because a landed coin goes back to the
            // player's pool and isn't destroyed.
            const Node& coin = *content.Children().front();
            EXPECT_EQ(rendering.running, 1);
            // The coins fly as children of `content`, so the counter's place has to be put in that
            // widget's space to be compared with theirs.
            const Vec3 target = content.ToLocal(counter.WorldPosition());
            RunFor(1.2);
            EXPECT_EQ(std::exchange(finishedAfter, {}), std::vector{player.SpawnCount()});
            EXPECT_NEAR(coin.position.x, target.x, 0.1);
            EXPECT_NEAR(coin.position.y, target.y, 0.1);
            // The coins are back under the player. The same number after the second round means
            // that none were added.
            EXPECT_EQ(std::ssize(player.Children()), player.SpawnCount());
            EXPECT_EQ(rendering.running, 0);
        }
    }
}

TEST_F(FlyTest, TheArcOfACurvedFlightIsReadByItsMembersNames) {
    const auto arc = FromJson<UIFlyAnimationSettingsSO::Attractor>(
        R"({"arcStraightness": 120, "lookMode": "RightSide", "ease": "Linear"})");
    EXPECT_EQ(arc.arcStraightness, 120);
    EXPECT_EQ(arc.lookMode, SphericalCurvedPositionAttractor::LookMode::RightSide);
    EXPECT_EQ(arc.ease, Ease::Linear);
}

TEST_F(FlyTest, OverlappingBurstsWaitForTheFocusAndEachFinishes) {
    for (int burst = 0; burst < 3; ++burst) {
        Play();
    }
    RunFor(0.2);
    SetFocus(false);
    // Well over the 1.2 seconds in which a burst finishes, so only the missing focus can be
    // holding the coins back.
    RunFor(3);
    EXPECT_EQ(arrived, 0);
    SetFocus(true);
    RunFor(1.2);
    EXPECT_EQ(finishedAfter.size(), 3U);
    EXPECT_EQ(arrived, 3 * player.SpawnCount());
    // The pool keeps no more than `maxPoolSize` of the coins from the three bursts.
    EXPECT_EQ(std::ssize(player.Children()), tuning.maxPoolSize);
}

TEST_F(FlyTest, ABurstFinishesWithoutItsContent) {
    Play();
    RunFor(0.3);
    content.Destroy();
    RunFor(1);
    // Coins lost with `content` still count as arrived, so whoever waits for the whole burst isn't
    // left waiting.
    EXPECT_EQ(finishedAfter, std::vector{player.SpawnCount()});
}

TEST_F(FlyTest, NeitherABadModeNorADestroyedPlayerLeavesAnythingRunning) {
    Play();
    // A value outside the enum. `SetSettings` takes it, and the throw comes from `Play`, while the
    // first burst is still in the air.
    tuning.delayModeEndMove = DelayMode{7};
    player.SetSettings(tuning);
    EXPECT_THROW(Play(), std::out_of_range);
    player.Destroy();
    RunFor(2);
    EXPECT_EQ(rendering.running, 0);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(content.Children().empty());
}

TEST_F(UITest, AGroupTakesInputOnlyOnceItHasPoppedInAndAHideWinsOverAShow) {
    auto& appear = screen->Add<UIButtonAppearAnimation>(*screen);
    appear.Show();
    RunFor(appear.duration / 2);
    // Comes halfway through the show, so what is left of the show must not bring the group back.
    appear.Hide();
    RunFor(appear.duration * 4);
    EXPECT_EQ(screen->opacity, 0);
    EXPECT_FALSE(screen->AcceptsInput());

    // A tap that lands while the group still grows would hit a button that the player cannot yet see whole.
    appear.Show();
    int framesRefused = 0;
    for (int frame = 0; frame < 60 && !screen->AcceptsInput(); ++frame, ++framesRefused) {
        // As long as input is refused, the group must look unfinished, too small or too faint. The
        // first pass is let off because no frame has run since `Show`.
        EXPECT_TRUE(screen->scale != Vec3(1) || screen->opacity < 1 || frame == 0) << frame;
        RunFor(1.0 / 60);
    }
    // More than the pass that was let off, so the check above has really been made.
    EXPECT_GT(framesRefused, 1);
    EXPECT_TRUE(screen->AcceptsInput());
    EXPECT_EQ(screen->scale, Vec3(1));
    EXPECT_EQ(screen->opacity, 1);
}

TEST_F(UITest, TheFinishConfettiFiresFromBothSidesUnlessStoppedBeforeItsFrame) {
    auto& confetti = screen->Add<UIFinishLevelParticles>();
    const auto flying = [&confetti] {
        size_t count = 0;
        confetti.ForEach<ParticleSystem>([&count](ParticleSystem& cannon) { count += cannon.ParticleCount(); });
        return count;
    };
    confetti.Play();
    // No frame has run since `Play`, so nothing may be fired, not even later.
    confetti.Stop();
    RunFor(0.5);
    EXPECT_EQ(flying(), 0U);

    confetti.Play();
    RunFor(0.2);
    EXPECT_GT(flying(), 0U);
}

TEST_F(UITest, AHaloStandsStillWhileHiddenAndGoesOnFromThere) {
    constexpr float halfTurn = 1;
    auto& halo = screen->Add<UIHaloLightAnimation>({.autoPlay = true, .lightRotationTime = halfTurn});
    RunFor(0.75);
    // The light turns 180 degrees in `halfTurn` seconds, so 0.75 seconds make 135 degrees. One
    // frame is 3 degrees, which the tolerance of 4 covers.
    EXPECT_NEAR(halo.light.rotation.z, 0.75 * 180 / halfTurn, 4);
    halo.Hide();
    RunFor(1);
    // Read a second after the hide, by when the light must have come to rest; from here on the
    // angle may not change at all.
    const float stoppedAt = halo.light.rotation.z;
    RunFor(1);
    EXPECT_EQ(halo.light.rotation.z, stoppedAt);

    halo.SetActive(true);
    RunFor(0.5);
    // Half a second adds 90 degrees to the angle where it stopped, so the turn neither starts over
    // nor catches up on the hidden time.
    EXPECT_NEAR(halo.light.rotation.z, stoppedAt + 0.5 * 180 / halfTurn, 8);
    EXPECT_EQ(halo.opacity, 1);
}

TEST_F(UITest, AShineCrossesThePictureOnceEachRoundAndRestsOffItWhenDisabled) {
    auto& image = screen->Add<Image>({.image = "ui/coin"});
    auto& shine = image.Add<UIShineAnimation>(image);
    shine.speed = 2;
    shine.delay = 1;
    // The sweep is 2 long, of which 0 to 1 lies on the picture. At speed 2 it takes 1 second, and
    // with the delay a round lasts 2, so the loop below covers 6 seconds and three crossings.
    const float round = 2 / shine.speed + shine.delay;
    const auto onPicture = [&] { return image.shine.value() >= 0 && image.shine.value() <= 1; };
    int crossings = 0;
    bool wasOn = onPicture();
    for (double time = 0; time < 3 * round; time += 1.0 / 60) {
        RunFor(1.0 / 60);
        // Counts only the step from off the picture to on it, not each frame spent there.
        crossings += onPicture() && !wasOn ? 1 : 0;
        wasOn = onPicture();
    }
    EXPECT_EQ(crossings, 3);

    shine.SetIsEnabled(false);
    for (int frame = 0; frame < 3 * 60 * round; ++frame) {
        RunFor(1.0 / 60);
        ASSERT_FALSE(onPicture()) << frame;
    }
}

TEST_F(UITest, ACircleThatIsCutOffStillStopsItsAnimation) {
    auto& circle = screen->Add<Widget>({.at = {30, 0}});
    auto& animator = circle.Add<UIBackCircleAnimator>(circle, rendering);
    Texts completed;
    animator.PlayAnimation(100, [&] { completed.emplace_back("first"); });
    RunFor(0.3);
    animator.PlayAnimation(200, [&] { completed.emplace_back("second"); });
    RunFor(1.1);
    // The first animation was replaced midway, so its callback must never run.
    EXPECT_EQ(completed, Texts{"second"});
    EXPECT_EQ(circle.At(), Vec2(0, 200));
    // Two animations were started and one completed; the one cut off must have been taken off the
    // count too.
    EXPECT_EQ(rendering.running, 0);

    animator.PlayAnimation(0);
    // Destroyed at once with no frame in between, so the animation has to be released by the
    // destruction itself.
    circle.DestroyNow();
    EXPECT_EQ(rendering.running, 0);
}

TEST_F(UITest, AFlareSweepsAcrossAfterItsDelayAndGoesBackToItsPlace) {
    auto& flare = screen->Add<Widget>({.at = {-400, 30}});
    auto& effect = screen->Add<LightFlareEffect>(flare);
    effect.lightFlareDestinationPosX = 100;
    effect.duration = 0.5f;
    Step();
    effect.Play(0.2f);
    RunFor(0.1);
    EXPECT_EQ(flare.position.x, -400);
    RunFor(0.4);
    // Half a second has passed, 0.2 of it delay, so the sweep has had 0.3 of its 0.5 seconds. An
    // even pace would put the flare at about -400 + 0.6 × 500 = -100; it must be further on than
    // that, but short of its end.
    EXPECT_GT(flare.position.x, -100);
    EXPECT_LT(flare.position.x, 100);
    EXPECT_EQ(flare.position.y, 30);
    RunFor(0.4);
    // The sweep ended 0.7 seconds after `Play`, and the flare is back where it began, not left at
    // 100.
    EXPECT_EQ(flare.position, Vec3(-400, 30, 0));
}

TEST_F(UITest, AFlareSweepsAlongItsOwnLineAndStartsAgainWhenPlayedMidway) {
    auto& flare = screen->Add<Widget>({.at = {-400, 30}});
    flare.position.z = 2;
    auto& effect = screen->Add<LightFlareEffect>(flare);
    effect.lightFlareDestinationPosX = 100;
    effect.duration = 0.5f;
    Step();
    effect.Play(0.1f);
    // Whatever else moves the flare across the sweep's line is kept: the sweep owns only its x.
    flare.position.y = 50;
    RunFor(0.35);
    EXPECT_GT(flare.position.x, 0);
    EXPECT_EQ(flare.position.y, 50);
    EXPECT_EQ(flare.position.z, 2);
    // Played again midway, it starts over from the far side.
    effect.Play(0);
    Step();
    EXPECT_LT(flare.position.x, -50);
    RunFor(0.7);
    // The place given back is the one from before the first `Play`: x is -400, not where the
    // second play caught it, and y is 30 again, not the 50 set during the sweep.
    EXPECT_EQ(flare.position, Vec3(-400, 30, 2));
}

}  // namespace
}  // namespace PL
