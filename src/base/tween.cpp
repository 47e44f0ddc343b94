/*
 * Implements the chainable calls on an animation that the handle holds only weakly. Each call
 * first locks the handle and does nothing if the animation is gone or over; the setters write
 * straight into its fields and hand back an equal handle. Sequence calls place another tween's
 * animation, or one made from a callback, on the timeline. They share `duration`, where the next
 * append goes, and `lastAppendedAt`, where a join goes, so the order of the calls shapes the
 * result.
 */
#include "base/tween.h"

#include "base/animation.h"

namespace PL {

using Detail::Animation;

namespace {

// Returns the caller's own handle type, so a chain on a Sequence stays a Sequence. Callers pass
// the result of Live() as a temporary, which keeps the animation alive until the change has run.
template <class Handle, class F>
Handle Change(const Handle& handle, const std::shared_ptr<Animation>& live, F change) {
    // Copied first: the change may run a callback that destroys the handle's holder.
    Handle result = handle;
    if (live) {
        change(*live);
    }
    return result;
}

void AppendStep(Animation& sequence, std::shared_ptr<Animation> step) {
    // Noted before the insert: with a duration of 2 the step starts at 2, and a Join after it must
    // start at 2 as well.
    sequence.lastAppendedAt = sequence.duration;
    sequence.Insert(sequence.duration, std::move(step));
}

}  // namespace

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    return Change(*this, Live(), [=](Animation& live) {
        live.ease = ease;
        live.amplitude = amplitude;
        live.period = period;
        // Drops a curve set earlier, so that the last SetEase call decides.
        live.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Change(*this, Live(), [&](Animation& live) { live.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change(*this, Live(), [=](Animation& live) { live.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change(*this, Live(), [=](Animation& live) {
        live.loops = count;
        live.loopType = type;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return Change(*this, Live(), [=](Animation& live) { live.speed = scale; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Change(*this, Live(), [=](Animation& live) { live.unscaled = unscaled; });
}

Tween Tween::OnStart(Callback callback) const {
    // Capturing by reference is enough, as Change runs the lambda before it returns. The same
    // holds for the other callback setters.
    return Change(*this, Live(), [&](Animation& live) { live.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.onKill = std::move(callback); });
}

Tween Tween::Holding(std::shared_ptr<void> value) const {
    // On a tween that is over the lambda never runs, so `value` is released with the parameter.
    return Change(*this, Live(), [&](Animation& live) { live.held.push_back(std::move(value)); });
}

void Tween::Complete() const {
    if (const auto live = Live()) {
        live->Complete();
    }
}

void Tween::Kill(bool complete) const {
    // One that is being completed ends by itself, and killing it now would lose its completion.
    if (const auto live = Live(); live && !(complete && live->IsCompleting())) {
        if (complete) {
            live->Complete();
        }
        // Needed even after Complete(), which leaves an endless tween running.
        live->Kill();
    }
}

Tween Tween::Restart() const {
    return Change(*this, Live(), [](Animation& live) { live.Restart(); });
}

void Tween::Pause() const {
    Change(*this, Live(), [](Animation& live) { live.paused = true; });
}

void Tween::Play() const {
    Change(*this, Live(), [](Animation& live) { live.paused = false; });
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto live = Live();
    // A paused tween is still active, but not playing.
    return live && !live->paused && !live->IsFinished();
}

float Tween::Duration() const {
    const auto live = Live();
    // Reads 0 once the tween is over, so ask before it ends.
    return live ? static_cast<float>(live->Length()) : 0;
}

// The gate that the calls on a handle go through. The returned pointer shares ownership, so an
// animation whose owner lets go of it during a call lives until that call is done.
std::shared_ptr<Animation> Tween::Live() const {
    auto live = animation.lock();
    return live && !live->IsOver() ? live : nullptr;
}

Completion<> Tween::Ended() const {
    if (const auto live = Live()) {
        return live->Ended();
    }
    // An empty or finished handle gives a completion that is already set, so awaiting it doesn't
    // wait forever.
    Completion<> already;
    already.Set();
    return already;
}

Sequence Sequence::Append(const Tween& tween) const {
    auto step = tween.Live();
    // If the step is already over, null is passed in place of the sequence, and neither `duration`
    // nor `lastAppendedAt` changes.
    return Change(*this, step ? Live() : nullptr, [&](Animation& live) { AppendStep(live, std::move(step)); });
}

Sequence Sequence::Join(const Tween& tween) const {
    auto step = tween.Live();
    // Uses the start of the last append, not its end, and doesn't set it anew, so several joins
    // line up with the same step.
    return Change(*this, step ? Live() : nullptr,
                  [&](Animation& live) { live.Insert(live.lastAppendedAt, std::move(step)); });
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    auto step = tween.Live();
    return Change(*this, step ? Live() : nullptr, [&](Animation& live) { live.Insert(at, std::move(step)); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Change(*this, Live(), [=](Animation& live) {
        // A pause counts as an append. With a duration of 2, a pause of 0.5 makes the next Append
        // start at 2.5, but a Join start at 2, together with the pause.
        live.lastAppendedAt = live.duration;
        live.duration += seconds;
    });
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The call becomes a step of its own, so a Join after it starts at the moment of the call and
    // not with the tween before it.
    return Change(*this, Live(), [&](Animation& live) { AppendStep(live, live.MakeCall(std::move(callback))); });
}

Sequence Sequence::InsertCallback(float at, Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.Insert(at, live.MakeCall(std::move(callback))); });
}

Sequence Sequence::PrependCallback(Callback callback) const {
    return Change(*this, Live(), [&](Animation& live) { live.Prepend(live.MakeCall(std::move(callback))); });
}

}  // namespace PL
