/*
 * Forecasts the player's gift place by comparing the player's present points with the points
 * computed for a bot at place 3 at a future time. WillPlayerLoseHisPlace steps through the coming
 * hours until the bot is ahead, and WillPlayerReceiveReward tests the last second of the quest.
 * Both assume that the player earns nothing more, and both treat a tie as keeping the place.
 */
#include "rating_quest/push_configurator.h"

#include <algorithm>
#include <cmath>

#include "core/time/time_source.h"
#include "rating_quest/bots.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"

namespace PL {

namespace {

constexpr int thirdPlace = 3;
/// Beyond any quest that the designers plan. Each hour costs a sum over the quest's days, so a quest of years, which a
/// remote value may ask for, would otherwise stall every trip to the background.
constexpr int mostHoursAhead = 60 * 24;

}  // namespace

bool LeaderboardPushConfigurator::IsPlayerOnGiftPlace() const {
    const int place = model.MainPlayerPosition();
    // The lower bound shuts out 0, which the ranking gives for a player who is not in the list.
    return model.IsQuestRun() && place >= 1 && place <= RatingQuestConstants::minGiftPlace;
}

std::optional<DateTime> LeaderboardPushConfigurator::WillPlayerLoseHisPlace() const {
    // This also ensures that a quest is running before its time range is dereferenced below.
    if (!IsPlayerOnGiftPlace()) {
        return std::nullopt;
    }
    const DateTime now = timeSource.Now();
    // Rounded up so that a started hour counts: with 5.2 hours left and an interval of 2, the loop
    // tests hours 2, 3, 4 and 5.
    const int lastHour =
        std::min(static_cast<int>(std::ceil(static_cast<float>(model.QuestTimeRange()->RemainingTime().TotalHours()))),
                 mostHoursAhead);
    for (int hour = botsSettings.LastUpdatePointsInterval(); hour < lastHour; ++hour) {
        const DateTime time = now.AddHours(hour);
        if (PlayerPoints() < CalculateThirdPlaceBotPoints(time)) {
            return time;
        }
    }
    return std::nullopt;
}

int LeaderboardPushConfigurator::CalculateThirdPlaceBotPoints(DateTime currentTime) const {
    const BotsConfig& config = model.CurrentBotsConfig();
    const int day = model.QuestTimeRange()->CalculateDayOfQuest(currentTime);
    const LeadBotPointsData lead =
        BotsProgressEstimator::CalculateLeadBotPoints(config, day, model.PlayerActiveDaysInfo());
    return BotsProgressEstimator::CalculateBotPoints(config, lead, currentTime.Hour(), thirdPlace, model.BotsAmount());
}

std::optional<DateTime> LeaderboardPushConfigurator::WillPlayerReceiveReward() const {
    if (!IsPlayerOnGiftPlace()) {
        return std::nullopt;
    }
    const DateTime end = model.QuestTimeRange()->EndTime();
    // One second earlier keeps the day and hour inside the quest: for an end at midnight the hour
    // is 23, not 0 of the next day.
    if (PlayerPoints() >= CalculateThirdPlaceBotPoints(end.AddSeconds(-1))) {
        return end;
    }
    return std::nullopt;
}

int LeaderboardPushConfigurator::PlayerPoints() const {
    const PlayerRatingInfo* self = model.SelfInfo();
    return self != nullptr ? self->points : 0;
}

}  // namespace PL
