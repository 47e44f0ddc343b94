#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "daily/goals/goal.h"
#include "engine/services/preference_store.h"

namespace PL {

class IPrefsPersistence;

struct GoalSaveInfo {
    void MapJson(JsonFields& f) {
        f("DoneRetries", doneRetries);
        f("GoalDefinitionId", goalDefinitionId);
        f("AdditionalDescriptionParam", additionalDescriptionParam);
    }

    int doneRetries = 0;
    int32_t goalDefinitionId = 0;
    std::string additionalDescriptionParam;
};

struct GoalsPackSaveInfo {
    void MapJson(JsonFields& f) {
        f("RelevantDay", relevantDay);
        f("Reward", reward);
        f("Goals", goals);
        f("PackUniqId", packUniqId);
        f("PackType", packType);
    }

    /// Midnight of the pack's day. An unreadable record keeps the earliest date, so it is never today.
    DateTime relevantDay;
    RewardInfo reward;
    std::vector<GoalSaveInfo> goals;
    std::string packUniqId;
    GoalsPackType packType = GoalsPackType::Default;
};

/// All of the daily goals that outlives a run: today's pack with its progress, the days on which the two gifts were
/// taken, how many packs were handed out, and which goals the analytics have heard of. It reads everything once, and
/// writes each record the moment it changes.
class DailyGoalsPersistentState {
public:
    explicit DailyGoalsPersistentState(IPrefsPersistence& saveService);

    void SaveActiveGoals(const GoalsPack& goalsPack);
    static GoalSaveInfo ConvertGoal(const IGoal& goal);
    void SaveFirstNotTutorialPackDay(DateTime day);
    void SaveDayOfGatheringDefaultReward(DateTime day);
    void SaveDayOfGatheringHardReward(DateTime day);
    void InitOrIncreaseTotalPacksCompleted(GoalsPackType goalsPackType);
    /// Counts a type that has none yet once, and writes that.
    int GetTotalPacksCompleted(GoalsPackType goalsPackType);
    void ClearTrackedGoalTasks();
    /// For a new pack, whose record, count and place in the round must reach the disk together: a kill between them
    /// would hand out the next pack again and count it twice.
    PreferenceStore::Transaction BeginTransaction();
    void TrackGoalTaskStart(const IGoal& goal);
    void TrackGoalTaskComplete(const IGoal& goal);

    std::optional<GoalsPackSaveInfo> LastSavedGoals() const { return lastSavedGoals; }
    std::optional<DateTime> FirstNotTutorialPack() const { return firstNotTutorialPack; }
    std::optional<DateTime> DayOfLastGatheredDefaultReward() const { return dayOfLastGatheredDefaultReward; }
    std::optional<DateTime> DayOfLastGatheredHardReward() const { return dayOfLastGatheredHardReward; }
    const std::vector<std::string>& GoalsTasksStartTracked() const { return goalsTasksStartTracked; }
    const std::vector<std::string>& GoalsTasksCompleteTracked() const { return goalsTasksCompleteTracked; }
    const std::map<GoalsPackType, int>& TotalPacksCompleted() const { return totalPacksCompleted; }

private:
    std::optional<DateTime> LoadDay(const char* key) const;

    IPrefsPersistence& saveService;
    std::optional<GoalsPackSaveInfo> lastSavedGoals;
    std::optional<DateTime> firstNotTutorialPack;
    std::optional<DateTime> dayOfLastGatheredDefaultReward;
    std::optional<DateTime> dayOfLastGatheredHardReward;
    std::vector<std::string> goalsTasksStartTracked;
    std::vector<std::string> goalsTasksCompleteTracked;
    std::map<GoalsPackType, int> totalPacksCompleted;
};

namespace DailyGoalsKeys {

inline constexpr char pack[] = "daily_goals_pack";
inline constexpr char totalPacksCompleted[] = "daily_goals_total_packs_completed";
inline constexpr char tasksStartTracked[] = "daily_goals_tasks_start_tracked";
inline constexpr char tasksCompleteTracked[] = "daily_goals_tasks_complete_tracked";
inline constexpr char dateGatheringReward[] = "daily_goals_date_gathering_reward";
inline constexpr char dateGatheringHardReward[] = "daily_goals_date_gathering_hard_reward";
inline constexpr char firstNotTutorialPack[] = "daily_goals_first_not_tutorial_pack";
inline constexpr char packIndex[] = "daily_goals_pack_index";
inline constexpr char packsPosition[] = "daily_goals_packs_position";

}  // namespace DailyGoalsKeys

}  // namespace PL
