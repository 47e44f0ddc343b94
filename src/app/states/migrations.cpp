/*
 * Two migrations that amend preferences using what is already stored there.
 */
#include "app/states/migrations.h"

#include <algorithm>
#include <climits>

#include "core/constants.h"

namespace PL {

void UndoInitialCountMigration::Migration() {
    if (preferences.IsUpdateFromOldVersion() && !preferences.UndoLeftCount()) {
        preferences.SetUndoLeftCount(Constants::initialUndoSteps);
    }
}

void LevelsCompletedStatsMigration::Migration() {
    CompletedLevelCounts counts = preferences.TotalCompletedLevelsCount();
    int& count = counts[GameType::Default];
    // The sum is made in 64 bits and capped, so 2147483640 + 10 gives 2147483647 instead of
    // overflowing.
    count = static_cast<int>(std::min<int64_t>(int64_t{count} + preferences.TotalLevelIndex(), INT_MAX));
    preferences.SetTotalCompletedLevelsCount(counts);
}

}  // namespace PL
