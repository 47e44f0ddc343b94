#pragma once

#include "daily/goals/daily_goals_service.h"

namespace PL {

class IAnalyticsTracker;

/// Reports each goal's start and completion once per pack, across runs, and the gifts claimed.
class DailyGoalsAnalytics final : public IDailyGoalsTaskAnalytics {
public:
    DailyGoalsAnalytics(IAnalyticsTracker& tracker, DailyGoalsPersistentState& persistentState)
        : tracker(tracker), persistentState(persistentState) {}

    void SetActiveGoals(int packsPosition, std::string packId, GoalsPackType goalsPackType, GoalsList goals) override;
    bool TryTrackDailyGoalStart(const IGoal& goal) override;
    bool TryTrackDailyGoalComplete(const IGoal& goal) override;
    void TrackDailyGoalsGiftClaim() override;

private:
    IAnalyticsTracker& tracker;
    DailyGoalsPersistentState& persistentState;
    int packsPosition = 0;
    std::string packId;
    GoalsPackType goalsPackType = GoalsPackType::Default;
    GoalsList activeGoals;
};

/// The service menu's hands on the goals, which work only while the goals run on the level.
class DailyGoalsDebug final : public IDailyGoalsDebug {
public:
    explicit DailyGoalsDebug(DailyGoalsService& dailyGoalsService) : dailyGoalsService(dailyGoalsService) {}

    void GoalUpdate(DebugUpdateDailyGoalProgressSignal signal) override;
    void DebugCompleteDailyGoal(DebugCompleteDailyGoalSignal signal) override;
    void DebugCompleteAllGoals() override;
    void ActivateDebug(bool active) override { isActive = active; }

private:
    std::shared_ptr<IGoal> GetRelevantGoal(GoalType goalType);
    void ChangeGoalRetries(const IGoal& goal, int targetRetriesCount);

    DailyGoalsService& dailyGoalsService;
    bool isActive = false;
};

/// One pack as the designers list them: three goal words with their targets, and the coins of the gift.
struct GoalsPackRoot {
    void MapJson(JsonFields& f) {
        f("packid", packid);
        f("quest1", quest1);
        f("quest2", quest2);
        f("quest3", quest3);
        f("amount1", amount1);
        f("amount2", amount2);
        f("amount3", amount3);
        f("rewardcoins", rewardcoins);
    }

    std::string packid;
    std::string quest1;
    std::string quest2;
    std::string quest3;
    int amount1 = 0;
    int amount2 = 0;
    int amount3 = 0;
    int rewardcoins = 0;
};

/// Reads the designers' pack list. A word that names no goal gives a goal of type `None`, with a warning.
std::vector<GoalsPackDefinition> ExportGoalsPacks(const std::vector<GoalsPackRoot>& goalsPacks);

/// The shipped packs, as the designers list them.
struct GoalsPackList {
    void MapJson(JsonFields& f) {
        f("defaultPacks", defaultPacks);
        f("hardPacks", hardPacks);
    }

    std::vector<GoalsPackRoot> defaultPacks;
    std::vector<GoalsPackRoot> hardPacks;
};

/// Throws, naming the pack, for a list that the goals can't use: no default pack, fewer bonus packs than default ones,
/// a word that names no goal, a target below 1, or two equal goals in one pack.
GoalsSource ReadGoalsSource(const GoalsPackList& list);

}  // namespace PL
