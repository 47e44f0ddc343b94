/*
 * Finds the gift for a place by searching first for the league and then for the place in its rows.
 */
#include "economy/rewards/rating_quest_rewards.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace PL {

std::optional<RewardByPlace> RatingQuestRewardsProvider::GetRewardByPlace(int place, int leagueId) const {
    const auto league = std::ranges::find(table.leagueRewards, leagueId, &LeagueRewards::leagueId);
    if (league == table.leagueRewards.end()) {
        throw std::out_of_range(fmt::format("Dont find rewards for league {0}", leagueId));
    }
    // The first row for the place wins, and the caller gets a copy of it.
    const auto row = std::ranges::find(league->rewards, place, &RewardByPlace::place);
    return row == league->rewards.end() ? std::nullopt : std::optional(*row);
}

}  // namespace PL
