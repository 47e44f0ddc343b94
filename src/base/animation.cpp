/*
 * Moves a playhead through a delay, a number of loops and, for a sequence, its steps. Advance adds
 * the frame's time and Seek does the work: it begins the animation, finishes the loops that were
 * passed, shows the current position and ends the run when the last loop is done. A sequence
 * playing forwards seeks its steps, which fire their callbacks; one playing backwards only poses
 * them. Completing, killing, abandoning and rewinding change the run counter, by which a method
 * that has just made a callback sees that it must stop.
 */
#include "base/animation.h"

#include <algorithm>
#include <cmath>

#include "base/scheduler.h"

namespace PL::Detail {

namespace {

// Durations are written as floats, and frame times add up inexactly.
constexpr double tolerance = 1e-6;

}  // namespace

// A step is moved by its sequence through Seek, never from here, so a step's own speed and pause
// have no effect.
void Animation::Advance(double seconds) {
    if (!over && !paused && !nested) {
        SeekOrDie(elapsed + seconds * speed);
    }
}

// An endless animation has no end to jump to, so it is left alone. A paused one does complete, as
// the pause is checked only in Advance.
void Animation::Complete() {
    if (over || finished || completing || loops < 0) {
        return;
    }
    const auto self = shared_from_this();
    // Stops a Seek further up the stack if one of its callbacks made this call.
    ++run;
    // The way to the end leads through the callbacks, one of which may be what asked to complete.
    completing = true;
    SeekOrDie(Length());
}

void Animation::Kill() {
    if (over) {
        return;
    }
    // Keeps this object alive should a callback, or the release of what is held, drop the last
    // other reference.
    const auto self = shared_from_this();
    // Set before any callback, so a Kill from within onKill returns at once.
    over = true;
    ++run;
    for (const Step& step : steps) {
        step.animation->Kill();
    }
    Call(onKill);
    End();
}

void Animation::Abandon() {
    const auto self = shared_from_this();
    over = true;
    ++run;
    for (const Step& step : steps) {
        step.animation->Abandon();
    }
    if (ended && !ended->IsSet()) {
        // The owner is half destroyed, which is no moment to resume a stranger that waits.
        scheduler.Post([waiters = *ended] { waiters.Set(); });
    }
    // The waiters were posted above and must not be resumed a second time, here on the spot.
    End(false);
}

void Animation::Restart() {
    if (over) {
        return;
    }
    const auto self = shared_from_this();
    // The callbacks belong to the run that ends here and have to be set again; those of the steps
    // stay.
    onStart = onUpdate = onLoop = onComplete = onKill = nullptr;
    paused = false;
    Pose(0);
    Rewind();
}

void Animation::Insert(double at, std::shared_ptr<Animation> animation) {
    // From here on the sequence drives it. An endless animation plays once as a step, since
    // otherwise the sequence would have no length.
    animation->nested = true;
    animation->loops = std::max(animation->loops, 1);
    duration = std::max(duration, at + animation->Length());
    // Steps stay sorted by start, which the searches in PoseLoop need; among equal starts, the one
    // inserted first plays first.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, std::move(animation)});
}

void Animation::Shift(double seconds) {
    for (Step& step : steps) {
        step.at += seconds;
    }
    duration += seconds;
    lastAppendedAt += seconds;
}

void Animation::Prepend(std::shared_ptr<Animation> animation) {
    // Makes room first. A step of no length makes none, so it lands a hair before a first step at
    // 0.
    Shift(animation->Length());
    // Just before 0, so that it also precedes the steps that take no time.
    Insert(steps.empty() ? 0 : std::min(0.0, steps.front().at - tolerance / 1000), std::move(animation));
}

std::shared_ptr<Animation> Animation::MakeCall(Callback callback) const {
    auto call = std::make_shared<Animation>(scheduler, 0);
    call->onComplete = std::move(callback);
    return call;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7.
double Animation::Length() const {
    return delay + duration * std::max(loops, 1);
}

Completion<> Animation::Ended() {
    if (!ended) {
        ended.emplace();
    }
    return *ended;
}

bool Animation::Call(const Callback& callback) {
    const unsigned before = run;
    if (callback) {
        scheduler.Guard(Callback(callback));
    }
    return run == before;
}

void Animation::Seek(double time) {
    elapsed = time;
    const double played = time - delay;
    // Begin comes last in the condition, so onStart waits until the delay is over.
    if (over || finished || played < -tolerance || !Begin()) {
        return;
    }
    // The end is pinned to the end of the last loop: with duration 2 and 3 loops, time 6 is loop 2
    // at 2, not loop 3 at 0.
    const bool reachedEnd = loops >= 0 && time >= Length() - tolerance;
    const long loop = reachedEnd ? std::max(loops, 1) - 1 : LoopAt(played);
    const double inLoop = reachedEnd ? duration : played - static_cast<double>(loop) * duration;
    // Each link fails once a callback has ended or restarted this run. The last loop's onLoop is
    // called here, the earlier ones' in FinishLoopsBefore.
    if (FinishLoopsBefore(loop) && Show(inLoop) && Call(onUpdate) && reachedEnd && Call(onLoop)) {
        Finish();
    }
}

void Animation::SeekOrDie(double time) {
    try {
        Seek(time);
    } catch (...) {
        scheduler.Report(std::current_exception());
        Kill();
    }
}

bool Animation::Begin() {
    if (std::exchange(started, true)) {
        return true;
    }
    // onStart runs before the start value is read, so it can still change that value. A restart
    // does not read it again.
    return Call(onStart) && (std::exchange(captured, true) || Call(capture));
}

// A long frame may pass several loops: with duration 1, going from 0.5 to 2.5 finishes two and
// calls onLoop twice.
bool Animation::FinishLoopsBefore(long loop) {
    while (currentLoop < loop) {
        if (!steps.empty() && !Show(duration)) {
            return false;
        }
        ++currentLoop;
        // Finished steps ignore Seek, so they are rewound before a forward loop; a backward loop
        // needs them as they are, to pose them.
        if (!IsBackwards(currentLoop)) {
            for (const Step& step : steps) {
                step.animation->Rewind();
            }
        }
        if (!Call(onLoop)) {
            return false;
        }
    }
    return true;
}

bool Animation::Show(double time) {
    const unsigned before = run;
    if (!steps.empty() && !IsBackwards(currentLoop)) {
        return PlaySteps(time);
    }
    PoseLoop(currentLoop, time);
    return run == before;
}

bool Animation::PlaySteps(double time) {
    const unsigned before = run;
    for (size_t i = 0; i < steps.size() && steps[i].at <= time + tolerance && run == before; ++i) {
        steps[i].animation->Seek(std::max(0.0, time - steps[i].at));
    }
    return run == before;
}

void Animation::Pose(double time) {
    // Without a captured start value there is nothing to return to, so an animation that has not
    // played is left untouched.
    if (captured && !over) {
        const double played = std::clamp(time - delay, 0.0, Length() - delay);
        // At the very end LoopAt gives one loop too many, hence the cap.
        const long loop = std::min<long>(LoopAt(played), std::max(loops, 1) - 1);
        PoseLoop(loop, played - static_cast<double>(loop) * duration);
    }
}

void Animation::PoseLoop(long loop, double time) {
    if (apply) {
        apply(Progress(loop, time));
    }
    // Steps that lie ahead are undone, last first, before those that have begun are shown over them.
    const double at = IsBackwards(loop) ? duration - time : time;
    const auto ahead = std::ranges::lower_bound(steps, at, {}, &Step::at);
    std::for_each(steps.rbegin(), std::make_reverse_iterator(ahead), [](Step& step) { step.animation->Pose(0); });
    std::for_each(steps.begin(), ahead, [at](Step& step) { step.animation->Pose(at - step.at); });
}

float Animation::Progress(long loop, double time) const {
    // Without a duration the end state is shown at once, and nothing is divided by zero.
    const double share = duration > 0 ? std::clamp(time / duration, 0.0, 1.0) : 1;
    const auto t = static_cast<float>(IsBackwards(loop) ? 1 - share : share);
    const float eased = curve ? curve->Evaluate(t) : Evaluate(ease, t, amplitude, period);
    return loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
}

long Animation::LoopAt(double played) const {
    return duration > 0 ? static_cast<long>(std::max(0.0, played) / duration) : 0;
}

void Animation::Rewind() {
    ++run;
    elapsed = 0;
    currentLoop = 0;
    started = completing = finished = false;
    for (const Step& step : steps) {
        step.animation->Rewind();
    }
}

void Animation::Finish() {
    finished = true;
    // A step stays alive for its sequence's next loop.
    if (Call(onComplete) && !nested) {
        Kill();
    }
}

void Animation::End(bool resumeWaiters) {
    onStart = onUpdate = onLoop = onComplete = onKill = nullptr;
    // Both members are emptied before their old contents are released or resumed, so code that
    // comes back here finds nothing to handle twice.
    std::exchange(held, {});
    if (const auto waiters = std::exchange(ended, std::nullopt); waiters && resumeWaiters) {
        waiters->Set();
    }
}

}  // namespace PL::Detail
