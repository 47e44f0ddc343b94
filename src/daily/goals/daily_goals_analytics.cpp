/*
 * Reports goal events, lets debug signals move goals forward, and turns the designers' list into
 * checked packs. A goal's start and completion are looked up by id in persistentState before they
 * are sent and recorded there afterwards. SetActiveGoals has to come before the tracking calls,
 * since the events carry the position, id and type it stores. ReadGoalsSource converts the packs
 * first and checks them next, so the result of ExportGoalsPacks alone is unchecked.
 */
#include "daily/goals/daily_goals_analytics.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/tracking_catalogue.h"
#include "core/dev_log.h"

namespace PL {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& uniqId) {
    return std::ranges::find(list, uniqId) != list.end();
}

// The quest word gives both the goal's type and its id, and the amount becomes the number of
// retries to reach.
GoalsPackDefinition PackOf(const GoalsPackRoot& root) {
    const auto goal = [](const std::string& word, int target) {
        return GoalDefinition{.goalType = GetGoalType(word), .targetRetries = target, .uniqId = word};
    };
    return {
        .goals = {goal(root.quest1, root.amount1), goal(root.quest2, root.amount2), goal(root.quest3, root.amount3)},
        .rewardInfo = {{{Currency::Coins, root.rewardcoins}}},
        .uniqId = root.packid};
}

void Check(const GoalsPackDefinition& pack) {
    // Throws every time, so the first problem found ends the check.
    const auto fail = [&pack](std::string_view problem) {
        throw std::invalid_argument("The goals pack " + pack.uniqId + " " + std::string(problem));
    };
    if (pack.uniqId.empty()) {
        fail("has no id");
    }
    for (size_t i = 0; i < pack.goals.size(); ++i) {
        const GoalDefinition& goal = pack.goals[i];
        if (goal.goalType == GoalType::None) {
            fail("has a goal that names none");
        }
        if (goal.targetRetries < 1) {
            fail("has a target below 1");
        }
        // Compares with the earlier goals only, which covers each pair once: three goals take 0 +
        // 1 + 2 = 3 comparisons.
        for (size_t j = 0; j < i; ++j) {
            if (pack.goals[j].UniqId() == goal.UniqId()) {
                fail("has one goal twice");
            }
        }
    }
}

}  // namespace

void DailyGoalsAnalytics::SetActiveGoals(int position, std::string id, GoalsPackType type, GoalsList goals) {
    packsPosition = position;
    packId = std::move(id);
    goalsPackType = type;
    activeGoals = std::move(goals);
}

// Returns true only when the event was sent by this call. Sending comes before recording, so if
// sending throws, the goal stays unrecorded and can be tried again.
bool DailyGoalsAnalytics::TryTrackDailyGoalStart(const IGoal& goal) {
    const std::string uniqId = goal.Definition().UniqId();
    if (Holds(persistentState.GoalsTasksStartTracked(), uniqId)) {
        return false;
    }
    TrackDailyGoalsTaskStart(tracker, uniqId, packsPosition, packId, GetAnalytics(goalsPackType));
    persistentState.TrackGoalTaskStart(goal);
    return true;
}

// Completion has its own list, so it is reported whether or not the start was.
bool DailyGoalsAnalytics::TryTrackDailyGoalComplete(const IGoal& goal) {
    const std::string uniqId = goal.Definition().UniqId();
    if (Holds(persistentState.GoalsTasksCompleteTracked(), uniqId)) {
        return false;
    }
    TrackDailyGoalsTaskComplete(tracker, uniqId, packsPosition, packId, GetAnalytics(goalsPackType));
    persistentState.TrackGoalTaskComplete(goal);
    return true;
}

void DailyGoalsAnalytics::TrackDailyGoalsGiftClaim() {
    // The qualifier is needed because the method hides the free function of the same name.
    PL::TrackDailyGoalsGiftClaim(tracker, packsPosition, packId, GetAnalytics(goalsPackType));
}

std::shared_ptr<IGoal> DailyGoalsDebug::GetRelevantGoal(GoalType goalType) {
    for (const auto& goal : dailyGoalsService.CurrentGoals()) {
        if (goal->Definition().goalType == goalType) {
            return goal;
        }
    }
    DevLog::Warn("Try to update not existed goal");
    return nullptr;
}

// Apply takes a difference, not a total: with 2 retries done, a target of 5 sends 3 and a target
// of 1 sends -1.
void DailyGoalsDebug::ChangeGoalRetries(const IGoal& goal, int targetRetriesCount) {
    dailyGoalsService.Apply(GoalChange{goal.Definition().goalType, targetRetriesCount - goal.DoneRetries(), false});
}

void DailyGoalsDebug::GoalUpdate(DebugUpdateDailyGoalProgressSignal signal) {
    if (!isActive) {
        return;
    }
    if (const auto goal = GetRelevantGoal(signal.goalType)) {
        ChangeGoalRetries(*goal, signal.targetRetriesCount);
    }
}

void DailyGoalsDebug::DebugCompleteDailyGoal(DebugCompleteDailyGoalSignal signal) {
    if (!isActive) {
        return;
    }
    if (const auto goal = GetRelevantGoal(signal.goalType)) {
        ChangeGoalRetries(*goal, goal->Definition().targetRetries);
    }
}

void DailyGoalsDebug::DebugCompleteAllGoals() {
    if (!isActive) {
        return;
    }
    // A goal already at its target gets a change of 0.
    for (const auto& goal : dailyGoalsService.CurrentGoals()) {
        ChangeGoalRetries(*goal, goal->Definition().targetRetries);
    }
}

std::vector<GoalsPackDefinition> ExportGoalsPacks(const std::vector<GoalsPackRoot>& goalsPacks) {
    std::vector<GoalsPackDefinition> packs;
    std::ranges::transform(goalsPacks, std::back_inserter(packs), PackOf);
    return packs;
}

GoalsSource ReadGoalsSource(const GoalsPackList& list) {
    auto defaultPacks = ExportGoalsPacks(list.defaultPacks);
    auto hardPacks = ExportGoalsPacks(list.hardPacks);
    // Three default packs with two hard ones are refused, while spare hard packs are accepted and
    // checked like the rest.
    if (defaultPacks.empty() || hardPacks.size() < defaultPacks.size()) {
        throw std::invalid_argument("The goals need a default pack, and a bonus pack for each");
    }
    std::ranges::for_each(defaultPacks, Check);
    std::ranges::for_each(hardPacks, Check);
    return {std::move(defaultPacks), std::move(hardPacks)};
}

}  // namespace PL
