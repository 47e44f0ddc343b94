#pragma once

#include <optional>

namespace PL {

class ObservableBool;

/// The state of the timed leaderboard competition.
class IRatingQuestModel {
public:
    virtual ~IRatingQuestModel() = default;

    /// True while a quest runs.
    virtual const ObservableBool& IsActive() const = 0;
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
