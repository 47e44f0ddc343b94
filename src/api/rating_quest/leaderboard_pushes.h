#pragma once

#include <optional>

#include "base/date_time.h"

namespace PL {

/// Predictions for the two notifications of the quest, made from the opponents' curves and the player's points. It
/// changes nothing, and answers nothing while no quest runs.
class ILeaderboardPushConfigurator {
public:
    virtual ~ILeaderboardPushConfigurator() = default;

    /// The player holds one of the three places that win a gift.
    virtual bool IsPlayerOnGiftPlace() const = 0;
    /// The first whole hour, from the absence after which every opponent moves, at which the third place's curve
    /// passes the player: the time of the "reclaim leadership" notification.
    virtual std::optional<DateTime> WillPlayerLoseHisPlace() const = 0;
    /// The points that place 3 of the curves has at that moment.
    virtual int CalculateThirdPlaceBotPoints(DateTime currentTime) const = 0;
    /// The quest's end, when the player is predicted to keep a gift place there.
    virtual std::optional<DateTime> WillPlayerReceiveReward() const = 0;
};

}  // namespace PL
