/*
 * Keeps a quest's count of levels per day, one entry a day in ascending order. The constructor
 * adds today's entry if the quest is not over, and IncreaseCompletedLevels later adds to it or
 * appends a new day. Both re-sort after appending.
 */
#include "rating_quest/quest_model.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/dev_log.h"
#include "core/time/time_source.h"

namespace PL {

QuestModel::QuestModel(Data data, const ITimeSource& timeSource) : data(std::move(data)), timeSource(timeSource) {
    const GameQuestTimeRange& range = QuestTimeRange();
    if (range.IsOver()) {
        return;
    }
    const int day = range.CalculateDayOfQuest(timeSource.Now());
    // Read through this->data, because the parameter of the same name has been moved from.
    if (std::ranges::find(this->data.levelsPerDay, day, &LevelsPerDayData::day) == this->data.levelsPerDay.end()) {
        this->data.levelsPerDay.push_back({day, 0});
        SortDays();
        DevLog::Info(LogCategory::Leaderboard, "Day {0}: complete 0 levels", day);
    }
}

// Summed in 64 bits and clamped at the end. Entries of 7 levels on day 0, 3 on day 1 and 4 on day
// 2 give 7.
int QuestModel::PlayerCompletedLevels() const {
    return SaturatedInt(std::accumulate(
        data.levelsPerDay.begin(), data.levelsPerDay.end(), int64_t{0},
        [](int64_t sum, const LevelsPerDayData& entry) { return entry.day != 0 ? sum + entry.levels : sum; }));
}

void QuestModel::IncreaseCompletedLevels(int levelsAmount) {
    const int day = QuestTimeRange().CalculateDayOfQuest(timeSource.Now());
    auto& days = data.levelsPerDay;
    // Searched from the back, as the days are sorted and today is normally the last.
    const auto found = std::find_if(days.rbegin(), days.rend(), [day](const auto& entry) { return entry.day == day; });
    if (found == days.rend()) {
        days.push_back({day, 1});
        SortDays();
        DevLog::Info(LogCategory::Leaderboard, "Day {0}: complete 1 level", day);
        return;
    }
    found->levels = SaturatedInt(int64_t{found->levels} + levelsAmount);
    DevLog::Info(LogCategory::Leaderboard, "Day {0}: complete {1} levels", day, found->levels);
}

void QuestModel::SortDays() {
    std::ranges::sort(data.levelsPerDay, {}, &LevelsPerDayData::day);
}

}  // namespace PL
