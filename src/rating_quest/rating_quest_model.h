#pragma once

#include <memory>
#include <optional>

#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"
#include "rating_quest/quest_model.h"

namespace PL {

class IPrefsPersistence;
class IRemoteConfigValues;
class Strings;

/// Reads the quest's twelve tunables. An empty list of rewarded stars, which would leave the button nothing to
/// offer, reads as the shipped [9, 12].
RatingQuestRemoteData LoadRemoteData(const IRemoteConfigValues& remote);

/// The two records of the quest that outlive the process: the running quest and the unclaimed result of the last.
class RatingSerializationData {
public:
    explicit RatingSerializationData(IPrefsPersistence& persistence) : persistence(persistence) {}

    /// A record that can't be read, or that has lost the player, counts as absent.
    void DeserializeSavedInfo();
    void SaveQuestModel(const QuestModel& currentQuestModel);
    void ClearLastSavedQuestInfo();
    void SetQuestResults(std::optional<RewardByPlace> reward, int place, int points, int levels, int durationDays);
    void RemoveQuestResults() { UpdateQuestResults(std::nullopt); }
    /// Nothing is stored as the text null, which installed games read as no result.
    void UpdateQuestResults(std::optional<QuestResultsInfo> questResultsInfo);

    const std::optional<QuestResultsInfo>& QuestResults() const { return questResults; }
    const std::optional<QuestInfoToSave>& LastSavedQuestInfo() const { return lastSavedQuestInfo; }

private:
    IPrefsPersistence& persistence;
    std::optional<QuestResultsInfo> questResults;
    std::optional<QuestInfoToSave> lastSavedQuestInfo;
};

/// The state of the leaderboard competition for the whole run: the quest that runs, if any, its stored form, and the
/// tunables. It holds data and tells when the quest is replaced; the quest's services change it. It reads the remote
/// values when it is made, so it is made once they are configured.
class RatingQuestModel final : public IRatingQuestModel {
public:
    RatingQuestModel(IPrefsPersistence& persistence, const IRemoteConfigValues& remoteConfig, const Strings& strings,
                     RatingQuestSettings settings);

    QuestModel* CurrentQuest() const { return currentQuest.get(); }
    bool IsQuestRun() const { return currentQuest != nullptr; }
    bool HasUnfinishedQuest() const { return serializationData.LastSavedQuestInfo().has_value(); }
    const ObservableBool& IsActive() const override { return isActive; }
    ObservableBool& IsActive() { return isActive; }
    const std::optional<QuestInfoToSave>& LastSavedQuestInfo() const { return serializationData.LastSavedQuestInfo(); }
    /// The remote size, which a quest made before a change of it does not follow.
    int ParticipantsAmount() const { return remoteConfigData.leaderboardSize; }
    /// The opponents of a quest of the remote size: none below 2, and no more than a quest can hold, since it keeps
    /// every one of them in memory and in its record.
    int BotsAmount() const;
    /// The participants of the running quest.
    int ParticipantsCount() const;
    GameQuestTimeRange* QuestTimeRange() const;
    void ClearLastSavedQuestInfo() { serializationData.ClearLastSavedQuestInfo(); }
    void SaveQuestModel();
    /// Null ends the quest. Saves nothing.
    void UpdateQuestModel(std::shared_ptr<QuestModel> newQuestModel);
    const BotsConfig& CurrentBotsConfig() const { return currentQuest->Bots(); }
    const RatingQuestRemoteData& RemoteConfigData() const override { return remoteConfigData; }
    int RatingQuestFirstShow() const { return remoteConfigData.leaderboardFirstShowLevel; }
    /// The remote switch that allows new quests.
    bool IsRatingActivated() const { return remoteConfigData.leaderboardFirstShowLevel > 0; }
    RatingSerializationData& SerializationData() { return serializationData; }
    double DurationDays() const { return remoteConfigData.leaderboardDurationDays; }
    /// From 1; 0 without a quest or without the player in it.
    int MainPlayerPosition() const;
    /// `position` from 1 to `ParticipantsCount`.
    const PlayerRatingInfo& GetPlayerRatingAtPosition(int position) const;
    const RatingQuestSettings& QuestSettings() const { return settings; }
    std::vector<LevelsPerDayData> PlayerActiveDaysInfo() const { return currentQuest->LevelsPerDay(); }
    /// The player's record in the running quest, looked up each time since the list is sorted and replaced.
    PlayerRatingInfo* SelfInfo() const;
    void RefreshRemoteData();
    std::string LocalizePlayerName() const;

    Event<> questModelUpdated;

private:
    const RatingQuestSettings settings;
    RatingSerializationData serializationData;
    const IRemoteConfigValues& remoteConfig;
    const Strings& strings;
    RatingQuestRemoteData remoteConfigData;
    std::shared_ptr<QuestModel> currentQuest;
    ObservableBool isActive{false};
};

}  // namespace PL
