#pragma once

#include "base/task.h"

namespace PL {

/// Plans the notifications that bring the player back while the game is away.
class IPushScheduler {
public:
    virtual ~IPushScheduler() = default;

    /// Whether the player allowed notifications, so that they are planned.
    virtual bool IsInitialized() const = 0;
    virtual Task<> Initialize() = 0;

    /// For the service menu: a day-one reminder in a minute, and both leaderboard alerts in 15 and 20 seconds.
    virtual void ScheduleTestPush() = 0;
    /// Only the two leaderboard alerts.
    virtual void ScheduleRatingQuestTestPush() = 0;
};

}  // namespace PL
