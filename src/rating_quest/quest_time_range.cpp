#include "rating_quest/quest_time_range.h"

#include <algorithm>

#include "base/scheduler.h"
#include "core/time/time_source.h"

namespace PL {

std::shared_ptr<GameQuestTimeRange> GameQuestTimeRange::Create(Scheduler& scheduler, const ITimeSource& timeSource,
                                                               DateTime startTime, DateTime endTime) {
    auto range = std::make_shared<GameQuestTimeRange>(scheduler, timeSource, startTime, endTime);
    range->Check();
    return range;
}

GameQuestTimeRange::GameQuestTimeRange(Scheduler& scheduler, const ITimeSource& timeSource, DateTime startTime,
                                       DateTime endTime)
    : scheduler(scheduler),
      timeSource(timeSource),
      startTime(startTime),
      endTime(endTime),
      durationDays((endTime - startTime).Days()) {}

TimeSpan GameQuestTimeRange::RemainingTime() const {
    return endTime - timeSource.Now();
}

int GameQuestTimeRange::CalculateDayOfQuest(DateTime currentTime) const {
    // A window shorter than a day answers its own length from its first day on.
    const int day = (currentTime.Date() - startTime.Date()).Days() + 1;
    return day < 1 ? 1 : std::min(day, durationDays);
}

RatingDayHour GameQuestTimeRange::GetClampedRatingDayHour() const {
    if (IsOver()) {
        return {durationDays, 23};
    }
    const DateTime now = timeSource.Now();
    return {CalculateDayOfQuest(now), now.Hour()};
}

void GameQuestTimeRange::ChangeDebugQuestEndTime(DateTime start, DateTime end) {
    startTime = start;
    endTime = end;
}

void GameQuestTimeRange::Dispose() {
    onCompleted.Clear();
    watch = {};
}

void GameQuestTimeRange::Check() {
    // The first check comes from `Create`, before anyone can listen, so a window that is over by then tells nobody.
    if (RemainingTime().TotalMilliseconds() >= 0) {
        watch = scheduler.After(1, [this] { Check(); });
        return;
    }
    const auto keepAlive = shared_from_this();
    watch = {};
    onCompleted.Raise();
}

}  // namespace PL
