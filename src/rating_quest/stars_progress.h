#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/rating_quest/rating_quest_model.h"
#include "api/rating_quest/stars_steps_config.h"
#include "base/json.h"

namespace PL {

class ICrashReporter;
class ILevelModel;
class ILevelsController;
class IPrefsPersistence;
class IUndoService;
class RatingQuestModel;

/// The star limits of one level in a shipped table.
struct StepsForLevelsToGetStars final : ILeaderboardStarsStepsConfig {
    StepsForLevelsToGetStars() = default;
    StepsForLevelsToGetStars(std::string levelHash, int oneStar, int twoStars, int threeStars)
        : levelHash(std::move(levelHash)),
          oneStarStepsAmount(oneStar),
          twoStarsStepsAmount(twoStars),
          threeStarsStepsAmount(threeStars) {}

    void MapJson(JsonFields& f) {
        f("levelHash", levelHash);
        f("oneStarStepsAmount", oneStarStepsAmount);
        f("twoStarsStepsAmount", twoStarsStepsAmount);
        f("threeStarsStepsAmount", threeStarsStepsAmount);
    }
    int OneStarStepsAmount() const override { return oneStarStepsAmount; }
    int TwoStarsStepsAmount() const override { return twoStarsStepsAmount; }
    int ThreeStarsStepsAmount() const override { return threeStarsStepsAmount; }

    std::string levelHash;
    int oneStarStepsAmount = 0;
    int twoStarsStepsAmount = 0;
    int threeStarsStepsAmount = 0;
};

/// One mode of star limits: a row for each level id. The remote index picks the mode.
class ConfigStepsForLevelsToGetStars {
public:
    explicit ConfigStepsForLevelsToGetStars(std::vector<StepsForLevelsToGetStars> rows,
                                            ICrashReporter* crashReporter = nullptr);

    /// A level that the table lacks is reported each time, and gets limits of 50, 25 and 10 moves.
    StepsForLevelsToGetStars GetStepsForLevelsToGetStars(const std::string& levelId) const;

private:
    std::vector<StepsForLevelsToGetStars> rows;
    /// The first of two rows for one id wins.
    std::map<std::string, size_t, std::less<>> levelsToGetStarsMap;
    ICrashReporter* crashReporter;
};

/// The limits in force for the level being played: its table row or remote limits, raised by the extra moves that
/// restart offers granted.
class LeaderboardLevelStarsSteps final : public ILeaderboardStarsStepsConfig {
public:
    explicit LeaderboardLevelStarsSteps(const ILeaderboardStarsStepsConfig& limits);

    int OneStarStepsAmount() const override;
    int TwoStarsStepsAmount() const override;
    int ThreeStarsStepsAmount() const override;
    void SetExtraSteps(int steps) { extraSteps = steps; }

private:
    // Copied, since remote limits are replaced when the values are fetched again.
    int oneStar;
    int twoStars;
    int threeStars;
    int extraSteps = 0;
};

/// A level as it was loaded: its place in its game type, and whether it is a secret one.
struct LevelLoadInfo {
    LevelLoadInfo(int32_t levelIndex, bool isSecret) : levelIndex(levelIndex), isSecret(isSecret) {}

    int32_t levelIndex;
    bool isSecret;
};

/// The fills and the star for a count of moves against the limits.
ProgressBarValues CreateProgressBarValues(int moves, const ILeaderboardStarsStepsConfig& limits);

/// The stars of the level being played, for the whole run. Others read them; only the quest's services write.
class LeaderboardProgressBarModel final : public ILeaderboardProgressBarModel {
public:
    std::optional<ProgressBarValues> Values() const override { return values; }
    LeaderboardLevelStarsSteps* LevelStarsSettings() const { return levelStarsSettings.get(); }
    void SetLevelStarsSettings(std::unique_ptr<LeaderboardLevelStarsSteps> settings) {
        levelStarsSettings = std::move(settings);
    }
    void UpdateProgressBar(const ProgressBarValues& newValues);
    void RequestCompleteAnimation() { onLevelCompleted.Raise(); }

private:
    std::optional<ProgressBarValues> values;
    std::unique_ptr<LeaderboardLevelStarsSteps> levelStarsSettings;
};

/// The moves counted on the level being played, and the extra moves that restart offers added, both stored so that a
/// resumed level goes on where it was. Listening is counted: each `Subscribe` adds one set of handlers and each
/// `Unsubscribe` takes one away.
class ProgressBarStepsCounter {
public:
    ProgressBarStepsCounter(IPrefsPersistence& persistence, IUndoService& undo, ILevelsController& levels);

    int MovesCount() const;
    int ExtraMoves() const;
    void SetExtraMoves(int moves);
    void SetMaxMovesAmount(int moves) { maxMoves = moves; }
    // Summed wide, since a stored count that the game never wrote may lie at the end of the range.
    void AddMoves(int movesToAdd) { Write(int64_t{MovesCount()} + movesToAdd); }
    void RemoveMoves(int movesToRemove) { Write(int64_t{MovesCount()} - movesToRemove); }
    /// Raises nothing when the count is 0 already.
    void ResetMoves();
    /// Writes a stored count that the game never wrote, one that can't be read or lies beyond the bar, as the
    /// nearest that it could have written.
    void KeepWithinBar();
    void Subscribe();
    void Unsubscribe();

    /// Carries the count, also when a write left it as it was.
    Event<int> onMovesChanged;

private:
    void Write(int64_t moves);

    IPrefsPersistence& persistence;
    IUndoService& undo;
    ILevelsController& levels;
    int maxMoves = 0;
    std::vector<Connections> subscriptions;
};

/// Follows the level being played while the quest is active: picks its limits, counts its moves and publishes its
/// stars to the model.
class RatingQuestProgressBarService {
public:
    RatingQuestProgressBarService(LeaderboardProgressBarModel& model,
                                  std::vector<ConfigStepsForLevelsToGetStars> starsStepsConfigs,
                                  ProgressBarStepsCounter& counter, const RatingQuestModel& ratingQuestModel);

    /// Each call listens once more; `StopLevel` takes one back.
    void SetLevel(ILevelModel* level);
    void StopLevel();
    void ResetMovesAndExtraMoves();
    /// Raises the limits of the level just reloaded by `addMoves` and starts its count again.
    void RestartLevel(int addMoves);

private:
    std::unique_ptr<LeaderboardLevelStarsSteps> GetStarsStepsConfig(const ILevelModel& level) const;
    void Publish();

    LeaderboardProgressBarModel& model;
    const std::vector<ConfigStepsForLevelsToGetStars> starsStepsConfigs;
    ProgressBarStepsCounter& counter;
    const RatingQuestModel& ratingQuestModel;
    std::vector<Connection> movesListeners;
};

}  // namespace PL
