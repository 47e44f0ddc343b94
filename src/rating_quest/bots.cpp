/*
 * Computes the points of a quest's opponents and builds quest models around them. Points come from
 * a formula over day, hour and position rather than from accumulated steps, so a rebuilt quest can
 * bring an opponent up to date in one go. A new quest places every opponent on its curve at once,
 * while a restored one first turns the player's absence into a chance and lets each opponent draw
 * against it. Both then sort the opponents together with the player.
 */
#include "rating_quest/bots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/random.h"
#include "core/dev_log.h"
#include "core/time/time_source.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"

namespace PL {

using namespace RatingQuestConstants;

std::string LeadBotPointsData::ToString() const {
    return fmt::format("PrevDayPoints: {0}, PrevDaysCount: {1}, CurrentDayPoints: {2}", prevDayPoints, prevDaysCount,
                       currentDayPoints);
}

// Relies on the intervals being listed in ascending order. With an empty list the result is 0,
// which makes RefreshProbability return 1 for an absence of half an hour or more.
int RatingQuestBotsSettings::LastUpdatePointsInterval() const {
    return timeIntervals.empty() ? 0 : timeIntervals.back().timeIntervalToMove[0];
}

// The lower bound is included and the upper one isn't: with intervals 1 to 3 and 3 to 6, exactly 3
// hours belongs to the second. Hours that no interval covers give 0, and where intervals overlap
// the first one listed wins.
float RatingQuestBotsSettings::GetProbabilityByTimeInterval(double totalHours) const {
    const auto found = std::ranges::find_if(timeIntervals, [totalHours](const TimeIntervals& interval) {
        return interval.timeIntervalToMove[0] <= totalHours && totalHours < interval.timeIntervalToMove[1];
    });
    return found == timeIntervals.end() ? 0 : found->probability;
}

int BotsProgressEstimator::CalculateLeadBotPointsPerDay(const BotsConfig& config, int playersLevelsForLastActiveDay) {
    // The minimum keeps the lead moving when the player was idle: with a minimum of 5, a day of 3
    // levels is paid as 5. The product is formed in 64 bits and then saturated, so large remote
    // values can't overflow.
    return SaturatedInt(config.adsCoef + int64_t{threeStarsPointsAmount} *
                                             std::max(config.minLevelsForDay, playersLevelsForLastActiveDay));
}

LeadBotPointsData BotsProgressEstimator::CalculateLeadBotPoints(const BotsConfig& config, int currentDay,
                                                                const std::vector<LevelsPerDayData>& days) {
    if (currentDay <= 0) {
        // Before day 1 the count of past days is negative, at day 0 it is -1. The last opponent's
        // line then starts one daily amount below zero and climbs back to zero by the final hour
        // of the day.
        return {.prevDayPoints = 0, .prevDaysCount = currentDay - 1, .currentDayPoints = 0};
    }
    // Each day is paced by the last earlier day on which the player was seen; a day without an entry repeats it.
    const auto pointsOfDay = [&](int day) {
        int levels = 0;
        for (const LevelsPerDayData& entry : days) {
            // The comparison is strict, so the levels of a day affect the pace only from the next
            // day on. With entries of 4 levels on day 0 and 7 on day 2, days 1 and 2 use 4 and day
            // 3 uses 7. The last match wins, which is why the entries must be sorted; with no
            // match the minimum applies.
            if (entry.day < day) {
                levels = entry.levels;
            }
        }
        return CalculateLeadBotPointsPerDay(config, levels);
    };
    // Summed in 64 bits and saturated once at the end, since single days may already be near the
    // int limit.
    int64_t prevDayPoints = 0;
    for (int day = 1; day < currentDay; ++day) {
        prevDayPoints += pointsOfDay(day);
    }
    return {.prevDayPoints = SaturatedInt(prevDayPoints),
            .prevDaysCount = currentDay - 1,
            .currentDayPoints = pointsOfDay(currentDay)};
}

// Blends the lead's points with the last opponent's by position, then adds the elapsed share of
// today. Take a last opponent earning 100 a day and a lead with 300 points over 2 past days and
// 150 for today. Position 2 of 5 opponents gives t = 0.5, so the past is 250 and today is 125. At
// hour 11 of a 24-hour day the share is 0.5, and 312.5 rounds to 313.
int BotsProgressEstimator::CalculateBotPoints(const BotsConfig& config, const LeadBotPointsData& lead,
                                              int currentDayHour, int position, int botsAmount) {
    // With one opponent it is the last one.
    const float t = botsAmount > 1
                        ? std::clamp(static_cast<float>(position) / static_cast<float>(botsAmount - 1), 0.0f, 1.0f)
                        : 1.0f;
    const auto base = static_cast<float>(int64_t{lead.prevDaysCount} * config.maxPointsForLastBot);
    const auto prevPoints = static_cast<float>(lead.prevDayPoints);
    const auto dayPoints = static_cast<float>(lead.currentDayPoints);
    const float past = (base - prevPoints) * t + prevPoints;
    const float today = (static_cast<float>(config.maxPointsForLastBot) - dayPoints) * t + dayPoints;
    // The running hour counts as complete, so the share is never zero from hour 0 on and reaches 1
    // in the day's last hour.
    const float share = static_cast<float>(currentDayHour + 1) / static_cast<float>(hoursInADay);
    const double value = std::round(static_cast<double>(past + share * today));
    // Converting a double outside the int range is undefined, so such a value becomes the lowest
    // int instead. The comparison needs double, because float can't hold the largest int exactly.
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

QuestModelFactory::QuestModelFactory(Scheduler& scheduler, const ITimeSource& timeSource, Random& random,
                                     RatingQuestBotsSettings settings, RatingQuestModel& ratingQuestModel)
    : scheduler(scheduler),
      timeSource(timeSource),
      random(random),
      settings(std::move(settings)),
      ratingQuestModel(ratingQuestModel) {}

std::shared_ptr<GameQuestTimeRange> QuestModelFactory::CreateTimeRange() const {
    // The range starts from today's date rather than the current time, so a quest made in the
    // afternoon is already some hours into its first day.
    const DateTime start = timeSource.Today();
    return GameQuestTimeRange::Create(scheduler, timeSource, start, start.AddDays(ratingQuestModel.DurationDays()));
}

std::shared_ptr<QuestModel> QuestModelFactory::CreateNewQuest(
    int leagueId, const std::vector<LevelsPerDayData>& lastQuestLevelsPerDay) {
    auto range = CreateTimeRange();
    DevLog::Info(LogCategory::Leaderboard, "Create new quest (days: {0})", range->DurationDays());
    const BotsConfig config{ratingQuestModel.RemoteConfigData().leaderboardBotsMinLevelsForDay,
                            ratingQuestModel.RemoteConfigData().leaderboardBotsAdsCoef,
                            ratingQuestModel.RemoteConfigData().leaderboardMaxPointsForLastBot};
    // Only the last entry of the previous quest is carried over. It paces the lead on day 1 as
    // long as dayFromPreviousQuestId is below 1; without it the configured minimum does.
    std::vector<LevelsPerDayData> carried;
    if (!lastQuestLevelsPerDay.empty()) {
        carried.push_back({dayFromPreviousQuestId, lastQuestLevelsPerDay.back().levels});
    }

    // This reorders the stored names in place, so the next quest shuffles the order left by this
    // one.
    random.Fork().Shuffle(settings.botsNames);
    const int botsAmount = ratingQuestModel.BotsAmount();
    const LeadBotPointsData lead = BotsProgressEstimator::CalculateLeadBotPoints(config, 1, carried);
    const int hour = timeSource.Now().Hour();
    std::vector<PlayerRatingInfo> participants;
    for (int i = 0; i < botsAmount && !settings.botsNames.empty(); ++i) {
        // A size beyond the names reuses them rather than stopping the quest.
        participants.push_back(
            {.playerName = settings.botsNames[static_cast<size_t>(i) % settings.botsNames.size()],
             .id = i + 1,
             .sortingPriority = botsAmount - i,
             .points = BotsProgressEstimator::CalculateBotPoints(config, lead, hour, i + 1, botsAmount)});
    }
    participants.push_back(PlayerUtilities::CreatePlayer(ratingQuestModel.LocalizePlayerName(), playerDefaultStars));
    PlayerUtilities::SortPlayers(participants);
    // The place is read from the sorted list, so this has to follow the sort.
    const int place = PlayerUtilities::GetMainPlayerPosition(participants);
    return std::make_shared<QuestModel>(QuestModel::Data{.leagueId = leagueId,
                                                         .questTimeRange = std::move(range),
                                                         .participants = std::move(participants),
                                                         .questUpdatedTime = timeSource.Now(),
                                                         .playerRatingPosition = place,
                                                         .savedStarsAmount = 0,
                                                         .levelsPerDay = std::move(carried),
                                                         .botsConfig = config},
                                        timeSource);
}

std::shared_ptr<QuestModel> QuestModelFactory::CreateQuestBySavedData(const QuestInfoToSave& saved) {
    auto range = GameQuestTimeRange::Create(scheduler, timeSource, saved.startTime, saved.endTime);
    DevLog::Info(LogCategory::Leaderboard, "Recalculate quest by saved data (isOver: {0}, days: {1})", range->IsOver(),
                 range->DurationDays());
    const double probability = RefreshProbability(saved.lastUpdatedTime, range->RemainingTime().Hours());
    // Curves use the configuration saved with the quest, so a remote change doesn't bend a quest
    // that is already running.
    const RatingDayHour now = range->GetClampedRatingDayHour();
    const LeadBotPointsData lead =
        BotsProgressEstimator::CalculateLeadBotPoints(saved.botsConfig, now.day, saved.levelsPerDay);
    // The stored list includes the player, who isn't an opponent and has to be subtracted.
    const int botsAmount = static_cast<int>(saved.participants.size()) - 1;

    std::vector<PlayerRatingInfo> participants;
    for (const PlayerRatingInfo& stored : saved.participants) {
        PlayerRatingInfo participant = stored;
        if (stored.id == playerDefaultId) {
            // The name is localized anew on each rebuild, while the player's stored points stay as
            // they are.
            participant.playerName = ratingQuestModel.LocalizePlayerName();
        } else if (probability > 0 && probability >= random.Value()) {
            // Each opponent draws separately: at a chance of 0.3, a draw of 0.25 moves it and 0.4
            // leaves its stored points. The test for a chance above 0 matters because a draw of
            // exactly 0 would otherwise pass. The stored id serves as the position on the curve.
            participant.points =
                BotsProgressEstimator::CalculateBotPoints(saved.botsConfig, lead, now.hour, stored.id, botsAmount);
        }
        participants.push_back(std::move(participant));
    }
    PlayerUtilities::SortPlayers(participants);
    return std::make_shared<QuestModel>(QuestModel::Data{.leagueId = saved.leagueId,
                                                         .questTimeRange = std::move(range),
                                                         .participants = std::move(participants),
                                                         .questUpdatedTime = timeSource.Now(),
                                                         .playerRatingPosition = saved.playerRatingPosition,
                                                         .savedStarsAmount = saved.savedStarsAmount,
                                                         .levelsPerDay = saved.levelsPerDay,
                                                         .botsConfig = saved.botsConfig},
                                        timeSource);
}

double QuestModelFactory::RefreshProbability(DateTime lastUpdateTime, int remainingHours) const {
    // This test comes first, so it overrides a recent update.
    if (remainingHours < 1) {
        return 1;
    }
    const double absentHours = (timeSource.Now() - lastUpdateTime).TotalHours();
    // Also covers a negative absence, when the clock was set back since the last update.
    if (absentHours < 0.5) {
        return 0;
    }
    // With intervals 1 to 3 at 0.4 and 3 to 6 at 0.8, an absence of 2 hours gives 0.4, one of 3
    // hours or more gives 1, and 0.7 hours falls in no interval and gives 0.
    if (absentHours >= settings.LastUpdatePointsInterval()) {
        return 1;
    }
    return settings.GetProbabilityByTimeInterval(absentHours);
}

}  // namespace PL
