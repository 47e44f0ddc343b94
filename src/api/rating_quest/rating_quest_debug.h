#pragma once

namespace PL {

/// What testers may do to the quest from the service menu. Each call without a running quest does nothing, and the
/// dumps go to the leaderboard's log.
class IRatingQuestDebug {
public:
    virtual ~IRatingQuestDebug() = default;

    virtual void AddPointsToPlayer(int points) = 0;
    /// Moves the level's count one past the limit of the star that it still holds.
    virtual void RemoveStar() = 0;
    virtual void AddMoves(int moves) = 0;
    /// Ends the quest at once, results included.
    virtual void FinishQuest() = 0;
    virtual void DebugBots() = 0;
    virtual void PushesInfo() = 0;
    /// These move the quest's start, end and last update into the past, by 24, 1 and 144 hours.
    virtual void NextDay() = 0;
    virtual void NextHour() = 0;
    virtual void LastDay() = 0;
};

}  // namespace PL
