/*
 * Keeps the counts in memory and hands the whole map to the preferences after each change.
 */
#include "core/persistence/game_stats.h"

namespace PL {

GameStats::GameStats(IPreferences& preferences)
    : preferences(preferences), totalCompleted(preferences.TotalCompletedLevelsCount()) {}

int GameStats::TotalLevelsCompleted() const {
    int total = 0;
    for (const auto& [gameType, count] : totalCompleted) {
        total += count;
    }
    return total;
}

// `count` is added, not set: 7 completed levels changed by 3 become 10.
void GameStats::ChangeCompletedLevels(GameType gameType, int count) {
    SetCompletedLevels(gameType, GetTotalLevelsCompletedCount(gameType) + count);
}

void GameStats::SetCompletedLevels(GameType gameType, int count) {
    totalCompleted[gameType] = count;
    preferences.SetTotalCompletedLevelsCount(totalCompleted);
}

int GameStats::GetTotalLevelsCompletedCount(GameType gameType) const {
    const auto entry = totalCompleted.find(gameType);
    // A type without an entry reads as 0, so its first change needs no setup.
    return entry == totalCompleted.end() ? 0 : entry->second;
}

}  // namespace PL
