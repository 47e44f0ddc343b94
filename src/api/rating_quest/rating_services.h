#pragma once

#include "base/event.h"

namespace PL {

/// What the game screen tells the rating quest about the level being played.
class IRatingService {
public:
    virtual ~IRatingService() = default;

    /// True if it opened the quest's rules.
    virtual bool TryToShowInfoPopup() = 0;
    /// Adds stars to the player's points at once.
    virtual void AddCustomPointsToPlayer(int customPoints) = 0;
    /// Books the won level's stars, which wait to be added on the finish screen.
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
    /// The player declined.
    virtual void SkipRestart() = 0;
    /// The player chose to play again.
    virtual void Restart() = 0;

    /// Carries whether the player chose the restart.
    Event<bool> restartPopupHide;
};

/// Keeps the result of a quest that has ended until the player has seen it.
class ILeaderboardResultsService {
public:
    virtual ~ILeaderboardResultsService() = default;

    /// A result is stored and it pays a gift.
    virtual bool ContainReward() const = 0;
    /// A result is stored.
    virtual bool Available() const = 0;
    /// True if it opened the results, which only the first call of a run can.
    virtual bool TryToShowResultsPopupOnAppStart() = 0;
};

}  // namespace PL
