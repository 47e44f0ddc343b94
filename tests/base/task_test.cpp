/*
 * Exercises coroutine tasks together with the scheduler that steps them and the scopes that own
 * them. A task started by a scope is freed when the scope dies; waits end during a scheduler step
 * or as soon as their completion is set. Most tests record progress in a shared string, so the
 * expected text shows both what ran and in which order.
 */
#include "base/task.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "base/cancellation.h"
#include "base/scope.h"

namespace PL {
namespace {

class Tasks : public testing::Test {
protected:
    /// Notes its beginning and its end, and with '~' the freeing of its frame.
    Task<> Noted(Task<> inner) {
        // A shared_ptr calls its deleter even when it holds null, so this local marks the moment
        // at which the frame is destroyed, finished or not.
        const std::shared_ptr<void> local(nullptr, [this](void*) { notes += '~'; });
        notes += '<';
        co_await inner;
        notes += '>';
    }

    // The first wait belongs to the owner that is about to die and the second to the scope that
    // lives on. After the reset the code touches members of the fixture alone, and "resumed" must
    // not appear.
    Task<> KillOwnerAfterAFrame() {
        co_await owner->NextFrame();
        owner.reset();
        notes += "killed";
        co_await scope.Delay(1);
        notes += "resumed";
    }

    // The argument decides when the error comes: at once if it is already done, otherwise after a
    // wait.
    Task<int> Fail(Task<> before) {
        co_await before;
        throw std::runtime_error("broken");
    }

