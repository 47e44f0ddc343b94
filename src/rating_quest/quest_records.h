#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "economy/rewards/rating_quest_rewards.h"

namespace PL {

/// Held at the ends of the range: the tunables and the stored quest may hold any value, so their sums may leave it.
inline int SaturatedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// One participant of a quest: the player (id 0) or an opponent, who are numbered from 1 in the order they were made.
struct PlayerRatingInfo {
    void MapJson(JsonFields& f) {
        f("PlayerName", playerName);
        f("Id", id);
        f("SortingPriority", sortingPriority);
        f("Points", points);
    }
    void AddPoints(int amount) { points = SaturatedInt(int64_t{points} + amount); }

    std::string playerName;
    int id = 0;
    /// Breaks ties of points, higher first. All differ, so the ranking is total.
    int sortingPriority = 0;
    int points = 0;
};

/// The levels that the player finished on one day of a quest.
struct LevelsPerDayData {
    void MapJson(JsonFields& f) {
        f("Day", day);
        f("Levels", levels);
    }
    bool operator==(const LevelsPerDayData&) const = default;
    std::string ToString() const;

    /// From 1; 0 is the last active day of the quest before, which paces the first day of this one.
    int day = 0;
    int levels = 0;
};

/// How fast the opponents grow, frozen into a quest when it is made.
struct BotsConfig {
    void MapJson(JsonFields& f) {
        f("MinLevelsForDay", minLevelsForDay);
        f("AdsCoef", adsCoef);
        f("MaxPointsForLastBot", maxPointsForLastBot);
    }
    bool operator==(const BotsConfig&) const = default;

    int minLevelsForDay = 0;
    int adsCoef = 0;
    int maxPointsForLastBot = 0;
};

/// The standing of a quest that has ended, kept until the player has seen it.
struct QuestResultsInfo {
    void MapJson(JsonFields& f) {
        f("Reward", reward);
        f("Place", place);
        f("Points", points);
        f("Levels", levels);
        f("QuestDurationDays", questDurationDays);
    }

    /// Nothing for a place that wins nothing.
    std::optional<RewardByPlace> reward;
    int place = 0;
    int points = 0;
    int levels = 0;
    int questDurationDays = 0;
};

/// A running quest as it is stored between runs.
struct QuestInfoToSave {
    void MapJson(JsonFields& f) {
        f("StartTime", startTime);
        f("EndTime", endTime);
        f("LeagueId", leagueId);
        f("Participants", participants);
        f("LastUpdatedTime", lastUpdatedTime);
        f("LevelsPerDay", levelsPerDay);
        f("PlayerRatingPosition", playerRatingPosition);
        f("SavedStarsAmount", savedStarsAmount);
        f("BotsConfig", botsConfig);
    }

    DateTime startTime;
    DateTime endTime;
    int leagueId = 0;
    std::vector<PlayerRatingInfo> participants;
    DateTime lastUpdatedTime;
    std::vector<LevelsPerDayData> levelsPerDay;
    int playerRatingPosition = 0;
    int savedStarsAmount = 0;
    BotsConfig botsConfig;
};

/// The ranking and the player's place in it.
namespace PlayerUtilities {

PlayerRatingInfo CreatePlayer(std::string name, int playerStars);
/// Points first, then the sorting priority, both from the highest.
void SortPlayers(std::vector<PlayerRatingInfo>& participants);
/// From 1; 0 when the player is not among them.
int GetMainPlayerPosition(const std::vector<PlayerRatingInfo>& participants);

}  // namespace PlayerUtilities

}  // namespace PL
