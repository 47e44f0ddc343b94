#pragma once

#include "base/event.h"

namespace PL {

/// What the game screen tells the rating quest about the level being played.
class IRatingService {
public:
    virtual ~IRatingService() = default;

    /// True if it opened the quest's rules.
    virtual bool TryToShowInfoPopup() = 0;
    /// Turns the level's stars into the player's points.
    virtual void FinishLevel() = 0;
    /// Has the stars bar play its level-complete animation.
    virtual void RequestFinishLevel() = 0;
    virtual void RestartLevel(int addProgressBarMoves) = 0;
};

/// Offers to play a level again that was won with fewer than three stars.
class IRestartPopupService {
public:
    virtual ~IRestartPopupService() = default;

    /// True if it made the offer.
    virtual bool TryToShow() = 0;

    /// Carries whether the player chose the restart.
    Event<bool> restartPopupHide;
};

/// Keeps the result of a quest that has ended until the player has seen it.
class ILeaderboardResultsService {
public:
    virtual ~ILeaderboardResultsService() = default;

    /// True if it opened the results, which only the first call of a run can.
    virtual bool TryToShowResultsPopupOnAppStart() = 0;
};

}  // namespace PL
