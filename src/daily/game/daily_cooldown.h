#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/scope.h"

namespace PL {

class IPreferences;
class ITimeSource;

/// The dates that decide when the daily game may be played: the end of the cooldown, the day on which the last run
/// began and the day on which the extra run was bought. All are civil values of the clock in use, so a change of zone,
/// of daylight saving or of the clock itself never makes a second day out of one.
class DailyCooldownHelper final {
public:
    /// Waits no longer than this between two looks at the clock, as the clock may be changed meanwhile.
    static constexpr double autoUpdateStatusSeconds = 300;

    DailyCooldownHelper(Scheduler& scheduler, IPreferences& preferences, const ITimeSource& timeSource,
                        const Event<bool>& pauseChanged);

    DateTime ReadyToPlayTime() const;
    std::optional<DateTime> ExtraDailyLaunchDate() const { return extraLaunchDate; }
    bool IsReadyToPlay() const { return CooldownTime().TotalSeconds() <= 0; }
    bool IsTodayCompleted() const { return !IsReadyToPlay(); }
    /// Negative once the daily is ready.
    TimeSpan CooldownTime() const;
    std::optional<DateTime> StartDailyDate() const;
    bool IsFirstLaunchDaily() const { return !StartDailyDate(); }
    /// Today is a later day than the one on which the last run began.
    bool IsNewDay() const;
    bool IsExtraDailyLaunchedToday() const;

    void StartDaily();
    void SetReadyTime(DateTime readyToPlayTime);
    void SetExtraDailyLaunchDate(DateTime date);
    /// For the service menu: raises nothing and starts no poll.
    void SetCompletedYesterday();

    /// The cooldown has run out.
    Event<> readyToPlay;

private:
    void CheckStatus();
    Task<> Poll();

    IPreferences& preferences;
    const ITimeSource& timeSource;
    std::optional<DateTime> extraLaunchDate;
    Connection resumed;
    Scope polling;
    Scope scope;
};

}  // namespace PL
