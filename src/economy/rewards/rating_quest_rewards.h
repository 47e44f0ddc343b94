#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace PL {

/// The gift that one place of a league pays.
struct RewardByPlace {
    void MapJson(JsonFields& f) {
        f("Place", place);
        f("GiftId", giftId);
    }
    bool operator==(const RewardByPlace&) const = default;

    int place = 0;
    std::string giftId;
};

/// Which gift each place of the leaderboard wins, by league. The designers' table, one row per paid place.
class IRatingQuestRewardsProvider {
public:
    virtual ~IRatingQuestRewardsProvider() = default;

    /// Nothing for a place without a row. Throws `std::out_of_range` for a league that has no table, which is an
    /// error in the data.
    virtual std::optional<RewardByPlace> GetRewardByPlace(int place, int leagueId) const = 0;
};

/// The table as shipped in the settings.
class RatingQuestRewardsProvider final : public IRatingQuestRewardsProvider {
public:
    struct LeagueRewards {
        void MapJson(JsonFields& f) {
            f("leagueId", leagueId);
            f("rewards", rewards);
        }
        int leagueId = 0;
        std::vector<RewardByPlace> rewards;
    };

    struct Table {
        void MapJson(JsonFields& f) { f("leagueRewards", leagueRewards); }
        std::vector<LeagueRewards> leagueRewards;
    };

    explicit RatingQuestRewardsProvider(Table table) : table(std::move(table)) {}

    std::optional<RewardByPlace> GetRewardByPlace(int place, int leagueId) const override;

private:
    const Table table;
};

}  // namespace PL
