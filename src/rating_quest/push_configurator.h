#pragma once

#include "api/rating_quest/leaderboard_pushes.h"

namespace PL {

class ITimeSource;
class RatingQuestModel;
struct RatingQuestBotsSettings;

/// Tells the notifications when the player is likely to lose a gift place, and whether they will keep one to the
/// end, from the opponents' curves at place 3.
class LeaderboardPushConfigurator final : public ILeaderboardPushConfigurator {
public:
    LeaderboardPushConfigurator(const RatingQuestModel& model, const ITimeSource& timeSource,
                                const RatingQuestBotsSettings& botsSettings)
        : model(model), timeSource(timeSource), botsSettings(botsSettings) {}

    bool IsPlayerOnGiftPlace() const override;
    std::optional<DateTime> WillPlayerLoseHisPlace() const override;
    /// The opponents' count follows the remote size, as the quest's curves did when it was made.
    int CalculateThirdPlaceBotPoints(DateTime currentTime) const override;
    std::optional<DateTime> WillPlayerReceiveReward() const override;

private:
    int PlayerPoints() const;

    const RatingQuestModel& model;
    const ITimeSource& timeSource;
    const RatingQuestBotsSettings& botsSettings;
};

}  // namespace PL
