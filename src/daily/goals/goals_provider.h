#pragma once

#include <memory>
#include <optional>

#include "daily/goals/goal.h"

namespace PL {

class IPrefsPersistence;

/// Chooses the next default pack: they come round in the designers' order, one a day.
class IGoalsPackSelector {
public:
    virtual ~IGoalsPackSelector() = default;

    /// Default packs handed out so far.
    virtual int PacksPosition() const = 0;
    /// Moves on to the next pack, and counts it.
    virtual int GetPackIndex() = 0;
    virtual int GetCurrentPackIndex() const = 0;
};

class GoalsPackSelector final : public IGoalsPackSelector {
public:
    GoalsPackSelector(int packsCount, IPrefsPersistence& persistence)
        : packsCount(packsCount), persistence(persistence) {}

    int PacksPosition() const override;
    int GetPackIndex() override;
    int GetCurrentPackIndex() const override;

private:
    const int packsCount;
    IPrefsPersistence& persistence;
};

/// The designers' packs, and the goals made from them.
class GoalsProvider {
public:
    GoalsProvider(GoalsSource& goalsSource, IPrefsPersistence& persistence)
        : goalsSource(goalsSource), persistence(persistence) {}

    /// Picks the default or the bonus packs for what follows.
    void SetGoalsSelector(bool isDefault);
    /// The next default pack.
    const GoalsPackDefinition& GetGoalsPack() { return GetPackByIndex(selector->GetPackIndex()); }
    /// The pack at the stored index of the chosen packs, which for the bonus packs is today's.
    const GoalsPackDefinition& GetSavedPack() const { return GetPackByIndex(selector->GetCurrentPackIndex()); }
    /// Throws for an index past the packs, which the pack list never allows.
    const GoalsPackDefinition& GetPackByIndex(int index) const;
    GoalsList CreateGoalsFromPack(const GoalsPackDefinition& definition) const;
    std::optional<GoalDefinition> GetGoalDefinition(int32_t definitionId) const;
    static std::shared_ptr<IGoal> CreateGoal(GoalDefinition definition, int doneRetries, std::string descriptionParam);
    int GetNextGoalsPackIndex() { return selector->GetPackIndex(); }
    int PacksPosition() const { return selector->PacksPosition(); }

private:
    GoalsSource& goalsSource;
    IPrefsPersistence& persistence;
    std::unique_ptr<IGoalsPackSelector> selector;
};

}  // namespace PL
