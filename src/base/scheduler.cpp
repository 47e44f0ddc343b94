/*
 * Runs the game's frames. `BeginFrame` moves three clocks, may wait for the workers, then runs
 * posted calls, due timers and tweens in that order; `EndFrame` runs its own list of timers. Jobs
 * go through a queue to at most two worker threads, and what those threads share sits in `Threads`
 * under one mutex. The clocks, timers and tweens have no lock, so they belong to the thread that
 * runs the frames. Posted calls and timer callbacks run through `Guard`, so one that throws does
 * not stop the rest.
 */
#include "base/scheduler.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "base/animation.h"
#include "base/cancellation.h"

namespace PL {
namespace {

constexpr size_t workerCount = 2;
// Frames at a rate that does not divide a second's ticks may add up to a few ticks short of a span, which must not cost
// a timer a frame.
const int64_t timerTolerance = Scheduler::ToTicks(1e-6);

/// The far ends of every clock and span, as `ToTicks` saturates at them.
constexpr int64_t mostTicks = int64_t{1} << 62;

/// A clock moved on by a span. However far a device's time jumps, a clock stops at its far end rather than wrapping
/// round into the past, where everything that waits on it would wait for centuries.
int64_t Later(int64_t ticks, int64_t span) {
    int64_t sum = 0;
    // Two spans at the far end add up to 2^63, one more than int64_t holds, so the sum itself can
    // overflow before the clamp sees it.
    if (__builtin_add_overflow(ticks, span, &sum)) {
        sum = span < 0 ? -mostTicks : mostTicks;
    }
    return std::clamp(sum, -mostTicks, mostTicks);
}

}  // namespace

// Waits in one of the scheduler's lists while `connected`; `RunTimers` empties the callback of a
// disconnected one and then drops it.
struct Scheduler::Timer final : Detail::Slot {
    Callback callback;
    std::function<double()> secondsUntilDue;
    Clock clock = Clock::Real;
    // In ticks of `clock`, not of any other clock.
    int64_t due = 0;
    long firstFrame = 0;
    bool repeats = false;
};

/// All that other threads touch.
struct Scheduler::Threads {
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            // A stop does not end the wait for good while jobs remain: the worker returns only
            // once the queue is empty as well.
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) {
                return;
            }
            Callback job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            // Destroys what the job captured while the mutex is free, so that a destructor may
            // post, and before the job counts as finished.
            job = nullptr;
            lock.lock();
            --unfinished;
            // Workers and `FinishWork` wait on the same condition, so waking just one thread could
            // wake the wrong one.
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Callback> posted;
    Callback wake;
    std::deque<Callback> jobs;
    std::vector<std::thread> workers;
    // Jobs queued or running, so it falls only after a job has ended.
    size_t unfinished = 0;
    bool stopping = false;
};

Scheduler::Scheduler() : threads(std::make_unique<Threads>()) {}

Scheduler::~Scheduler() {
    {
        const std::lock_guard lock(threads->mutex);
        threads->stopping = true;
    }
    threads->changed.notify_all();
    for (std::thread& worker : threads->workers) {
        // The workers hold a plain pointer to `threads`, so they must end before it is destroyed.
        worker.join();
    }
}

void Scheduler::BeginFrame(double seconds) {
    ++frameCount;
    frameSeconds = seconds;
    const int64_t ticks = ToTicks(seconds);
    scaledTicks = Later(scaledTicks, ToTicks(seconds * timeScale));
    unscaledTicks = Later(unscaledTicks, ticks);
    realTicks = Later(realTicks, ticks);
    // Comes before the posted calls, so that what a job posts still runs in this frame.
    if (waitsForWorkers) {
        FinishWork();
    }
    RunPosted();
    RunTimers(timers);
    RunTweens();
}

void Scheduler::EndFrame() {
    RunTimers(endOfFrame);
}

void Scheduler::Step(double seconds) {
    BeginFrame(seconds);
    EndFrame();
}

void Scheduler::RunFor(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        Step();
    }
}

void Scheduler::AdvanceRealTime(double seconds) {
    realTicks = Later(realTicks, ToTicks(seconds));
}

int64_t Scheduler::ToTicks(double seconds) {
    constexpr auto most = static_cast<double>(mostTicks);
    const double ticks = std::round(seconds * ticksPerSecond);
    return std::isnan(ticks) ? mostTicks : static_cast<int64_t>(std::clamp(ticks, -most, most));
}

int64_t Scheduler::NowTicks(Clock clock) const {
    switch (clock) {
    case Clock::Scaled:
        return scaledTicks;
    case Clock::Unscaled:
        return unscaledTicks;
    case Clock::Real:
        break;
    }
    return realTicks;
}

Connection Scheduler::After(double seconds, Callback callback, Clock clock) {
    const auto& timer = timers.emplace_back(std::make_shared<Timer>());
    timer->callback = std::move(callback);
    timer->clock = clock;
    timer->due = Later(NowTicks(clock), ToTicks(seconds));
    // A timer made in frame 5 may first run in frame 6, even with no delay.
    timer->firstFrame = frameCount + 1;
    return Connection(timer);
}

Connection Scheduler::EveryFrame(Callback callback, std::function<double()> secondsUntilDue) {
    // Due at once on the real clock and never moved on, so it passes the test in each later frame
    // until it is disconnected.
    Connection connection = After(0, std::move(callback), Clock::Real);
    timers.back()->repeats = true;
    timers.back()->secondsUntilDue = std::move(secondsUntilDue);
    return connection;
}

