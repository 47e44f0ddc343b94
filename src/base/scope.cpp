/*
 * Starts tasks, timers and tweens for an owner and ends them with it. The waits are small
 * coroutines around a `Completion` that a scheduler callback settles; the timer sits in the
 * coroutine's frame, so cancelling the task drops it too. Pending tasks are owned in a list and
 * remove themselves on finishing, while tweens are only watched through weak pointers. Callbacks
 * may reenter the scope, so loops detach or copy what they walk.
 */
#include "base/scope.h"

#include <algorithm>

#include "base/animation.h"

namespace PL {
namespace {

// `schedule` is called before the first suspension, so the lambdas passed in may capture their
// caller's locals by reference.
Task<> WaitFor(std::function<Connection(Scheduler::Callback)> schedule) {
    const Completion<> due;
    const Connection timer = schedule([due] { due.Set(); });
    co_await due;
}

Task<> Poll(Scheduler* scheduler, std::function<bool()> condition) {
    const Completion<> met;
    // An exception from the condition reaches the waiter through `met` instead of escaping into
    // the scheduler's frame loop.
    const auto ask = [met, condition = std::move(condition)] {
        try {
            if (condition()) {
                met.Set();
            }
        } catch (...) {
            met.Fail(std::current_exception());
        }
    };
    ask();
    const Connection timer = scheduler->EveryFrame(ask);
    co_await met;
}

/// Eases from turning point to turning point; `pointAt` gives those between the two ends, which are at rest.
template <class T, class F>
T Swing(float t, int swings, F pointAt) {
    const float position = Clamp01(t) * static_cast<float>(swings);
    const int index = std::min(static_cast<int>(position), swings - 1);
    const auto point = [&](int i) {
        // With 4 swings, turning points 1 to 4 are scaled by 1, 2/3, 1/3 and 0, so the last swing
        // ends at rest. A single swing would divide by zero; `SwingCount` never gives fewer than
        // 2.
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(swings - 1);
        return i == 0 ? T(0) : pointAt(i) * fade;
    };
    return Lerp(point(index), point(index + 1), Evaluate(Ease::InOutSine, position - static_cast<float>(index)));
}

}  // namespace

void Scope::EndAll() {
    // First, so that handles and `IfAlive` callbacks already see the scope as dead while the rest
    // is torn down.
    life.reset();
    connections.Clear();
    CancelTasks();
    for (const auto& tween : std::exchange(tweens, {})) {
        if (const auto live = tween.lock()) {
            live->Abandon();
        }
    }
}

void Scope::After(double seconds, Callback callback, Clock clock) {
    Keep(scheduler.After(seconds, std::move(callback), clock));
}

std::weak_ptr<const void> Scope::Life() const {
    if (!life) {
        life = std::make_shared<char>();
    }
    return life;
}

void Scope::Run(Task<> task) {
    if (task.IsDone()) {
        scheduler.Guard([&] { task.Result(); });
    } else if (task.IsPending()) {
        const auto entry = tasks.insert(tasks.end(), std::move(task));
        entry->OnFinished([this, entry] {
            // Moved out before the erase, which would otherwise destroy the frame whose exception
            // is read next.
            Task<> finished = std::move(*entry);
            tasks.erase(entry);
            scheduler.Guard([&] { finished.Result(); });
        });
    }
}

void Scope::CancelTasks() {
    // One by one, since the locals of a dying frame may finish or start other tasks.
    while (!tasks.empty()) {
        const Task<> last = std::move(tasks.back());
        tasks.pop_back();
    }
}

Task<> Scope::Delay(double seconds, Clock clock) const {
    return WaitFor([&](Callback resume) { return scheduler.After(seconds, std::move(resume), clock); });
}

Task<> Scope::EndOfFrame() const {
    return WaitFor([&](Callback resume) { return scheduler.AtEndOfFrame(std::move(resume)); });
}

Task<> Scope::WaitUntil(std::function<bool()> condition) const {
    return Poll(&scheduler, std::move(condition));
}

Task<> Scope::Offload(Callback work) const {
    const Completion<> done;
    // Captures the scheduler and not the scope, which may be gone when the work ends. `done` is
    // settled in the posted callback, so the waiter never resumes on the worker thread.
    scheduler.StartWork([&main = scheduler, done, work = std::move(work)]() mutable {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        main.Post([done = std::move(done), error] { error ? done.Fail(error) : done.Set(); });
    });
    return AsTask(done);
}

Tween Scope::Animate(float seconds, std::function<void(float)> apply, Callback capture) {
    const auto animation = NewAnimation(seconds);
    animation->apply = std::move(apply);
    animation->capture = std::move(capture);
    return Tween(animation);
}

Sequence Scope::NewSequence() {
    return Sequence(NewAnimation(0));
}

Tween Scope::DelayedCall(float seconds, Callback callback) {
    return NewSequence().AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Scope::KillTweens(bool complete) {
    // A copy, since the callbacks may start tweens or destroy this scope.
    for (const auto& tween : std::vector(tweens)) {
        Tween(tween).Kill(complete);
    }
}

int Scope::SwingCount(float seconds, int vibrato) {
    // Half a second at a vibrato of 10 gives 5 swings; a tenth gives 1, which is raised to 2.
    return std::max(2, FloorToInt(seconds * static_cast<float>(vibrato)));
}

float Scope::PunchAt(float t, int swings, float elasticity) {
    return Swing<float>(t, swings, [=](int i) { return i % 2 == 1 ? 1 : -elasticity; });
}

Vec3 Scope::ShakeAt(float t, int swings) {
    // Side to side on x, and at unrelated rates on the other axes: irregular enough, and the same every time.
    return Swing<Vec3>(t, swings, [](int i) {
        const auto turn = static_cast<float>(i);
        return Vec3(i % 2 == 1 ? 1 : -1, std::sin(turn * 2.4f), std::cos(turn * 2.7f));
    });
}

float Scope::JumpAt(float t, int jumps) {
    const float inJump = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.0f);
    // A parabola that is 0 at take-off and landing and 1 midway: with 2 jumps, `t` = 0.25 is the
    // top of the first.
    return 4 * inJump * (1 - inJump);
}

std::shared_ptr<Detail::Animation> Scope::NewAnimation(float seconds) {
    // Dropping dead entries before each addition keeps the list from growing with every tween ever
    // started.
    std::erase_if(tweens, [](const auto& tween) { return tween.expired(); });
    auto animation = std::make_shared<Detail::Animation>(scheduler, std::max(seconds, 0.0f));
    tweens.push_back(animation);
    scheduler.Play(animation);
    return animation;
}

}  // namespace PL
