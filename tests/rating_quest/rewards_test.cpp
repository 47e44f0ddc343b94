/*
 * Checks how a place in a league is turned into a gift, first on a small table written out by hand
 * and then on the rewards the game ships. The second part follows a reward's gift id into the
 * separate list of gifts, so the two settings have to agree.
 */
#include <gtest/gtest.h>

#include "economy/gifts/gift_settings.h"
#include "economy/rewards/rating_quest_rewards.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

using namespace RatingQuestConstants;

TEST(RatingQuestRewards, PayTheFirstRowOfThePlaceInTheFirstTableOfItsLeague) {
    // Place 2 in league 2 has the rows b and d, and the earlier one wins. Place 4 stands in a
    // second table for that league, which is not consulted, so it pays nothing.
    const RatingQuestRewardsProvider table({.leagueRewards = {
                                                {.leagueId = 1, .rewards = {{2, "other league"}}},
                                                {.leagueId = 2, .rewards = {{1, "a"}, {2, "b"}, {3, "c"}, {2, "d"}}},
                                                {.leagueId = 2, .rewards = {{4, "second table"}}},
                                            }});
    EXPECT_EQ(table.GetRewardByPlace(2, 2), (RewardByPlace{2, "b"}));
    for (const int place : {0, 4, 10}) {
        EXPECT_EQ(table.GetRewardByPlace(place, 2), std::nullopt) << place;
    }
    try {
        table.GetRewardByPlace(1, 7);
        ADD_FAILURE() << "a league without a table paid";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Dont find rewards for league 7");
    }
}

class ShippedRewards : public testing::Test, public TestServices {};

TEST_F(ShippedRewards, GiveEachOfTheFirstThreePlacesItsOwnGiftWithSomethingInside) {
    const RatingQuestRewardsProvider table(RatingQuestAssets::Load(settings, files).main.rewards);
    const auto gifts = settings.Get<GiftSettingsProvider::Data>("gifts").giftsConfigurations;
    const std::vector<std::string> ids{firstPlaceGiftId, secondPlaceGiftId, thirdPlaceGiftId};
    // The index place - 1 needs minGiftPlace to stay within the three ids above.
    for (int place = 1; place <= minGiftPlace; ++place) {
        const auto reward = table.GetRewardByPlace(place, 0);
        // Stops here on a missing reward, since the lines below dereference it.
        ASSERT_TRUE(reward) << place;
        EXPECT_EQ(reward->giftId, ids[place - 1]);
        const auto gift = std::ranges::find(gifts, reward->giftId, &GiftConfiguration::id);
        ASSERT_NE(gift, gifts.end()) << reward->giftId;
        EXPECT_FALSE(gift->content.empty()) << reward->giftId;
    }
    EXPECT_EQ(table.GetRewardByPlace(minGiftPlace + 1, 0), std::nullopt);
}

}  // namespace
}  // namespace PL
