#pragma once

#include <memory>

#include "base/event.h"
#include "base/time_zone.h"

namespace PL {

class ITimeSource;
class Scheduler;

/// A clamped day and hour of a quest, for the opponents' curves.
struct RatingDayHour {
    int day = 0;
    int hour = 0;
};

/// The time window of one quest. It watches its end once a second and tells when that has passed; a window that is
/// over when it is made never tells, so its owner checks `IsOver` itself. Shared, so that a listener that replaces the
/// quest during the report does not pull the window from under it.
class GameQuestTimeRange final : public std::enable_shared_from_this<GameQuestTimeRange> {
public:
    static std::shared_ptr<GameQuestTimeRange> Create(Scheduler& scheduler, const ITimeSource& timeSource,
                                                      DateTime startTime, DateTime endTime);
    GameQuestTimeRange(Scheduler& scheduler, const ITimeSource& timeSource, DateTime startTime, DateTime endTime);
    GameQuestTimeRange(const GameQuestTimeRange&) = delete;
    GameQuestTimeRange& operator=(const GameQuestTimeRange&) = delete;

    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }
    /// Whole days from start to end, fixed when the window is made.
    int DurationDays() const { return durationDays; }
    TimeSpan RemainingTime() const;
    bool IsOver() const { return RemainingTime().TotalMilliseconds() <= 0; }
    /// From 1, turning at local midnight, and at most `DurationDays`.
    int CalculateDayOfQuest(DateTime currentTime) const;
    /// The last hour of the last day once the quest is over.
    RatingDayHour GetClampedRatingDayHour() const;
    /// Keeps `DurationDays`.
    void ChangeDebugQuestEndTime(DateTime start, DateTime end);
    /// Stops the watch and drops the listeners.
    void Dispose();

    Event<> onCompleted;

private:
    void Check();

    Scheduler& scheduler;
    const ITimeSource& timeSource;
    DateTime startTime;
    DateTime endTime;
    int durationDays;
    Connection watch;
};

}  // namespace PL
