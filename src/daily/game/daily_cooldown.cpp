#include "daily/game/daily_cooldown.h"

#include <algorithm>

#include "core/persistence/preferences.h"
#include "core/time/time_source.h"

namespace PL {

DailyCooldownHelper::DailyCooldownHelper(Scheduler& scheduler, IPreferences& preferences, const ITimeSource& timeSource,
                                         const Event<bool>& pauseChanged)
    : preferences(preferences),
      timeSource(timeSource),
      extraLaunchDate(preferences.ExtraDailyLaunchDate()),
      resumed(pauseChanged.Connect([this](bool paused) {
          if (!paused) {
              CheckStatus();
          }
      })),
      polling(scheduler),
      scope(scheduler) {}

DateTime DailyCooldownHelper::ReadyToPlayTime() const {
    // A player who has never finished a run has no end stored: it is now, whichever way the clock has moved.
    return preferences.DailyReadyToPlayDateTime().value_or(timeSource.Now());
}

TimeSpan DailyCooldownHelper::CooldownTime() const {
    // One reading serves both ends: a running clock read twice would put "now" behind or ahead of itself.
    const DateTime now = timeSource.Now();
    return preferences.DailyReadyToPlayDateTime().value_or(now) - now;
}

std::optional<DateTime> DailyCooldownHelper::StartDailyDate() const {
    return preferences.StartDailyDate();
}

bool DailyCooldownHelper::IsNewDay() const {
    // A clock set back, or a flight west, would otherwise move a run on before the player has had the day of it.
    const std::optional<DateTime> start = StartDailyDate();
    return start && start->Date() < timeSource.Today();
}

bool DailyCooldownHelper::IsExtraDailyLaunchedToday() const {
    return extraLaunchDate && extraLaunchDate->Date() == timeSource.Today();
}

void DailyCooldownHelper::StartDaily() {
    preferences.SetStartDailyDate(timeSource.Today());
}

void DailyCooldownHelper::SetReadyTime(DateTime readyToPlayTime) {
    preferences.SetDailyReadyToPlayDateTime(readyToPlayTime);
    if (!IsReadyToPlay()) {
        polling.EndAll();
        polling.Run(Poll());
    }
}

void DailyCooldownHelper::SetExtraDailyLaunchDate(DateTime date) {
    extraLaunchDate = date;
    preferences.SetExtraDailyLaunchDate(date);
}

void DailyCooldownHelper::SetCompletedYesterday() {
    const DateTime yesterday = timeSource.Today().AddDays(-1);
    preferences.SetStartDailyDate(yesterday);
    SetExtraDailyLaunchDate(yesterday);
    preferences.SetDailyReadyToPlayDateTime(timeSource.Now());
}

void DailyCooldownHelper::CheckStatus() {
    if (IsReadyToPlay()) {
        polling.EndAll();
        readyToPlay.Raise();
    }
}

Task<> DailyCooldownHelper::Poll() {
    while (IsTodayCompleted()) {
        // The wait is game time while the end is on the wall clock, which may jump meanwhile: look again in a while.
        co_await scope.Delay(std::clamp(CooldownTime().TotalSeconds(), 0.0, autoUpdateStatusSeconds));
    }
    readyToPlay.Raise();
}

}  // namespace PL
