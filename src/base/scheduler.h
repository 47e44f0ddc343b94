#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/event.h"

namespace PL {

namespace Detail {
class Animation;
}

enum class Clock {
    Scaled,    ///< Frame time multiplied by the time scale.
    Unscaled,  ///< Frame time. Like scaled time it stands still while the game is paused.
    Real,      ///< Goes on through pauses.
};

/// The game's frame clocks and all that waits on them: timers, tweens, the main-thread queue and the workers.
/// Features reach it through a `Scope`, which ties what they start to their own life.
class Scheduler final : public ErrorSink {
public:
    using Callback = std::function<void()>;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Starts a frame: moves the clocks, then runs the queue, the timers that are due and the tweens.
    void BeginFrame(double seconds);
    void EndFrame();
    /// A whole frame, for where there is no scene to update in between.
    void Step(double seconds = 1.0 / 60);
    /// Whole frames of 1/60 s.
    void RunFor(double seconds);
    /// Lets time pass outside frames, as in a pause.
    void AdvanceRealTime(double seconds);

    /// The clocks count whole ticks, so that frames add up to their span exactly and a cooldown of 10 s is over after
    /// 600 frames of 1/60 s, neither sooner nor later. A frame at 24, 25, 30, 48, 50, 60, 75, 90, 100, 120, 144 or 240
    /// a second is a whole number of them, and 64 bits of them last for centuries.
    static constexpr int64_t ticksPerSecond = 705'600'000;
    /// Rounds to the nearest tick, and saturates; never for what is not a number.
    static int64_t ToTicks(double seconds);
    static double ToSeconds(int64_t ticks) { return static_cast<double>(ticks) / ticksPerSecond; }

    /// Seconds since the start.
    double Now(Clock clock = Clock::Scaled) const { return ToSeconds(NowTicks(clock)); }
    /// Ticks since the start: a span between two of them is exact, where one between two `Now`s may be off a little.
    int64_t NowTicks(Clock clock = Clock::Scaled) const;
    float DeltaTime() const { return static_cast<float>(frameSeconds * timeScale); }
    float UnscaledDeltaTime() const { return static_cast<float>(frameSeconds); }
    long FrameCount() const { return frameCount; }

    /// Calls back once, in a later frame even when `seconds` is 0.
    Connection After(double seconds, Callback callback, Clock clock = Clock::Scaled);
    /// `secondsUntilDue`, for a callback that polls for something that comes only now and then, such as the end of a
    /// cooldown, tells on the unscaled clock how long until it next does, so that a dozing loop wakes for it.
    Connection EveryFrame(Callback callback, std::function<double()> secondsUntilDue = nullptr);
    Connection AtEndOfFrame(Callback callback);

    /// Queues a call for the start of the next frame. This alone may be called from any thread.
    void Post(Callback callback);
    /// Called by the first `Post` after the queue ran, on the thread that posts, to wake a loop that sleeps.
    void SetWake(Callback wake);
    /// Runs `work`, which must not throw, on a worker thread. Work that is still queued at the end is finished first.
    void StartWork(Callback work);
    /// Blocks until the workers are idle.
    void FinishWork();

    /// Calls `action`; an exception ends only that call, and is reported, as is each one that an event handler throws
    /// within it.
    template <class F>
    void Guard(F&& action) noexcept {
        const ErrorSinkScope sink(*this);
        try {
            action();
        } catch (...) {
            Report(std::current_exception());
        }
    }

    /// Raises `errorCaught`. With nobody listening, as in a test that expects no error, it ends the process.
    void Report(const std::exception_ptr& error) noexcept override;

    void Play(std::shared_ptr<Detail::Animation> animation);
    bool IsAnimating() const { return !tweens.empty(); }
    /// How long frames may stop before one has something to do: until the first timer is due, or a frame callback
    /// that polls says it has something, in frame time. 0 while something is posted; infinite with nothing ahead.
    /// Tweens count for nothing here (`IsAnimating`).
    double SecondsUntilDue() const;
    static constexpr double never = std::numeric_limits<double>::infinity();

    Event<const std::exception_ptr&> errorCaught;
    double timeScale = 1;
    /// On a virtual clock every frame waits for the workers, so that a result arrives in the same frame in every run.
    bool waitsForWorkers = true;

private:
    struct Timer;
    struct Threads;

    void RunPosted();
    void RunTimers(std::vector<std::shared_ptr<Timer>>& list);
    void RunTweens();

    int64_t scaledTicks = 0;
    int64_t unscaledTicks = 0;
    int64_t realTicks = 0;
    double frameSeconds = 0;
    long frameCount = 0;
    bool reporting = false;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Timer>> endOfFrame;
    std::vector<std::shared_ptr<Detail::Animation>> tweens;
    std::unique_ptr<Threads> threads;
};

}  // namespace PL
