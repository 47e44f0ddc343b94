/*
 * Checks tweens and sequences by stepping a scheduler by hand and comparing the fields they drive
 * with exact positions in time. Tweens belong to a scope and end with it. Callbacks append letters
 * to a string, which shows their order and how often they ran.
 */
#include "base/tween.h"

#include <gtest/gtest.h>

#include "base/enum.h"
#include "base/scope.h"

namespace PL {
namespace {

class Tweens : public testing::Test {
protected:
    // A linear ease makes the expected values plain fractions of the way.
    Tween Linear(float& field, float to, float seconds) {
        return owner->TweenTo(field, to, seconds).SetEase(Ease::Linear);
    }

    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Scheduler scheduler;
    std::string notes;
    float x = 0;
    float y = 0;
    // Declared last and so destroyed first, while the fields that its tweens write to still exist.
    std::unique_ptr<Scope> owner = std::make_unique<Scope>(scheduler);
};

TEST_F(Tweens, StartsAfterItsDelayFromTheValueOfThatMoment) {
    owner->TweenTo(x, 10, 1).SetDelay(1).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    scheduler.Step(0.5);
    x = 2;
    scheduler.Step(1);
    // Half a second into the tween, which took its start from x = 2. The default ease has covered
    // 0.75 of the way by then: 2 + 8 * 0.75 = 8.
    EXPECT_FLOAT_EQ(x, 8);
    scheduler.Step(7);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(notes, "sck");
}

TEST_F(Tweens, Loops) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, midway, last] : cases) {
        x = 0;
        Linear(x, 4, 1).SetLoops(2, type);
        // A quarter into the second loop: restarting gives 1, going back 4 - 1 = 3, and adding up
        // 4 + 1 = 5.
        scheduler.Step(1.25);
        EXPECT_FLOAT_EQ(x, midway) << EnumName(type);
        scheduler.Step(1);
        EXPECT_FLOAT_EQ(x, last) << EnumName(type);
    }
}

TEST_F(Tweens, SequencePlaysItsStepsInOrderAlsoWhenCompleted) {
    const Sequence sequence = owner->NewSequence()
                                  .AppendCallback(Note('b'))
                                  .Append(Linear(x, 4, 1))
                                  .Join(Linear(y, 8, 2))
                                  .AppendInterval(1)
                                  .Append(Linear(x, 6, 1).OnComplete(Note('d')))
                                  .InsertCallback(2, Note('c'))
                                  .PrependCallback(Note('a'));
    // The joined tween of 2 seconds outlasts the one it starts with, so the interval runs from 2
    // to 3 and the last step from 3 to 4.
    EXPECT_FLOAT_EQ(sequence.Duration(), 4);
    scheduler.Step(0.5);
    EXPECT_EQ(Vec2(x, y), Vec2(2, 2));
    // Completing plays what is left in its order: 'c' from second 2, 'd' from the last step, then
    // the sequence's own two callbacks.
    sequence.OnComplete(Note('e')).OnKill(Note('f')).Kill(true);
    EXPECT_EQ(Vec2(x, y), Vec2(6, 8));
    EXPECT_EQ(notes, "abcdef");
}

TEST_F(Tweens, EndlessSequenceRepeatsOrPlaysBack) {
    owner->NewSequence().Append(Linear(x, 4, 1)).AppendCallback(Note('a')).Append(Linear(x, 0, 1)).SetLoops(endless);
    owner->NewSequence().Append(Linear(y, 4, 1)).Append(Linear(y, 6, 1)).SetLoops(endless, LoopType::Yoyo);
    scheduler.Step(2.5);
    // x is half a second into its second round, at 2. y has turned back after 2 seconds and stands
    // where it was at 1.5, halfway between 4 and 6.
    EXPECT_EQ(Vec2(x, y), Vec2(2, 5));
    scheduler.Step(1.25);
    EXPECT_EQ(Vec2(x, y), Vec2(1, 1));
    EXPECT_EQ(notes, "aa");
}

TEST_F(Tweens, CallbackMayKillRestartOrDestroyTheOwner) {
    Sequence killed = owner->NewSequence();
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note('!')).OnKill(Note('k'));
    Tween restarted = Linear(x, 4, 1).OnKill(Note('!'));
    // Completing restarts the tween, so its kill callback does not run. The second completion
    // destroys the owner, and that drops the tweens without calling their kill callbacks.
    restarted.OnComplete([&] { restarted.Restart().OnComplete([&] { owner.reset(); }).OnKill(Note('!')); });
    Linear(y, 8, 4).OnKill(Note('!'));

    scheduler.Step(1);
    EXPECT_EQ(x, 0);
    scheduler.Step(1);
    scheduler.Step(1);
    // y got one step, 8 / 4 = 2; in the second step x came first and destroyed the owner.
    EXPECT_EQ(Vec2(x, y), Vec2(4, 2));
    EXPECT_EQ(notes, "k");
}

