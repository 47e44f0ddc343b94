/*
 * Finds pack definitions through an index kept in the preferences and turns them into goals with
 * progress. `SetGoalsSelector` has to run before a pack is asked for, since it creates the
 * selector. Both sets share one stored index: asking for the next pack moves it, and asking for
 * the saved pack only reads it.
 */
#include "daily/goals/goals_provider.h"

#include <limits>
#include <stdexcept>

#include "core/persistence/prefs_persistence.h"
#include "daily/goals/daily_goals_persistent_state.h"

namespace PL {

int GoalsPackSelector::PacksPosition() const {
    return persistence.LoadInt(DailyGoalsKeys::packsPosition, 0);
}

int GoalsPackSelector::GetPackIndex() {
    // A count or an index that no run of the game could have stored starts over rather than overflow.
    const int position = PacksPosition();
    // Both -1 and the largest int are followed by 1.
    persistence.Save(DailyGoalsKeys::packsPosition,
                     position >= 0 && position < std::numeric_limits<int>::max() ? position + 1 : 1);
    int next = 0;
    if (const auto stored = persistence.LoadInt(DailyGoalsKeys::packIndex); stored && *stored >= 0) {
        // With 7 packs, 5 leads to 6 and 6 to 0. A stored 9, left from a longer list, also goes
        // back to 0.
        next = *stored < packsCount - 1 ? *stored + 1 : 0;
    }
    persistence.Save(DailyGoalsKeys::packIndex, next);
    return next;
}

int GoalsPackSelector::GetCurrentPackIndex() const {
    return persistence.LoadInt(DailyGoalsKeys::packIndex, 0);
}

void GoalsProvider::SetGoalsSelector(bool isDefault) {
    // The switch comes first because the selector takes its count from the chosen list.
    goalsSource.SetCurrentGoalPacks(isDefault);
    selector =
        std::make_unique<GoalsPackSelector>(static_cast<int>(goalsSource.CurrentGoalPacks().size()), persistence);
}

const GoalsPackDefinition& GoalsProvider::GetPackByIndex(int index) const {
    const auto& packs = goalsSource.CurrentGoalPacks();
    // An empty list, or a bonus list shorter than the default one, ends here.
    if (index < 0 || static_cast<size_t>(index) >= packs.size()) {
        throw std::out_of_range("There is no goals pack at index " + std::to_string(index));
    }
    return packs[static_cast<size_t>(index)];
}

GoalsList GoalsProvider::CreateGoalsFromPack(const GoalsPackDefinition& definition) const {
    GoalsList goals;
    for (const GoalDefinition& goal : definition.goals) {
        // The target becomes the text's argument, so a target of 3 gives "3".
        goals.push_back(CreateGoal(goal, 0, std::to_string(goal.targetRetries)));
    }
    return goals;
}

std::optional<GoalDefinition> GoalsProvider::GetGoalDefinition(int32_t definitionId) const {
    // Searches the chosen set only, and the first match wins.
    for (const GoalDefinition& definition : goalsSource.CurrentGoalsDefinicions()) {
        if (definition.Id() == definitionId) {
            return definition;
        }
    }
    return std::nullopt;
}

std::shared_ptr<IGoal> GoalsProvider::CreateGoal(GoalDefinition definition, int doneRetries,
                                                 std::string descriptionParam) {
    return std::make_shared<Goal>(std::move(definition), doneRetries, std::move(descriptionParam));
}

}  // namespace PL
