#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/puzzle/game_type.h"
#include "api/rating_quest/stars_steps_config.h"
#include "puzzle/rules/level_file.h"

namespace PL {

/// The star limits that come with a remote level. A value that lacks one of the three is unreadable.
struct RemoteRatingStarsSteps final : ILeaderboardStarsStepsConfig {
    int OneStarStepsAmount() const override { return oneStar; }
    int TwoStarsStepsAmount() const override { return twoStars; }
    int ThreeStarsStepsAmount() const override { return threeStars; }

    void MapJson(JsonFields& f);

    int threeStars = 0;
    int twoStars = 0;
    int oneStar = 0;
};

/// A level that replaces the shipped one at a 1-based position of a game type.
struct RemoteLevelData {
    void MapJson(JsonFields& f);

    GameType mode = GameType::None;
    int position = 0;
    std::optional<LevelSegmentedData> levelData;
    std::shared_ptr<const RemoteRatingStarsSteps> ratingStarsSteps;
};

/// The remote value "remote_levels". Reading it logs and drops the entries that can't be played: the same value comes
/// back at every start, so one bad level would otherwise bar the way for good.
struct RemoteLevelsData {
    const RemoteLevelData* FindRemote(GameType mode, int position) const;
    std::optional<LevelData> Find(GameType mode, int position) const;

    void MapJson(JsonFields& f);

    std::vector<RemoteLevelData> levels;
};

/// The remote value "special_mode_config".
struct SpecialModeConfig {
    /// The layout of the special level at a 0-based place; `Horizontal` where the orders give no usable one.
    LevelLayoutType GetLevelLayoutType(int place) const;

    void MapJson(JsonFields& f);

    bool popupShowingEnabled = false;
    int popupFirstShow = 7;
    /// 0 offers a special level only once, -1 at every position.
    int popupFrequency = 3;
    int levelCompleteReward = 100;
    std::vector<LevelLayoutType> initialLevelOrder;
    std::vector<LevelLayoutType> frequencyLevelOrder;
};

}  // namespace PL
