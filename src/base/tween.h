#pragma once

#include <functional>
#include <memory>

#include "base/ease.h"
#include "base/task.h"

namespace PL {

namespace Detail {
class Animation;
}

enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int endless = -1;

/// A weak handle to an animation that a `Scope` made and owns; calls on one that is empty or over do nothing. It
/// starts playing in the next frame, so it can be set up by chained calls. The default ease is out-quad.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::Animation> animation) : animation(std::move(animation)) {}

    Tween SetEase(Ease ease, float amplitude = defaultOvershoot, float period = 0) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` may be `endless`, though not for a step of a sequence.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    Tween SetUnscaled(bool unscaled = true) const;

    // Each replaces the callback set before.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs however the tween ends, also after it completed, but not when its owner dies.
    Tween OnKill(Callback callback) const;
    /// Keeps `value` until the tween is over, however it ends: killed, completed or gone with its owner. A tween that
    /// is over already lets go at once.
    Tween Holding(std::shared_ptr<void> value) const;

    /// Jumps to the end, with all callbacks on the way. An endless tween has no end, and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;
    /// Plays a tween that is not over again from its first value, without the callbacks set on it so far.
    Tween Restart() const;
    void Pause() const;
    void Play() const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With the delay and all loops.
    float Duration() const;

    /// Awaiting a tween waits until it is over, however it ends.
    auto Awaiter() const { return Ended().Awaiter(); }

protected:
    /// Null once it is over.
    std::shared_ptr<Detail::Animation> Live() const;

private:
    friend class Sequence;

    Completion<> Ended() const;

    std::weak_ptr<Detail::Animation> animation;
};

/// Tweens, pauses and calls on one timeline. A tween is set up before it is added, and from then on the sequence
/// plays it; it still dies with its own owner. On the way back a yoyo sequence makes no calls.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float at, Callback callback) const;
    Sequence PrependCallback(Callback callback) const;
};

}  // namespace PL