    // The order of the members matters: scopes are destroyed before the notes that their dying
    // tasks still write to, and before the scheduler they refer to.
    Scheduler scheduler;
    std::string notes;
    Scope scope{scheduler};
    std::unique_ptr<Scope> owner = std::make_unique<Scope>(scheduler);
};

TEST_F(Tasks, OwnerDyingFreesAWaitingTaskWithoutResumingIt) {
    const Completion<> answer;
    owner->Run(Noted(Noted(AsTask(answer))));
    owner.reset();
    EXPECT_EQ(notes, "<<~~");
    // The first answer is accepted although nobody waits for it any longer.
    EXPECT_TRUE(answer.Set());
    EXPECT_EQ(notes, "<<~~");
}

TEST_F(Tasks, TaskMayDestroyItsOwnOwner) {
    owner->Run(Noted(KillOwnerAfterAFrame()));
    scheduler.RunFor(2);
    // '<' comes from the outer task at its start. A frame later the reset frees it, giving '~',
    // while the inner one is still running and goes on to "killed". Two seconds would have been
    // enough for its last delay.
    EXPECT_EQ(notes, "<~killed");
}

TEST_F(Tasks, CompletionResumesInlineAndKeepsTheFirstResult) {
    const Completion<int> answer;
    // The completion is taken by value; the copy shares its state with the original, so setting
    // that one resumes the task.
    const auto read = [](Completion<int> source) -> Task<int> { co_return co_await source; };
    Task<int> early = read(answer);
    EXPECT_TRUE(early.IsPending());
    answer.Set(1);
    EXPECT_FALSE(answer.Set(2));
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result(), 1);
    EXPECT_EQ(read(answer).Result(), 1);
}

TEST_F(Tasks, EachDelayFollowsItsClock) {
    scheduler.timeScale = 0.5;
    const Task<> scaled = scope.Delay(1);
    const Task<> unscaled = scope.Delay(1, Clock::Unscaled);
    const Task<> real = scope.Delay(1, Clock::Real);
    scheduler.AdvanceRealTime(5);
    // 59 of the 60 frames in a second, so the unscaled delay needs one more step. At half speed
    // the scaled delay needs two seconds of frames.
    scheduler.RunFor(59.0 / 60);
    EXPECT_TRUE(real.IsDone() && unscaled.IsPending());
    scheduler.Step();
    EXPECT_TRUE(unscaled.IsDone() && scaled.IsPending());
    scheduler.RunFor(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(Tasks, FramesAddUpToTheirSpanExactlyOnEveryClock) {
    for (const int rate : {24, 60, 144}) {
        Scheduler clocks;
        clocks.timeScale = 0.5;
        // The steps 1/24, 1/60 and 1/144 have no exact binary form, so a plain running sum would
        // drift. The clocks must show 1000 and 500 exactly.
        for (int frame = 0; frame < rate * 1000; ++frame) {
            clocks.Step(1.0 / rate);
        }
        EXPECT_EQ(clocks.Now(Clock::Real), 1000) << rate;
        EXPECT_EQ(clocks.Now(Clock::Unscaled), 1000) << rate;
        EXPECT_EQ(clocks.Now(Clock::Scaled), 500) << rate;
    }
}

TEST_F(Tasks, AClockJumpedFarOnStopsAtItsEndRatherThanWrappingRound) {
    // A device's time may jump by any amount, and twice the most that one jump counts is past what 64 bits hold.
    scheduler.AdvanceRealTime(1e300);
    const double far = scheduler.Now(Clock::Real);
    // The second jump must leave the clock where the first one put it.
    scheduler.AdvanceRealTime(1e300);
    scheduler.Step();
    EXPECT_EQ(scheduler.Now(Clock::Real), far);
    EXPECT_GT(far, 1e9);
    // What waits on it is still due, not centuries away.
    const Task<> waiting = scope.Delay(1, Clock::Real);
    scheduler.Step();
    scheduler.AdvanceRealTime(5);
    scheduler.Step();
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(Tasks, FrameWaits) {
    bool ready = false;
    // The frame is opened by hand so that the waits begin in the middle of it. Its end completes
    // one of them, while NextFrame has to wait for the step after.
    scheduler.BeginFrame(0.1);
    const Task<> next = scope.NextFrame();
    const Task<> end = scope.EndOfFrame();
    const Task<> until = scope.WaitUntil([&] { return ready; });
    scheduler.EndFrame();
    EXPECT_TRUE(end.IsDone() && next.IsPending());
    scheduler.Step();
    EXPECT_TRUE(next.IsDone() && until.IsPending());
    ready = true;
    scheduler.Step();
    EXPECT_TRUE(until.IsDone());
}

TEST_F(Tasks, WhenAnyCancelsTheLosers) {
    Task<size_t> race = WhenAny(Noted(scope.Delay(2)), scope.Delay(1));
    // Three seconds would have let the slower task finish and write '>'; the notes show that it
    // was freed instead. The result is the position of the winner.
    scheduler.RunFor(3);
    EXPECT_EQ(race.Result(), 1U);
    EXPECT_EQ(notes, "<~");
}

TEST_F(Tasks, ErrorsAreReportedButCancellationIsNot) {
    scope.Listen(scheduler.errorCaught, [this](const std::exception_ptr& error) { notes += Describe(error) + ";"; });
    const CancellationSource source;
    Task<> awaited = WithCancellation(scope.Delay(5), source.Token());
    scope.Run(WithCancellation(scope.Delay(5), source.Token()));
    // Waiting for an empty list is done at once, so this error comes inside Run itself, while the
    // next one comes a frame later. Both must be reported.
    scope.Run(Fail(WhenAll({})));
    scope.Run(Fail(scope.NextFrame()));
    source.Cancel();
    scheduler.Step();
    EXPECT_EQ(notes, "broken;broken;");
    // A cancelled task that is kept still tells its holder, although nothing was reported.
    EXPECT_THROW(awaited.Result(), OperationCancelled);
}

TEST_F(Tasks, WorkRunsElsewhereAndAnswersOnTheMainThread) {
    Task<std::thread::id> where = scope.OnWorker([] { return std::this_thread::get_id(); });
    Task<> failing = scope.OnWorker([] { throw std::runtime_error("broken"); });
    owner->Run(Noted(owner->OnWorker([] {})));
    owner.reset();
    // Answers are delivered by a step, so the task is pending here even if the worker has
    // finished.
    EXPECT_TRUE(where.IsPending());
    scheduler.Step();
    EXPECT_NE(where.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(notes, "<~");
}

TEST_F(Tasks, ADozeLastsUntilTheFirstTimerOrPollerIsDue) {
    EXPECT_EQ(scheduler.SecondsUntilDue(), Scheduler::never);
    double cooldown = 9;
    const Connection everyFrame = scheduler.EveryFrame([] {});
    // The second function tells in how many seconds the poller is next due. A callback without
    // one, as on the line above, does not shorten the doze.
    const Connection poller = scheduler.EveryFrame([] {}, [&] { return cooldown; });
    EXPECT_EQ(scheduler.SecondsUntilDue(), 9);
    scheduler.timeScale = 0.5;
    const Task<> scaled = scope.Delay(2);
    const Task<> real = scope.Delay(5, Clock::Real);
    // At half speed the 2 scaled seconds take 4, which is less than the real delay's 5 and the
    // poller's 9.
    EXPECT_NEAR(scheduler.SecondsUntilDue(), 4, 1e-5);
    scheduler.RunFor(3);
    EXPECT_NEAR(scheduler.SecondsUntilDue(), 1, 1e-5);
    scheduler.timeScale = 0;
    // With the scaled clock stopped its delay can no longer come due, which leaves the real one: 5
    // - 3 = 2.
    EXPECT_NEAR(scheduler.SecondsUntilDue(), 2, 1e-5);
    cooldown = -1;
    EXPECT_EQ(scheduler.SecondsUntilDue(), 0);
    cooldown = Scheduler::never;
    scheduler.Post([] {});
    EXPECT_EQ(scheduler.SecondsUntilDue(), 0);
    scheduler.Step();
    EXPECT_NEAR(scheduler.SecondsUntilDue(), 2 - 1.0 / 60, 1e-5);
    // A tween is for the loop to look at apart.
    EXPECT_FALSE(scheduler.IsAnimating());
}

TEST_F(Tasks, WhatAWorkerPostsWakesTheLoopOnceForEachBatch) {
    // Atomic because the wake function runs on the posting thread.
    std::atomic<int> wakes = 0;
    scheduler.SetWake([&] { ++wakes; });
    std::thread([&] {
        scheduler.Post([] {});
        scheduler.Post([] {});
    }).join();
    EXPECT_EQ(wakes, 1);
    scheduler.Step();
    const Task<> work = scope.OnWorker([] {});
    // Waits for the worker, so that its wake-up has been counted before the check.
    scheduler.FinishWork();
    EXPECT_EQ(wakes, 2);
    scheduler.Step();
    EXPECT_TRUE(work.IsDone());
}

TEST_F(Tasks, HandlesAndGuardedCallbacksEndWithTheScope) {
    const Handle<Scope> handle = *owner;
    // The wrapped callback can be called after its owner has died and then does nothing.
    auto callback = owner->IfAlive([this](char mark) { notes += mark; });
    callback('a');
    owner.reset();
    callback('b');
    EXPECT_FALSE(handle);
    EXPECT_EQ(notes, "a");
}

}  // namespace
}  // namespace PL
