#pragma once

#include "api/daily/daily_game_type.h"
#include "base/event.h"
#include "base/task.h"

namespace PL {

/// The once-a-day run of special levels: entering and leaving it, the cooldown that follows a completed run, and the
/// extra run that a rewarded ad buys.
class IDailyGameService {
public:
    virtual ~IDailyGameService() = default;

    /// The cooldown has run out.
    Event<> readyToPlay;
    /// An entry was refused because the cooldown is running.
    Event<> notReady;
    /// A run was completed, and its state and the cooldown are stored.
    Event<> completed;
    /// A run was entered and its first level is loaded.
    Event<> startDailyGame;
    Event<> exitDailyGame;
    /// The entered rule showed its one-time guide, which has closed.
    Event<DailyGameType> tutorialShowed;

    virtual bool IsReadyToPlay() const = 0;
    /// The cooldown is running and no extra run is pending.
    virtual bool IsTodayCompleted() const = 0;
    virtual bool IsExtraDailyAvailable() const = 0;
    virtual DailyLaunchType LastLaunchType() const = 0;
    virtual DailyGameType ActiveDailyType() const = 0;
    virtual DailyGameState State(DailyGameType type) const = 0;

    /// True once the ad has paid out and the extra run is being entered.
    virtual Task<bool> TryLaunchExtraDaily(DailyGameType type) = 0;
    /// A pending extra run is entered in place of `type`. The entry itself goes on after the call.
    virtual void EnterDaily(DailyGameType type) = 0;
    virtual void ExitDaily() = 0;
    virtual int GetPosition(DailyGameType type) const = 0;
    virtual bool IsTutorialShowed(DailyGameType type) const = 0;
};

/// What the service menu may do to the daily game.
class IDailyGameDebug {
public:
    virtual ~IDailyGameDebug() = default;

    /// As if today's run had been completed yesterday: the daily is ready, the extra run is offered again, and the
    /// next entry starts a new day.
    virtual void SetCompletedYesterday() = 0;
    /// Leaves 5 moves in the running limited-moves run.
    virtual void SetMinimalMovesCount() = 0;
};

}  // namespace PL
