/*
 * Creates the player's record and ranks participants by points and priority. A place is the index
 * in the list plus one, so GetMainPlayerPosition is right only after SortPlayers has run on the
 * current points.
 */
#include "rating_quest/quest_records.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "rating_quest/rating_constants.h"

namespace PL {

std::string LevelsPerDayData::ToString() const {
    return fmt::format("Day: {0}, Levels: {1}", day, levels);
}

namespace PlayerUtilities {

// The highest possible priority puts the player ahead of opponents with equal points: at 10 points
// each, the player ranks first.
PlayerRatingInfo CreatePlayer(std::string name, int playerStars) {
    return {.playerName = std::move(name),
            .id = RatingQuestConstants::playerDefaultId,
            .sortingPriority = std::numeric_limits<int>::max(),
            .points = playerStars};
}

void SortPlayers(std::vector<PlayerRatingInfo>& participants) {
    std::ranges::sort(participants, [](const PlayerRatingInfo& a, const PlayerRatingInfo& b) {
        return a.points != b.points ? a.points > b.points : a.sortingPriority > b.sortingPriority;
    });
}

int GetMainPlayerPosition(const std::vector<PlayerRatingInfo>& participants) {
    const auto found = std::ranges::find(participants, RatingQuestConstants::playerDefaultId, &PlayerRatingInfo::id);
    return found == participants.end() ? 0 : static_cast<int>(found - participants.begin()) + 1;
}

}  // namespace PlayerUtilities

}  // namespace PL
