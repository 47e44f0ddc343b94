/*
 * Keeps a copy of each daily goals record in memory beside the one in the preference store. The
 * constructor fills the copies, the getters answer from them, and each save changes the copy first
 * and then writes that whole record under its key. A pack is stored as goal ids and progress, so
 * whoever restores it must look the definitions up again. Writes that belong together need a
 * transaction held by the caller.
 */
#include "daily/goals/daily_goals_persistent_state.h"

#include "core/persistence/prefs_persistence.h"

namespace PL {

// `LoadDay` reads the member `saveService` while the later members are still being built, so
// `saveService` must stay declared ahead of them in the class.
DailyGoalsPersistentState::DailyGoalsPersistentState(IPrefsPersistence& saveService)
    : saveService(saveService),
      firstNotTutorialPack(LoadDay(DailyGoalsKeys::firstNotTutorialPack)),
      dayOfLastGatheredDefaultReward(LoadDay(DailyGoalsKeys::dateGatheringReward)),
      dayOfLastGatheredHardReward(LoadDay(DailyGoalsKeys::dateGatheringHardReward)),
      goalsTasksStartTracked(saveService.LoadJson(DailyGoalsKeys::tasksStartTracked, std::vector<std::string>())),
      goalsTasksCompleteTracked(saveService.LoadJson(DailyGoalsKeys::tasksCompleteTracked, std::vector<std::string>())),
      totalPacksCompleted(saveService.LoadJson(DailyGoalsKeys::totalPacksCompleted, std::map<GoalsPackType, int>())) {
    // Without the key check, a first run would hold a default record that passes for a saved pack,
    // instead of no pack at all.
    if (saveService.HasKey(DailyGoalsKeys::pack)) {
        lastSavedGoals = saveService.LoadJson(DailyGoalsKeys::pack, GoalsPackSaveInfo());
    }
}

std::optional<DateTime> DailyGoalsPersistentState::LoadDay(const char* key) const {
    return saveService.HasKey(key) ? std::optional(saveService.LoadDateTime(key, DateTime())) : std::nullopt;
}

void DailyGoalsPersistentState::SaveActiveGoals(const GoalsPack& goalsPack) {
    GoalsPackSaveInfo record{.relevantDay = goalsPack.activePeriod.fromDate.Date(),
                             .reward = goalsPack.reward,
                             .packUniqId = goalsPack.packUniqId,
                             .packType = goalsPack.packType};
    for (const auto& goal : goalsPack.goals) {
        record.goals.push_back(ConvertGoal(*goal));
    }
    // `LastSavedGoals` is read again at each activation, so a stale copy here would bring back old
    // progress within the same run.
    lastSavedGoals = record;
    saveService.SaveJson(DailyGoalsKeys::pack, record);
}

GoalSaveInfo DailyGoalsPersistentState::ConvertGoal(const IGoal& goal) {
    // The values go in by position, and the first two are both integers: swapping them would still
    // compile.
    return {goal.DoneRetries(), goal.Definition().Id(), goal.AdditionalDescriptionParam()};
}

void DailyGoalsPersistentState::SaveFirstNotTutorialPackDay(DateTime day) {
    firstNotTutorialPack = day;
    saveService.Save(DailyGoalsKeys::firstNotTutorialPack, day);
}

void DailyGoalsPersistentState::SaveDayOfGatheringDefaultReward(DateTime day) {
    dayOfLastGatheredDefaultReward = day;
    saveService.Save(DailyGoalsKeys::dateGatheringReward, day);
}

void DailyGoalsPersistentState::SaveDayOfGatheringHardReward(DateTime day) {
    dayOfLastGatheredHardReward = day;
    saveService.Save(DailyGoalsKeys::dateGatheringHardReward, day);
}

void DailyGoalsPersistentState::InitOrIncreaseTotalPacksCompleted(GoalsPackType goalsPackType) {
    // A type without an entry starts from zero here, so its first pack gives 1.
    ++totalPacksCompleted[goalsPackType];
    saveService.SaveJson(DailyGoalsKeys::totalPacksCompleted, totalPacksCompleted);
}

int DailyGoalsPersistentState::GetTotalPacksCompleted(GoalsPackType goalsPackType) {
    if (!totalPacksCompleted.contains(goalsPackType)) {
        InitOrIncreaseTotalPacksCompleted(goalsPackType);
    }
    return totalPacksCompleted.at(goalsPackType);
}

// A goal's `UniqId` holds only its word and target, so the same id can come back in a later pack.
// The lists are emptied for a new pack to keep the old entries from standing for its goals.
void DailyGoalsPersistentState::ClearTrackedGoalTasks() {
    goalsTasksStartTracked.clear();
    goalsTasksCompleteTracked.clear();
    saveService.SaveJson(DailyGoalsKeys::tasksStartTracked, goalsTasksStartTracked);
    saveService.SaveJson(DailyGoalsKeys::tasksCompleteTracked, goalsTasksCompleteTracked);
}

PreferenceStore::Transaction DailyGoalsPersistentState::BeginTransaction() {
    return saveService.BeginTransaction();
}

void DailyGoalsPersistentState::TrackGoalTaskStart(const IGoal& goal) {
    // Each call adds an entry, even for an id already listed; a caller that wants one per goal has
    // to look first.
    goalsTasksStartTracked.push_back(goal.Definition().UniqId());
    saveService.SaveJson(DailyGoalsKeys::tasksStartTracked, goalsTasksStartTracked);
}

void DailyGoalsPersistentState::TrackGoalTaskComplete(const IGoal& goal) {
    goalsTasksCompleteTracked.push_back(goal.Definition().UniqId());
    saveService.SaveJson(DailyGoalsKeys::tasksCompleteTracked, goalsTasksCompleteTracked);
}

}  // namespace PL
