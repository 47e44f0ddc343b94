#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/ease.h"
#include "base/task.h"
#include "base/tween.h"

namespace PL {

class Scheduler;

namespace Detail {

/// The playhead behind a `Tween`. It drives a value, the steps of a sequence, or nothing (a delayed call).
///
/// Any callback may kill, complete or restart the animation or destroy its owner. Each of these changes `run`, so the
/// code that made the call knows to stop, and nothing is freed before the scheduler lets go at the end of its pass.
class Animation final : public std::enable_shared_from_this<Animation> {
public:
    using Callback = std::function<void()>;

    struct Step {
        double at = 0;
        std::shared_ptr<Animation> animation;
    };

    Animation(Scheduler& scheduler, double duration) : duration(duration), scheduler(scheduler) {}

    void Advance(double seconds);
    void Complete();
    void Kill();
    /// Ends without a callback, as the owner is gone.
    void Abandon();
    void Restart();

    /// Makes `animation` a step of this sequence.
    void Insert(double at, std::shared_ptr<Animation> animation);
    /// Puts all steps off by `seconds`.
    void Shift(double seconds);
    void Prepend(std::shared_ptr<Animation> animation);
    std::shared_ptr<Animation> MakeCall(Callback callback) const;

    bool IsOver() const { return over; }
    bool IsFinished() const { return finished; }
    /// Inside `Complete`, and not at the end yet.
    bool IsCompleting() const { return completing && !finished; }
    /// With the delay and all loops; an endless animation counts once.
    double Length() const;
    Completion<> Ended();

    /// Reads the start value, once, when the animation first plays.
    Callback capture;
    /// Takes the eased progress, to which incremental loops add their count.
    std::function<void(float)> apply;
    Callback onStart;
    Callback onUpdate;
    Callback onLoop;
    Callback onComplete;
    Callback onKill;
    /// What must live exactly as long as the animation runs; let go however it ends, but not by a restart.
    std::vector<std::shared_ptr<void>> held;

    double duration;
    double delay = 0;
    double speed = 1;
    double lastAppendedAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float amplitude = defaultOvershoot;
    float period = 0;
    std::optional<Curve> curve;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;

private:
    /// Calls a copy, which survives whatever the callback does, and tells whether this run goes on.
    bool Call(const Callback& callback);
    /// Moves the playhead forwards to `time`, counted from the start of the delay.
    void Seek(double time);
    /// Likewise, but an exception from `apply` is reported and kills the animation.
    void SeekOrDie(double time);
    bool Begin();
    bool FinishLoopsBefore(long loop);
    bool Show(double time);
    bool PlaySteps(double time);
    /// Shows the look of `time`, counted like that of `Seek`, without callbacks.
    void Pose(double time);
    void PoseLoop(long loop, double time);
    float Progress(long loop, double time) const;
    bool IsBackwards(long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    long LoopAt(double played) const;
    void Rewind();
    void Finish();
    void End(bool resumeWaiters = true);

    Scheduler& scheduler;
    std::vector<Step> steps;
    std::optional<Completion<>> ended;
    double elapsed = 0;
    long currentLoop = 0;
    unsigned run = 0;
    bool captured = false;
    bool started = false;
    bool completing = false;
    bool finished = false;
    bool over = false;
};

}  // namespace Detail

}  // namespace PL
