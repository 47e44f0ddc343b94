#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "rating_quest/quest_records.h"

namespace PL {

class GameQuestTimeRange;
class ITimeSource;
class QuestModel;
class Random;
class RatingQuestModel;
class Scheduler;

/// The lead opponent's points: over the days before the current one, and for the whole current day.
struct LeadBotPointsData {
    std::string ToString() const;
    bool operator==(const LeadBotPointsData&) const = default;

    int prevDayPoints = 0;
    int prevDaysCount = 0;
    int currentDayPoints = 0;
};

/// The designers' data of the opponents: their names and how likely they are to move after an absence.
struct RatingQuestBotsSettings {
    struct TimeIntervals {
        void MapJson(JsonFields& f) {
            f("timeIntervalToMove", timeIntervalToMove);
            f("probability", probability);
        }
        /// From and to, in whole hours of absence.
        std::array<int, 2> timeIntervalToMove{0, 0};
        float probability = 0;
    };

    void MapJson(JsonFields& f) {
        f("timeIntervals", timeIntervals);
        f("botsNames", botsNames);
    }
    /// The absence from which every opponent moves, and the first hour that the notifications look at.
    int LastUpdatePointsInterval() const;
    float GetProbabilityByTimeInterval(double totalHours) const;

    std::vector<TimeIntervals> timeIntervals;
    std::vector<std::string> botsNames;
};

/// The opponents' curves. Each follows a fixed line over the quest's days and hours, between a lead paced by the
/// player's own activity and a last one that earns a fixed amount a day. The sums are in single precision and
/// without fused multiplies, so that every platform ranks the same points.
class BotsProgressEstimator {
public:
    static int CalculateLeadBotPointsPerDay(const BotsConfig& config, int playersLevelsForLastActiveDay);
    /// `playerActiveDaysInfo` sorted by day.
    static LeadBotPointsData CalculateLeadBotPoints(const BotsConfig& config, int currentDay,
                                                    const std::vector<LevelsPerDayData>& playerActiveDaysInfo);
    static int CalculateBotPoints(const BotsConfig& config, const LeadBotPointsData& leadBotPoints, int currentDayHour,
                                  int position, int botsAmount);
};

/// Makes quests: new ones with fresh opponents, and rebuilt ones from their stored record, whose opponents move as
/// far as the player's absence makes likely.
class QuestModelFactory {
public:
    QuestModelFactory(Scheduler& scheduler, const ITimeSource& timeSource, Random& random,
                      RatingQuestBotsSettings settings, RatingQuestModel& ratingQuestModel);

    std::shared_ptr<QuestModel> CreateNewQuest(int leagueId,
                                               const std::vector<LevelsPerDayData>& lastQuestLevelsPerDay);
    std::shared_ptr<QuestModel> CreateQuestBySavedData(const QuestInfoToSave& savedQuestInfo);
    std::shared_ptr<GameQuestTimeRange> CreateTimeRange() const;

    /// The chance that an opponent moves, from the last update and the hours component of the time left.
    double RefreshProbability(DateTime lastUpdateTime, int remainingHours) const;

private:
    Scheduler& scheduler;
    const ITimeSource& timeSource;
    Random& random;
    RatingQuestBotsSettings settings;
    RatingQuestModel& ratingQuestModel;
};

}  // namespace PL
