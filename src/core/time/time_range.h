#pragma once

#include <functional>

#include "base/scope.h"
#include "base/time_zone.h"

namespace PL {

/// A small timer with two uses: it tells when the end of a window of time has passed, or it ticks once a second. Both
/// count frame time, and both stop when it dies.
class TimeRange {
public:
    TimeRange(Scheduler& scheduler, const WallClock& clock) : clock(clock), scope(scheduler) {}

    TimeSpan RemainingTime() const { return endTime - clock.Now(); }

    /// Raises `onCompleted` inside the call if the end has passed already.
    void StartTimeRange(DateTime start, DateTime end);
    /// A watch started earlier keeps running beside the new one.
    void ChangeDebugQuestEndTime(DateTime debugEndTime);
    /// Disposes first. `onTick` may dispose, restart or destroy the range.
    void StartTickRoutine(std::function<void()> onTick);
    /// Stops what runs and drops the listeners.
    void Dispose();

    DateTime startTime;
    DateTime endTime;
    Event<> onCompleted;

private:
    Task<> WatchForCompletion();
    Task<> Tick(std::function<void()> onTick);

    const WallClock& clock;
    Scope scope;
};

}  // namespace PL