Connection Scheduler::AtEndOfFrame(Callback callback) {
    const auto& timer = endOfFrame.emplace_back(std::make_shared<Timer>());
    timer->callback = std::move(callback);
    return Connection(timer);
}

void Scheduler::Post(Callback callback) {
    const std::lock_guard lock(threads->mutex);
    threads->posted.push_back(std::move(callback));
    // Only the post that finds the queue empty wakes the loop. `wake` runs with the mutex held, so
    // it must not call `Post`, `SetWake` or `StartWork`.
    if (threads->posted.size() == 1 && threads->wake) {
        threads->wake();
    }
}

void Scheduler::SetWake(Callback wake) {
    const std::lock_guard lock(threads->mutex);
    threads->wake = std::move(wake);
}

void Scheduler::StartWork(Callback work) {
    const std::lock_guard lock(threads->mutex);
    threads->jobs.push_back(std::move(work));
    ++threads->unfinished;
    // Threads start on demand: the first job starts one, and a second follows only if another job
    // comes while one is unfinished.
    if (threads->workers.size() < std::min(workerCount, threads->unfinished)) {
        threads->workers.emplace_back(&Threads::Work, threads.get());
    }
    threads->changed.notify_all();
}

void Scheduler::FinishWork() {
    std::unique_lock lock(threads->mutex);
    // A job must not call this: it counts as unfinished itself and would wait forever.
    threads->changed.wait(lock, [this] { return threads->unfinished == 0; });
}

void Scheduler::Report(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        // Cancellation is a normal way for a call to end, so it is dropped even when nobody
        // listens.
        return;
    } catch (...) {
        if (!errorCaught.HasHandlers()) {
            std::fprintf(stderr, "Unexpected error: %s\n", Describe(error).c_str());
            std::abort();
        }
        // A listener that fails on the error it was given would be handed its own failure without end.
        if (reporting) {
            std::fprintf(stderr, "Error while reporting an error: %s\n", Describe(error).c_str());
            return;
        }
    }
    reporting = true;
    errorCaught.Raise(error);
    reporting = false;
}

void Scheduler::Play(std::shared_ptr<Detail::Animation> animation) {
    tweens.push_back(std::move(animation));
}

double Scheduler::SecondsUntilDue() const {
    {
        // The lock ends with this block, so the polls called below are free to post.
        const std::lock_guard lock(threads->mutex);
        if (!threads->posted.empty()) {
            return 0;
        }
    }
    const auto connected = [](const auto& timer) { return timer->connected; };
    if (std::ranges::any_of(endOfFrame, connected)) {
        return 0;
    }
    double soonest = never;
    for (const auto& timer : timers) {
        if (!timer->connected) {
            continue;
        }
        if (timer->repeats) {
            // Without a poll, a frame callback gives no reason to wake. A negative answer counts
            // as due now.
            soonest = std::min(soonest, timer->secondsUntilDue ? std::max(timer->secondsUntilDue(), 0.0) : never);
            continue;
        }
        // Takes off the same tolerance that `RunTimers` allows, so that both agree on when a timer
        // is due.
        const double left = std::max(ToSeconds(timer->due - NowTicks(timer->clock) - timerTolerance), 0.0);
        if (timer->clock != Clock::Scaled) {
            soonest = std::min(soonest, left);
        } else if (timeScale > 0) {
            // With 3 s left at a time scale of 0.5, 6 s of frame time must pass. At 0 the scaled
            // clock stands still, so such a timer is skipped.
            soonest = std::min(soonest, left / timeScale);
        }
    }
    return soonest;
}

void Scheduler::RunPosted() {
    std::vector<Callback> batch;
    {
        const std::lock_guard lock(threads->mutex);
        // Taking the whole batch lets the callbacks run without the lock; what they post waits for
        // the next frame.
        batch.swap(threads->posted);
    }
    for (const Callback& callback : batch) {
        Guard(callback);
    }
}

void Scheduler::RunTimers(std::vector<std::shared_ptr<Timer>>& list) {
    // The count is fixed first, so timers added by a callback wait for a later run. Indices stay
    // valid when the list grows, and the timer itself stays put on the heap.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Timer& timer = *list[i];
        if (timer.connected && frameCount >= timer.firstFrame && NowTicks(timer.clock) + timerTolerance >= timer.due) {
            // Set before the call, so that a repeating callback which disconnects itself stays
            // disconnected.
            timer.connected = timer.repeats;
            Guard(timer.callback);
        }
    }
    // What a callback captured may start a timer as it dies, so the callbacks go before the list is changed.
    for (size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The size is read anew each time, since a dying callback may add to the list.
        if (!list[i]->connected) {
            std::exchange(list[i]->callback, nullptr);
        }
    }
    // Tests the callback rather than `connected`: a timer disconnected during the loop above still
    // holds its captures, and is left for the next run.
    std::erase_if(list, [](const auto& timer) { return !timer->callback; });
}

void Scheduler::RunTweens() {
    const ErrorSinkScope sink(*this);
    // Tweens started while others advance get their first step in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Detail::Animation& tween = *tweens[i];
        tween.Advance(frameSeconds * (tween.unscaled ? 1 : timeScale));
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver() || tween->nested; });
}

}  // namespace PL
