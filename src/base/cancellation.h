#pragma once

#include <optional>
#include <stdexcept>

#include "base/task.h"

namespace PL {

/// Ends a task whose token was cancelled. A detached task that ends so is not reported as an error.
struct OperationCancelled final : std::runtime_error {
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

/// Cancellation for the tasks that must learn of it, to answer or tidy up. Most need none: destroying a `Task`
/// cancels it silently. Copies share one state, and a token that nobody cancels is as good as no token.
class CancellationToken {
public:
    bool IsCancelled() const { return cancelled.IsSet(); }
    Task<> WhenCancelled() const { return AsTask(cancelled); }

    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw OperationCancelled();
        }
    }

protected:
    Completion<> cancelled;
};

/// The token of the side that may cancel.
class CancellationSource final : public CancellationToken {
public:
    void Cancel() const { cancelled.Set(); }
    CancellationToken Token() const { return *this; }
};

/// The task's result, or nothing if `limit` (a delay, say) finishes first; the task is then cancelled.
template <class T>
Task<std::optional<Detail::ValueOf<T>>> Unless(Task<T> task, Task<> limit) {
    std::optional<Detail::ValueOf<T>> result;
    const auto keep = [](Task<T> source, auto* target) -> Task<> {
        if constexpr (std::is_void_v<T>) {
            co_await source;
            target->emplace();
        } else {
            target->emplace(co_await source);
        }
    };
    co_await WhenAny(keep(std::move(task), &result), std::move(limit));
    co_return result;
}

/// The task's result, or `OperationCancelled` as soon as the token is cancelled.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancelled();
    auto result = co_await Unless(std::move(task), token.WhenCancelled());
    if (!result) {
        throw OperationCancelled();
    }
    if constexpr (!std::is_void_v<T>) {
        co_return std::move(*result);
    }
}

}  // namespace PL
