#pragma once

#include <optional>

namespace PL {

class ObservableBool;

/// What the game screen reads of the quest's remote values.
struct RatingQuestRemoteData {
    /// What the stars bar gains when the player takes the offer to restart.
    int restartPopupExtraMoves = 5;
};

struct RatingQuestSettings {
    /// The milliseconds that the stars bar has to itself when a level is won.
    int starsAnimationDelay = 1700;
};

/// The state of the timed leaderboard competition.
class IRatingQuestModel {
public:
    virtual ~IRatingQuestModel() = default;

    /// True while a quest runs.
    virtual const ObservableBool& IsActive() const = 0;
    virtual RatingQuestRemoteData RemoteConfigData() const = 0;
};

enum class ProgressBarStarState { OneStar = 1, TwoStars = 2, ThreeStars = 3 };

/// What the stars bar shows during a level.
struct ProgressBarValues {
    ProgressBarStarState currentStarState = ProgressBarStarState::ThreeStars;
};

/// The one place that knows how many stars the level being played is still worth.
class ILeaderboardProgressBarModel {
public:
    virtual ~ILeaderboardProgressBarModel() = default;

    /// Nothing until the bar has been set up for a level.
    virtual std::optional<ProgressBarValues> Values() const = 0;
};

}  // namespace PL
