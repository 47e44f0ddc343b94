#pragma once

#include <map>
#include <span>

#include "daily/goals/daily_goals_persistent_state.h"
#include "daily/goals/goals_provider.h"

namespace PL {

class ITimeSource;

/// What the service tells the analytics of its goals.
class IDailyGoalsTaskAnalytics : public IDailyGoalsAnalytics {
public:
    virtual void SetActiveGoals(int packsPosition, std::string packId, GoalsPackType goalsPackType,
                                GoalsList goals) = 0;
    /// Each reports once per goal and pack, and says whether it did now.
    virtual bool TryTrackDailyGoalStart(const IGoal& goal) = 0;
    virtual bool TryTrackDailyGoalComplete(const IGoal& goal) = 0;
};

/// The one owner of today's pack of goals. A read after midnight brings the new day's pack first; every change is
/// saved, then announced.
class DailyGoalsService final : public IDailyGoalsService {
public:
    DailyGoalsService(GoalsProvider& goalsProvider, DailyGoalsPersistentState& persistentState,
                      IDailyGoalsTaskAnalytics& analytics, const ITimeSource& timeSource)
        : goalsProvider(goalsProvider),
          persistentState(persistentState),
          analytics(analytics),
          timeSource(timeSource) {}

    /// The goals run on the current level.
    bool IsActive() const { return isActive; }
    bool ActivePeriodInRange() const;
    // These three read the pack held, and are for while the goals run.
    const RewardInfo& CurrentRewardInfo() const { return goalsPack->reward; }
    TimeSpan DurationToEndOfDailyGoals() const;
    /// Safe at any time: finish screens ask it on levels where the goals don't run, and without a pack held there is
    /// no bonus pack either.
    GoalsPackType CurrentGoalsPackType() const override;
    const std::string& CurrentGoalsPackUniqId() const { return goalsPack->packUniqId; }

    bool AllGoalsCompleted();
    /// The progress last shown for each goal, by its id.
    std::map<int32_t, int>& GoalsCompletionHistory() { return goalsCompletionHistory; }
    /// A list of its own, which stays as it is if the pack is replaced meanwhile.
    GoalsList CurrentGoals();

    void Apply(std::span<const GoalChange> goalsChange);
    void Apply(const GoalChange& goalsChange);
    /// Counts a won level at once, for its finish screen to show, but leaves the write to `BookWin`, which runs with
    /// the win's own: a game killed before that comes back one move short of the win, and would count it again.
    void ApplyWin(std::span<const GoalChange> goalsChange);
    void BookWin();
    void SetActive(bool active);
    /// Only on a day whose first gift has been taken, so that a gift left open past midnight skips nothing.
    void ChangeGoalsPackToHard() override;

    Event<> onGoalsUpdated;

private:
    DateTime Now() const;
    bool ApplyChange(const GoalChange& change);
    bool ApplyAll(std::span<const GoalChange> goalsChange);
    void LoadGoals();
    void LoadGoalsFromSavings(const GoalsPackSaveInfo& saved);
    RewardInfo CheckSavedReward(const RewardInfo& saved) const;
    void CreateGoalsForToday(bool isDefault);
    const GoalsPackDefinition& GetGoalPackForToday();
    void SetGoalsPack(std::shared_ptr<GoalsPack> pack);
    void SaveAndAnnounce();
    bool IsDefaultGiftTakenToday() const;

    GoalsProvider& goalsProvider;
    DailyGoalsPersistentState& persistentState;
    IDailyGoalsTaskAnalytics& analytics;
    const ITimeSource& timeSource;
    std::shared_ptr<GoalsPack> goalsPack;
    bool isActive = false;
    bool isWinUnsaved = false;
    std::map<int32_t, int> goalsCompletionHistory;
};

}  // namespace PL
