/*
 * Ends task frames, combines tasks and turns exceptions into text. A finished frame either frees
 * itself, when its owner has let go, or calls back whoever waits for it.
 */
#include "base/task.h"

namespace PL {

void Detail::PromiseBase::OnFinished(std::coroutine_handle<> frame) noexcept {
    running = false;
    if (abandoned) {
        frame.destroy();
        return;
    }
    // The callback usually frees this frame, so it must not live in it.
    if (const auto callback = std::exchange(onFinished, nullptr)) {
        callback();
    }
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    const Completion<size_t> first;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsDone()) {
            first.Set(i);
        } else {
            tasks[i].OnFinished([first, i] { first.Set(i); });
        }
    }
    // The losers are cancelled before the winner's result is read, so they are gone even if that
    // rethrows.
    const size_t index = co_await first;
    Task<> winner = std::move(tasks[index]);
    tasks.clear();
    winner.Result();
    co_return index;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) {
        // The tasks are already running, so awaiting them in order does not serialise them.
        co_await task;
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace PL
