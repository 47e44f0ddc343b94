/*
 * Answers the time either straight from the wall clock or from a start time plus the scheduler's
 * real time.
 */
#include "core/time/time_source.h"

#include "base/scheduler.h"

namespace PL {

DateTime RealTimeSource::Now() const {
    return clock.Now();
}

DateTime RealTimeSource::Today() const {
    return clock.Today();
}

DateTime RealTimeSource::UtcNow() const {
    return clock.UtcNow();
}

DebugTimeSource::DebugTimeSource(const WallClock& clock, const Scheduler& scheduler)
    : clock(clock), scheduler(scheduler), startTime(clock.Now()) {}

DateTime DebugTimeSource::Now() const {
    return startTime.AddSeconds(scheduler.Now(Clock::Real));
}

DateTime DebugTimeSource::Today() const {
    // Derived from the counted time, so the day changes together with Now().
    return Now().Date();
}

DateTime DebugTimeSource::UtcNow() const {
    // Only the zone is taken from the clock here, not its time.
    return clock.zone.ToUtc(Now());
}

}  // namespace PL
