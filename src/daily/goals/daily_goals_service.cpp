/*
 * Holds one pack of goals and carries it through the day. Activation restores the saved pack or
 * creates one, play arrives as `GoalChange` values that are matched to goals by type, and
 * `CurrentGoals` replaces a pack whose day is over. Restored and new packs both go through
 * `SetGoalsPack`, which hands them to the analytics and the listeners. The getters that read the
 * pack directly need one to be held, so `SetActive(true)` or `CurrentGoals` has to come first.
 */
#include "daily/goals/daily_goals_service.h"

#include <algorithm>
#include <utility>

#include "core/time/time_extensions.h"
#include "core/time/time_source.h"

namespace PL {

DateTime DailyGoalsService::Now() const {
    // The day ends on its last whole millisecond, which a finer clock would overstep while it is still today.
    const DateTime now = timeSource.Now();
    constexpr int64_t ticksPerMillisecond = TimeSpan::ticksPerSecond / 1000;
    // For example, 23:59:59.9995 becomes 23:59:59.999, which equals `toDate` and is still in
    // range.
    return now - TimeSpan{now.ticks % ticksPerMillisecond};
}

bool DailyGoalsService::ActivePeriodInRange() const {
    return goalsPack != nullptr && goalsPack->activePeriod.InRange(Now());
}

TimeSpan DailyGoalsService::DurationToEndOfDailyGoals() const {
    // Needs a pack. At noon this gives 11:59:59.999, and it turns negative if the day has ended
    // but the pack has not been replaced yet.
    return goalsPack->activePeriod.toDate - Now();
}

GoalsPackType DailyGoalsService::CurrentGoalsPackType() const {
    return goalsPack != nullptr ? goalsPack->packType : GoalsPackType::Default;
}

bool DailyGoalsService::AllGoalsCompleted() {
    const GoalsList goals = CurrentGoals();
    // A pack with no goals counts as completed, since `all_of` is true for an empty list.
    return std::ranges::all_of(goals, [](const auto& goal) { return goal->IsReached(); });
}

GoalsList DailyGoalsService::CurrentGoals() {
    if (!ActivePeriodInRange()) {
        // The new day starts with a default pack, even if the pack held until now was the bonus
        // one.
        CreateGoalsForToday(true);
    }
    // The copied list shares its goal objects with the pack, so progress made through it lands in
    // the pack.
    return goalsPack->goals;
}

bool DailyGoalsService::ApplyChange(const GoalChange& change) {
    bool result = false;
    for (const auto& goal : CurrentGoals()) {
        // A reached goal is left alone, also by a reset: a win streak of 3 that got to 3 stays
        // done after a later loss.
        if (goal->IsReached() || goal->Definition().goalType != change.goalType) {
            continue;
        }
        goal->IncreaseRetries(change.reachCount);
        // The reset comes after the increase, so a change that asks for both ends at zero.
        if (change.needToResetRetries) {
            goal->ResetRetries();
        }
        result = true;
    }
    return result;
}

bool DailyGoalsService::ApplyAll(std::span<const GoalChange> goalsChange) {
    bool changed = false;
    for (const GoalChange& change : goalsChange) {
        // `ApplyChange` has to stand on the left: with `changed` first, the short circuit would
        // skip all changes after the first that matched.
        changed = ApplyChange(change) || changed;
    }
    return changed;
}

void DailyGoalsService::Apply(std::span<const GoalChange> goalsChange) {
    if (ApplyAll(goalsChange)) {
        SaveAndAnnounce();
    }
}

void DailyGoalsService::ApplyWin(std::span<const GoalChange> goalsChange) {
    if (ApplyAll(goalsChange)) {
        isWinUnsaved = true;
        onGoalsUpdated.Raise();
    }
}

void DailyGoalsService::BookWin() {
    // Clearing the flag in the same step makes a second call do nothing. The flag is set only
    // after a goal has matched, so a pack is held here.
    if (std::exchange(isWinUnsaved, false)) {
        persistentState.SaveActiveGoals(*goalsPack);
    }
}

void DailyGoalsService::Apply(const GoalChange& goalsChange) {
    Apply(std::span(&goalsChange, 1));
}

void DailyGoalsService::SaveAndAnnounce() {
    persistentState.SaveActiveGoals(*goalsPack);
    onGoalsUpdated.Raise();
}

void DailyGoalsService::SetActive(bool active) {
    if (active) {
        LoadGoals();
    }
    // Set after loading, so listeners called by `LoadGoals` still see the former value.
    isActive = active;
}

void DailyGoalsService::ChangeGoalsPackToHard() {
    // The type check makes repeated calls harmless: a second bonus pack would put its progress
    // back to zero and be counted again.
    if (goalsPack != nullptr && goalsPack->packType != GoalsPackType::Hard && IsDefaultGiftTakenToday()) {
        CreateGoalsForToday(false);
    }
}

bool DailyGoalsService::IsDefaultGiftTakenToday() const {
    const auto day = persistentState.DayOfLastGatheredDefaultReward();
    return day && TimeExtensions::IsSameDay(*day, timeSource.Today());
}

void DailyGoalsService::LoadGoals() {
    const auto saved = persistentState.LastSavedGoals();
    if (saved && TimeExtensions::IsSameDay(saved->relevantDay, timeSource.Today())) {
        LoadGoalsFromSavings(*saved);
    } else {
        CreateGoalsForToday(true);
    }
    // A run that ended between the first gift's payment and the bonus pack would otherwise pay it again.
    ChangeGoalsPackToHard();
}

void DailyGoalsService::LoadGoalsFromSavings(const GoalsPackSaveInfo& saved) {
    // Must come first: the definitions below, and the reward that may replace a damaged one, are
    // looked up in the chosen set only.
    goalsProvider.SetGoalsSelector(saved.packType == GoalsPackType::Default);
    GoalsList goals;
    for (const GoalSaveInfo& goal : saved.goals) {
        const auto definition = goalsProvider.GetGoalDefinition(goal.goalDefinitionId);
        // One unknown id gives up the whole saved pack rather than restore part of it. This holds
        // for a bonus pack too; `LoadGoals` then moves on to the bonus again if today's first gift
        // is taken.
        if (!definition) {
            CreateGoalsForToday(true);
            return;
        }
        goals.push_back(GoalsProvider::CreateGoal(*definition, goal.doneRetries, goal.additionalDescriptionParam));
    }
    SetGoalsPack(
        std::make_shared<GoalsPack>(GoalsPack{.goals = std::move(goals),
                                              .activePeriod = DailyGoals::TimeRange::FullDay(saved.relevantDay),
                                              .reward = CheckSavedReward(saved.reward),
                                              .packUniqId = saved.packUniqId,
                                              .packType = saved.packType}));
    // Writes back a reward that `CheckSavedReward` has replaced, so that the stored record is
    // mended too.
    persistentState.SaveActiveGoals(*goalsPack);
}

RewardInfo DailyGoalsService::CheckSavedReward(const RewardInfo& saved) const {
    const bool damaged = std::ranges::any_of(saved.currencyInfos,
                                             [](const CurrencyInfo& line) { return line.currency == Currency::None; });
    return damaged ? goalsProvider.GetSavedPack().rewardInfo : saved;
}

void DailyGoalsService::CreateGoalsForToday(bool isDefault) {
    // The named variable lives until the function returns and so spans every save below; a
    // temporary would end with this statement.
    const auto transaction = persistentState.BeginTransaction();
    goalsProvider.SetGoalsSelector(isDefault);
    // The default branch moves the stored index on, while the bonus branch only reads it: after
    // default pack 4 comes bonus pack 4.
    const GoalsPackDefinition& definition = isDefault ? GetGoalPackForToday() : goalsProvider.GetSavedPack();
    auto pack =
        std::make_shared<GoalsPack>(GoalsPack{.goals = goalsProvider.CreateGoalsFromPack(definition),
                                              .activePeriod = DailyGoals::TimeRange::FullDay(timeSource.Today()),
                                              .reward = definition.rewardInfo,
                                              .packUniqId = definition.uniqId,
                                              .packType = isDefault ? GoalsPackType::Default : GoalsPackType::Hard});
    persistentState.ClearTrackedGoalTasks();
    // Must precede `SetGoalsPack`, which reads this count. For the first pack of a type the count
    // becomes 1 and is reported as 1; the other way round, the read would count it once and this
    // line again, leaving 2.
    persistentState.InitOrIncreaseTotalPacksCompleted(pack->packType);
    SetGoalsPack(std::move(pack));
    persistentState.SaveActiveGoals(*goalsPack);
}

const GoalsPackDefinition& DailyGoalsService::GetGoalPackForToday() {
    // Only the first default pack sets this day; later ones leave it.
    if (!persistentState.FirstNotTutorialPack()) {
        persistentState.SaveFirstNotTutorialPackDay(timeSource.Today());
    }
    return goalsProvider.GetGoalsPack();
}

void DailyGoalsService::SetGoalsPack(std::shared_ptr<GoalsPack> pack) {
    if (pack == goalsPack) {
        return;
    }
    goalsPack = std::move(pack);
    for (const auto& goal : goalsPack->goals) {
        // Starts each goal's shown progress at what it has now, so a restored goal has nothing
        // left over to show. Entries of earlier packs stay in the map.
        goalsCompletionHistory[goal->Definition().Id()] = goal->DoneRetries();
    }
    analytics.SetActiveGoals(persistentState.GetTotalPacksCompleted(goalsPack->packType), goalsPack->packUniqId,
                             goalsPack->packType, goalsPack->goals);
    onGoalsUpdated.Raise();
}

}  // namespace PL
