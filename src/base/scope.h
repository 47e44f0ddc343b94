#pragma once

#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "base/scheduler.h"
#include "base/task.h"
#include "base/tween.h"

namespace PL {

/// The owner of whatever an object starts: detached tasks, tweens, timers and subscriptions. They all end, silently,
/// when it dies, so their callbacks may use the object without a guard. A service has one as its last member; a scene
/// node is one.
class Scope {
public:
    using Callback = std::function<void()>;

    explicit Scope(Scheduler& scheduler) : scheduler(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { EndAll(); }

    /// Ends all that the scope owns and empties the handles to it, as its death would. It can be used again.
    void EndAll();

    template <class F, class... Args>
    void Listen(const Event<Args...>& event, F handler) {
        connections += event.Connect(std::move(handler));
    }

    void Keep(Connection connection) { connections += std::move(connection); }

    /// Calls back in a later frame, even when `seconds` is 0.
    void After(double seconds, Callback callback, Clock clock = Clock::Scaled);

    /// Wraps a callback for someone who may call it after this scope has died; it then does nothing.
    template <class F>
    auto IfAlive(F callback) const {
        return [life = Life(), call = std::move(callback)](auto&&... args) mutable {
            if (!life.expired()) {
                call(std::forward<decltype(args)>(args)...);
            }
        };
    }

    /// Expires with the scope.
    std::weak_ptr<const void> Life() const;

    /// Owns the task until it finishes, and reports its exception.
    void Run(Task<> task);

    template <class T>
    void Run(Task<T> task) {
        Run(AsTask(std::move(task)));
    }

    void CancelTasks();

    Task<> Delay(double seconds, Clock clock = Clock::Scaled) const;
    Task<> NextFrame() const { return Delay(0, Clock::Real); }
    Task<> EndOfFrame() const;
    /// Asks at once, and then every frame.
    Task<> WaitUntil(std::function<bool()> condition) const;

    /// Runs `work` on a worker thread and resumes on the main one with its result or exception. The work may outlive
    /// the waiter, so it must own all that it uses.
    template <class F, class T = std::invoke_result_t<F&>>
    Task<T> OnWorker(F work) const {
        const auto result = std::make_shared<std::optional<Detail::ValueOf<T>>>();
        co_await Offload([result, job = std::make_shared<F>(std::move(work))] {
            if constexpr (std::is_void_v<T>) {
                (*job)();
            } else {
                result->emplace((*job)());
            }
        });
        if constexpr (!std::is_void_v<T>) {
            co_return std::move(**result);
        }
    }

    /// Calls `apply` with the eased progress from 0 to 1, and `capture` once before that.
    Tween Animate(float seconds, std::function<void(float)> apply, Callback capture = {});

    /// Hands `set` the values from `from` to `to`.
    template <class T, class F>
    Tween TweenValue(T from, std::type_identity_t<T> to, float seconds, F set) {
        return Animate(seconds, [from, to, set = std::move(set)](float t) mutable { set(Lerp(from, to, t)); });
    }

    /// Moves `field`, which must live as long as this scope, from the value it has when the tween starts playing.
    template <class T>
    Tween TweenTo(T& field, std::type_identity_t<T> to, float seconds) {
        return Displace(field, seconds, [to](const T& from, float t) { return Lerp(from, to, t); });
    }

    /// Throws `field` out by `strength` and lets it swing back to rest. `elasticity` scales the swings past rest.
    template <class T>
    Tween Punch(T& field, std::type_identity_t<T> strength, float seconds, int vibrato = 10, float elasticity = 1) {
        const int swings = SwingCount(seconds, vibrato);
        const auto at = [=](const T& rest, float t) { return rest + strength * PunchAt(t, swings, elasticity); };
        return Displace(field, seconds, at).SetEase(Ease::Linear);
    }

    /// Shakes `field` about its rest, by up to `strength` on each axis and fading out.
    template <class T>
    Tween Shake(T& field, std::type_identity_t<T> strength, float seconds, int vibrato = 10) {
        const int swings = SwingCount(seconds, vibrato);
        const auto at = [=](const T& rest, float t) {
            if constexpr (std::is_arithmetic_v<T>) {
                return rest + strength * ShakeAt(t, swings).x;
            } else {
                return rest + strength * T(ShakeAt(t, swings));
            }
        };
        return Displace(field, seconds, at).SetEase(Ease::Linear);
    }

    /// Moves a position to `to` in `jumps` arcs of `height`.
    template <class T>
    Tween Jump(T& field, std::type_identity_t<T> to, float height, int jumps, float seconds) {
        const auto at = [=](const T& from, float t) {
            T position = Lerp(from, to, t);
            position.y += height * JumpAt(t, jumps);
            return position;
        };
        return Displace(field, seconds, at).SetEase(Ease::Linear);
    }

    Sequence NewSequence();
    Tween DelayedCall(float seconds, Callback callback);
    void KillTweens(bool complete = false);

    Scheduler& scheduler;

private:
    template <class T, class F>
    Tween Displace(T& field, float seconds, F valueAt) {
        const auto start = std::make_shared<T>(field);
        return Animate(
            seconds, [&field, start, valueAt](float t) { field = valueAt(*start, t); },
            [&field, start] { *start = field; });
    }

    static int SwingCount(float seconds, int vibrato);
    static float PunchAt(float t, int swings, float elasticity);
    static Vec3 ShakeAt(float t, int swings);
    static float JumpAt(float t, int jumps);

    Task<> Offload(Callback work) const;
    std::shared_ptr<Detail::Animation> NewAnimation(float seconds);

    Connections connections;
    std::list<Task<>> tasks;
    std::vector<std::weak_ptr<Detail::Animation>> tweens;
    mutable std::shared_ptr<const void> life;
};

/// A pointer to a `Scope` (a node, mostly) that becomes null when its target dies.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? target->Life() : std::weak_ptr<const void>()) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace PL