TEST_F(Tweens, AnyCallbackMayCompleteItsTween) {
    for (const auto on : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop}) {
        for (const bool kill : {false, true}) {
            x = 0;
            notes.clear();
            const Tween tween = Linear(x, 4, 1).SetLoops(3).OnComplete(Note('c')).OnKill(Note('k'));
            (tween.*on)([&] { kill ? tween.Kill(true) : tween.Complete(); });
            // 1.5 seconds pass the end of the first of three loops, so OnLoop has its turn as
            // well. In each combination the tween jumps to its end and calls both callbacks once.
            scheduler.Step(1.5);
            EXPECT_EQ(x, 4);
            EXPECT_EQ(notes, "ck");
        }
    }
}

TEST_F(Tweens, StepDiesWithItsOwnOwnerAndWaitersAreReleased) {
    Scope outer(scheduler);
    auto field = std::make_unique<float>();
    // The sequence belongs to the outer scope but its step to the owner. Once the owner is gone
    // the step must not write to the freed field, yet the sequence keeps its timing and reaches
    // 'a'.
    outer.NewSequence().Append(Linear(*field, 1, 1)).AppendCallback(Note('a'));
    const Task<> waiter = AsTask(Linear(x, 1, 5));
    scheduler.Step(0.5);
    owner.reset();
    field.reset();
    scheduler.Step(0.5);
    EXPECT_EQ(notes, "a");
    // The tween was killed, not completed, and whoever waits for it is released all the same.
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(Tweens, PauseAndTimeScales) {
    scheduler.timeScale = 0;
    Linear(x, 4, 4);
    const Tween tween = Linear(y, 8, 8).SetUnscaled().SetTimeScale(2);
    scheduler.Step(1);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    scheduler.Step(1);
    // The scaled tween stands still. The other ignores the stopped clock and runs at double speed:
    // one second counts as two of its 8, and the paused second adds nothing.
    EXPECT_EQ(Vec2(x, y), Vec2(0, 2));
    tween.Play();
    scheduler.Step(3);
    EXPECT_EQ(y, 8);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Tweens, ThrowingCallbackEndsOnlyItself) {
    owner->Listen(scheduler.errorCaught, Note('e'));
    owner->NewSequence().AppendCallback([] { throw std::runtime_error("no"); }).AppendCallback(Note('a'));
    scheduler.Step();
    EXPECT_EQ(notes, "ea");
}

TEST_F(Tweens, PunchShakeAndJumpLeaveAndArrive) {
    Vec2 shaken{1, 1};
    Vec2 jumper{0, 0};
    owner->Punch(x, 2, 1);
    owner->Shake(shaken, {3, 0}, 1);
    owner->Jump(jumper, {10, 0}, 5, 1, 0.2f);
    // Early enough to catch the peaks of punch and shake, and the middle of the jump's 0.2
    // seconds, where it is at its full height of 5.
    scheduler.Step(0.1);
    EXPECT_NEAR(x, 2, 1e-3);
    EXPECT_NEAR(shaken.x, 4, 1e-3);
    EXPECT_NEAR(jumper.y, 5, 1e-3);
    scheduler.Step(1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(shaken, Vec2(1, 1));
    EXPECT_EQ(jumper, Vec2(10, 0));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const auto& [ease, name] : enumerators<Ease>) {
        for (const float amplitude : {0.3f, defaultOvershoot}) {
            float previous = Evaluate(ease, 0, amplitude);
            EXPECT_EQ(previous, 0) << name;
            for (int i = 1; i <= 1000; ++i) {
                const float value = Evaluate(ease, static_cast<float>(i) / 1000, amplitude);
                // A jump in the curve would show as a large difference between neighbours a
                // thousandth apart. The limit of 0.05 leaves room for steep eases.
                ASSERT_NEAR(value, previous, 0.05) << name << " at " << i;
                previous = value;
            }
            EXPECT_EQ(previous, 1) << name;
        }
    }
    const Curve hill{{0, 0}, {1, 2}, {2, 0}};
    // Between two keys the value lies on the way from one to the other, and past the last key it
    // stays at that key's value. The vector just bundles three results into one comparison.
    EXPECT_EQ(Vec3(hill.Evaluate(0.5f), hill.Evaluate(1), hill.Evaluate(9)), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace PL
