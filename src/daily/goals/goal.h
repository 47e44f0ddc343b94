#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/daily/daily_goals.h"
#include "api/economy/rewards.h"
#include "base/date_time.h"

namespace PL {

/// The hash that identifies a goal in saved packs: over the text's UTF-16 units, wrapping at 32 bits, so that it must
/// never change.
int32_t StringHash(std::string_view text);

/// `None`, with a warning, for a word that names no goal.
GoalType GetGoalType(std::string_view line);
/// The text key of a goal; throws for a type outside the fourteen.
std::string DescriptionKeyOf(GoalType goalType);

/// One goal as the designers wrote it.
struct GoalDefinition {
    /// The word and the target, such as "win_streak_3": the task of the analytics.
    std::string UniqId() const;
    /// Stands for the definition in saved packs.
    int32_t Id() const;
    std::string DescriptionKey() const { return DescriptionKeyOf(goalType); }

    GoalType goalType = GoalType::None;
    int targetRetries = 0;
    std::string uniqId;
};

struct GoalsPackDefinition {
    std::vector<GoalDefinition> goals;
    RewardInfo rewardInfo;
    std::string uniqId;
};

/// The packs that the designers made: those of the first set of each day, in the order they come round, and the
/// bonus pack of each, at the same index.
class GoalsSource {
public:
    GoalsSource(std::vector<GoalsPackDefinition> defaultPacks, std::vector<GoalsPackDefinition> hardPacks);

    const std::vector<GoalsPackDefinition>& CurrentGoalPacks() const { return *currentGoalPacks; }
    const std::vector<GoalDefinition>& CurrentGoalsDefinicions() const { return currentGoalsDefinicions; }
    std::vector<GoalDefinition> DefaultGoals() const { return Flatten(defaultPacks); }
    std::vector<GoalDefinition> HardGoals() const { return Flatten(hardPacks); }
    void SetCurrentGoalPacks(bool isDefault);

    const std::vector<GoalsPackDefinition> defaultPacks;
    const std::vector<GoalsPackDefinition> hardPacks;

private:
    static std::vector<GoalDefinition> Flatten(const std::vector<GoalsPackDefinition>& packs);

    const std::vector<GoalsPackDefinition>* currentGoalPacks = &defaultPacks;
    std::vector<GoalDefinition> currentGoalsDefinicions;
};

/// One of today's goals, with its progress.
class IGoal {
public:
    virtual ~IGoal() = default;

    virtual bool IsReached() const = 0;
    virtual const GoalDefinition& Definition() const = 0;
    virtual int DoneRetries() const = 0;
    /// Without a bound: progress may pass the target.
    virtual void IncreaseRetries(int value) = 0;
    /// The argument of the goal's text.
    virtual const std::string& AdditionalDescriptionParam() const = 0;
    virtual void ResetRetries() = 0;
};

class Goal final : public IGoal {
public:
    Goal(GoalDefinition definition, int doneRetries, std::string descriptionParam)
        : definition(std::move(definition)), doneRetries(doneRetries), descriptionParam(std::move(descriptionParam)) {}

    bool IsReached() const override { return doneRetries >= definition.targetRetries; }
    const GoalDefinition& Definition() const override { return definition; }
    int DoneRetries() const override { return doneRetries; }
    void IncreaseRetries(int value) override { doneRetries += value; }
    const std::string& AdditionalDescriptionParam() const override { return descriptionParam; }
    void ResetRetries() override { doneRetries = 0; }

private:
    const GoalDefinition definition;
    int doneRetries;
    const std::string descriptionParam;
};

/// What one event of play does to the goals of a type.
struct GoalChange {
    static GoalChange OneReach(GoalType goalType) { return {goalType, 1, false}; }
    static GoalChange ResetRetries(GoalType goalType) { return {goalType, 0, true}; }

    bool operator==(const GoalChange&) const = default;

    GoalType goalType = GoalType::None;
    int reachCount = 0;
    bool needToResetRetries = false;
};

namespace DailyGoals {

/// The span of a pack's day, both ends included. Not the countdown of the core.
struct TimeRange {
    /// From midnight to its last millisecond, in civil time, so that a day of 23 or 25 hours is still one day.
    static TimeRange FullDay(DateTime day);

    bool InRange(DateTime time) const { return fromDate <= time && time <= toDate; }

    DateTime fromDate;
    DateTime toDate;
};

}  // namespace DailyGoals

using GoalsList = std::vector<std::shared_ptr<IGoal>>;

/// Today's goals, as the service holds them.
struct GoalsPack {
    GoalsList goals;
    DailyGoals::TimeRange activePeriod;
    RewardInfo reward;
    std::string packUniqId;
    GoalsPackType packType = GoalsPackType::Default;
};

/// "default" or "bonus"; throws for anything else.
std::string GetAnalytics(GoalsPackType type);

}  // namespace PL
