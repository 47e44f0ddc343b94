#pragma once

#include "base/task.h"

namespace PL {

/// Turns an operation that calls back into a task. `start` runs before this returns and is handed the callback, which
/// may outlive the task; only its first result counts.
template <class Result, class Start>
Task<Result> AwaitCallback(Start start) {
    const Completion<Result> completion;
    start([completion](const Result& result) { completion.Set(result); });
    co_return co_await completion;
}

}  // namespace PL
