#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/event.h"

namespace PL {

template <class T = void>
class Task;

namespace Detail {

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// What all task frames share. A frame that is running cannot be freed, so one whose `Task` dies meanwhile is marked
/// as abandoned, and frees itself where it would next have waited.
struct PromiseBase {
    template <class Awaiter>
    struct Watched {
        bool await_ready() { return !promise.abandoned && awaiter.await_ready(); }

        void await_suspend(std::coroutine_handle<> frame) {
            if (promise.abandoned) {
                frame.destroy();
                return;
            }
            promise.running = false;
            awaiter.await_suspend(frame);
        }

        decltype(auto) await_resume() {
            promise.running = true;
            return awaiter.await_resume();
        }

        Awaiter awaiter;
        PromiseBase& promise;
    };

    struct Finish {
        static bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const noexcept { promise.OnFinished(frame); }
        static void await_resume() noexcept {}

        PromiseBase& promise;
    };

    static std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { error = std::current_exception(); }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        return Watched<decltype(awaitable.Awaiter())>{awaitable.Awaiter(), *this};
    }

    void OnFinished(std::coroutine_handle<> frame) noexcept;

    std::function<void()> onFinished;
    std::exception_ptr error;
    bool running = true;
    bool abandoned = false;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object();
    void return_value(T result) { value.emplace(std::move(result)); }

    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() {}
};

}  // namespace Detail

/// A coroutine, which starts at once. This object owns it: await it, keep it, or hand it to `Scope::Run`. Destroying
/// or replacing an unfinished task cancels it: it never resumes, and its frame is freed with all that it awaits.
///
/// Coroutines take their parameters by value, and a coroutine lambda captures nothing.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        Release(std::exchange(frame, std::exchange(other.frame, {})));
        return *this;
    }
    ~Task() { Cancel(); }

    bool IsPending() const { return frame && (frame.promise().running || !frame.done()); }
    bool IsDone() const { return frame && !IsPending(); }
    void Cancel() { Release(std::exchange(frame, {})); }

    /// The result of a task that is done, or its exception.
    T Result() {
        if (frame.promise().error) {
            std::rethrow_exception(frame.promise().error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*frame.promise().value);
        }
    }

    /// Names the one callback, which must not throw, that runs when a pending task finishes.
    void OnFinished(std::function<void()> callback) {
        if (frame) {
            frame.promise().onFinished = std::move(callback);
        }
    }

    auto Awaiter() { return TaskAwaiter{std::move(*this)}; }

private:
    // The awaiter takes the task over, so that cancelling the waiter cancels what it waits for.
    struct TaskAwaiter;

    static void Release(std::coroutine_handle<promise_type> released) {
        if (released && released.promise().running) {
            released.promise().abandoned = true;
        } else if (released) {
            released.destroy();
        }
    }

    std::coroutine_handle<promise_type> frame;
};

template <class T>
struct Task<T>::TaskAwaiter {
    bool await_ready() const { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) { task.OnFinished(waiter); }
    T await_resume() { return task.Result(); }

    Task task;
};

template <class T>
Task<T> Detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<> Detail::Promise<void>::get_return_object() {
    return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}

/// A result that arrives later; copies share it, so a callback may hold one after the waiter has gone. The first
/// result wins and resumes all waiters inside the call that sets it. It may be set before it is awaited, and awaited
/// any number of times.
template <class T = void>
class Completion {
public:
    using Value = Detail::ValueOf<T>;

    /// False when there was a result already.
    bool Set(Value value = {}) const {
        return Settle([&](State& target) { target.value.emplace(std::move(value)); });
    }

    bool Fail(const std::exception_ptr& error) const {
        return Settle([&](State& target) { target.error = error; });
    }

    bool IsSet() const { return state->value || state->error; }
    auto Awaiter() const { return CompletionAwaiter{*this, {}}; }

private:
    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        Event<> settled;
    };

    struct CompletionAwaiter;

    template <class F>
    bool Settle(F store) const {
        if (IsSet()) {
            return false;
        }
        const auto kept = state;
        store(*kept);
        kept->settled.Raise();
        return true;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
struct Completion<T>::CompletionAwaiter {
    bool await_ready() const { return source.IsSet(); }
    void await_suspend(std::coroutine_handle<> waiter) { connection = source.state->settled.Connect(waiter); }

    T await_resume() const {
        if (source.state->error) {
            std::rethrow_exception(source.state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *source.state->value;
        }
    }

    Completion source;
    Connection connection;
};

/// Any awaitable (a task with a result, a completion, a tween) as a task without a result.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    co_await awaitable;
}

/// Waits for the event's next raise.
template <class... Args>
Task<> NextRaise(const Event<Args...>& event) {
    const Completion<> raised;
    const Connection connection = event.Connect([raised] { raised.Set(); });
    co_await raised;
}

/// The index of the first task to finish, or its exception. The others are cancelled.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

template <class... Awaitables>
Task<size_t> WhenAny(Awaitables... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(AsTask(std::move(awaitables))), ...);
    return WhenAny(std::move(tasks));
}

Task<> WhenAll(std::vector<Task<>> tasks);

/// The message of any exception, for a log.
std::string Describe(const std::exception_ptr& error);

}  // namespace PL
