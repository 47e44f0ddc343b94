#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/event.h"

namespace PL {

class ObservableBool;

/// The quest's tunables as last read from the remote values. Each field is what its key held; one that was missing
/// reads as zero.
struct RatingQuestRemoteData {
    int leaderboardFirstShowLevel = 0;
    int configModeForStepsToGainStars = 0;
    int leaderboardBotsMinLevelsForDay = 7;
    int leaderboardBotsAdsCoef = 20;
    int leaderboardMaxPointsForLastBot = 0;
    int leaderboardSize = 500;
    int leaderboardDurationDays = 7;
    std::vector<int> leaderboardRewardedStars{9, 12};
    bool restartPopupEnabled = true;
    int restartPopupShowCountLimit = 4;
    int restartPopupShowCooldown = 3;
    /// What the stars bar gains when the player takes the offer to restart.
    int restartPopupExtraMoves = 5;
};

struct RatingQuestSettings {
    /// The milliseconds that the stars bar has to itself when a level is won.
    int starsAnimationDelay = 1700;
};

/// The state of the timed leaderboard competition, as the levels' analytics and the game screen see it.
class IRatingQuestModel {
public:
    virtual ~IRatingQuestModel() = default;

    /// True while a quest runs.
    virtual const ObservableBool& IsActive() const = 0;
    virtual const RatingQuestRemoteData& RemoteConfigData() const = 0;
};

enum class ProgressBarStarState { OneStar = 1, TwoStars = 2, ThreeStars = 3 };

/// The moves still left before each star is lost.
struct LevelStarsSteps {
    LevelStarsSteps() = default;
    LevelStarsSteps(int playersSteps, int oneStar, int twoStars, int threeStars)
        : oneStarStepsAmount(std::max(0, oneStar - playersSteps)),
          twoStarsStepsAmount(std::max(0, twoStars - playersSteps)),
          threeStarsStepsAmount(std::max(0, threeStars - playersSteps)) {}

    int oneStarStepsAmount = 0;
    int twoStarsStepsAmount = 0;
    int threeStarsStepsAmount = 0;
};

/// What the stars bar shows during a level. A new record is made for every change.
struct ProgressBarValues {
    ProgressBarStarState currentStarState = ProgressBarStarState::ThreeStars;
    float oneStarSliderValue = 1;
    float twoStarsSliderValue = 1;
    float threeStarsSliderValue = 1;
    /// Moves left until the one-star limit.
    int levelStepsAmount = 0;
    LevelStarsSteps stepsForLevelsToGetStars;
};

/// The one place that knows how many stars the level being played is still worth.
class ILeaderboardProgressBarModel {
public:
    virtual ~ILeaderboardProgressBarModel() = default;

    /// Nothing until the bar has been set up for a level.
    virtual std::optional<ProgressBarValues> Values() const = 0;

    Event<> onUpdateProgressBar;
    /// A level of the quest was won: the bar and the leaderboard button play their finish.
    Event<> onLevelCompleted;
};

}  // namespace PL
