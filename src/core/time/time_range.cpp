#include "core/time/time_range.h"

namespace PL {

void TimeRange::StartTimeRange(DateTime start, DateTime end) {
    startTime = start;
    endTime = end;
    scope.Run(WatchForCompletion());
}

void TimeRange::ChangeDebugQuestEndTime(DateTime debugEndTime) {
    StartTimeRange(startTime, debugEndTime);
}

void TimeRange::StartTickRoutine(std::function<void()> onTick) {
    Dispose();
    scope.Run(Tick(std::move(onTick)));
}

void TimeRange::Dispose() {
    onCompleted.Clear();
    scope.CancelTasks();
}

Task<> TimeRange::WatchForCompletion() {
    while (RemainingTime() >= TimeSpan()) {
        co_await scope.Delay(1);
    }
    onCompleted.Raise();
}

Task<> TimeRange::Tick(std::function<void()> onTick) {
    // The callback may destroy the range, so the loop must not go back to it for the next wait.
    const Scope waits(scope.scheduler);
    while (true) {
        co_await waits.Delay(1);
        if (onTick) {
            onTick();
        }
    }
}

}  // namespace PL
