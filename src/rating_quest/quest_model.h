#pragma once

#include <memory>
#include <vector>

#include "rating_quest/quest_records.h"
#include "rating_quest/quest_time_range.h"

namespace PL {

/// One running quest: its window, its participants in ranking order, and what the player did on each day. Made
/// anew whenever the quest is rebuilt from its stored record.
class QuestModel {
public:
    struct Data {
        int leagueId = 0;
        std::shared_ptr<GameQuestTimeRange> questTimeRange;
        std::vector<PlayerRatingInfo> participants;
        DateTime questUpdatedTime;
        int playerRatingPosition = 0;
        int savedStarsAmount = 0;
        std::vector<LevelsPerDayData> levelsPerDay;
        BotsConfig botsConfig;
    };

    /// Records the day on which the player is present, even before a level is finished.
    QuestModel(Data data, const ITimeSource& timeSource);

    int LeagueId() const { return data.leagueId; }
    GameQuestTimeRange& QuestTimeRange() const { return *data.questTimeRange; }
    std::vector<PlayerRatingInfo>& Participants() { return data.participants; }
    const std::vector<PlayerRatingInfo>& Participants() const { return data.participants; }
    DateTime QuestUpdatedTime() const { return data.questUpdatedTime; }
    int PlayerRatingPosition() const { return data.playerRatingPosition; }
    int SavedStarsAmount() const { return data.savedStarsAmount; }
    const std::vector<LevelsPerDayData>& LevelsPerDay() const { return data.levelsPerDay; }
    const BotsConfig& Bots() const { return data.botsConfig; }
    /// Leaves out the day carried over from the quest before.
    int PlayerCompletedLevels() const;

    /// A new day counts one level, whatever the amount: the stored quests of installed games were counted so.
    void IncreaseCompletedLevels(int levelsAmount);
    void RenewQuestUpdatedTime(DateTime dateTime) { data.questUpdatedTime = dateTime; }
    void RenewPlayerPlaceInRating(int playerPlace) { data.playerRatingPosition = playerPlace; }
    void SaveStarsAmount(int starsAmount) { data.savedStarsAmount = starsAmount; }
    void Dispose() { data.questTimeRange->Dispose(); }

private:
    void SortDays();

    Data data;
    const ITimeSource& timeSource;
};

}  // namespace PL
