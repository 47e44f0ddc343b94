/*
 * Keeps the quest's state in memory and mirrors part of it in the preference store. Construction
 * takes the tunables from the remote values and then reads the stored records, but starts no
 * quest: one runs only after `UpdateQuestModel` hands it in. Replacing the quest and saving it are
 * separate calls, so changes to a running quest reach the store at the next `SaveQuestModel`.
 */
#include "rating_quest/rating_quest_model.h"

#include <algorithm>

#include "core/persistence/prefs_persistence.h"
#include "engine/services/strings.h"
#include "rating_quest/rating_constants.h"

namespace PL {

using namespace RatingQuestConstants;

RatingQuestRemoteData LoadRemoteData(const IRemoteConfigValues& remote) {
    namespace Keys = RatingQuestRemoteKeys;
    // Some fields and keys differ in name, as `restartPopupShowCountLimit` and
    // `restartPopupCounter` do, so search for both when changing one.
    RatingQuestRemoteData data{
        .leaderboardFirstShowLevel = remote[Keys::leaderboardFirstShowLevel],
        .configModeForStepsToGainStars = remote[Keys::configModeForStepsToGainStars],
        .leaderboardBotsMinLevelsForDay = remote[Keys::leaderboardBotsMinLevelsForDay],
        .leaderboardBotsAdsCoef = remote[Keys::leaderboardBotsAdsCoef],
        .leaderboardMaxPointsForLastBot = remote[Keys::leaderboardMaxStarsForLastBot],
        .leaderboardSize = remote[Keys::leaderboardSize],
        .leaderboardDurationDays = remote[Keys::leaderboardDurationDays],
        .restartPopupEnabled = remote[Keys::restartPopupActive],
        .restartPopupShowCountLimit = remote[Keys::restartPopupCounter],
        .restartPopupShowCooldown = remote[Keys::restartPopupCooldown],
        .restartPopupExtraMoves = remote[Keys::restartPopupExtraMoves],
    };
    // The list is not among the initializers above, so the struct's default stands unless the
    // remote list exists and has entries.
    if (auto stars = remote.GetValue(Keys::leaderboardRewardedStars); stars && !stars->empty()) {
        data.leaderboardRewardedStars = std::move(*stars);
    }
    return data;
}

void RatingSerializationData::DeserializeSavedInfo() {
    lastSavedQuestInfo = persistence.LoadJson<QuestInfoToSave>(lastSavedDailyCollectStarsQuestInfo);
    // Position 0 means that the player is not in the list. Only the copy in memory is dropped
    // here; the stored text stays until the next save or clear.
    if (lastSavedQuestInfo && PlayerUtilities::GetMainPlayerPosition(lastSavedQuestInfo->participants) == 0) {
        lastSavedQuestInfo.reset();
    }
    questResults = persistence.LoadJson<QuestResultsInfo>(notGatheredRewardsFromDailyCollectStarsQuest);
}

void RatingSerializationData::SaveQuestModel(const QuestModel& currentQuestModel) {
    const GameQuestTimeRange& range = currentQuestModel.QuestTimeRange();
    QuestInfoToSave record{
        .startTime = range.StartTime(),
        .endTime = range.EndTime(),
        .leagueId = currentQuestModel.LeagueId(),
        .participants = currentQuestModel.Participants(),
        .lastUpdatedTime = currentQuestModel.QuestUpdatedTime(),
        .levelsPerDay = currentQuestModel.LevelsPerDay(),
        .playerRatingPosition = currentQuestModel.PlayerRatingPosition(),
        .savedStarsAmount = currentQuestModel.SavedStarsAmount(),
        .botsConfig = currentQuestModel.Bots(),
    };
    persistence.SaveJson(lastSavedDailyCollectStarsQuestInfo, record);
    // Moved only after the save, which still needs the whole record. With this copy set,
    // `HasUnfinishedQuest` turns true without reading the store again.
    lastSavedQuestInfo = std::move(record);
}

void RatingSerializationData::ClearLastSavedQuestInfo() {
    lastSavedQuestInfo.reset();
    // The stored copy must go too, or `DeserializeSavedInfo` would bring the quest back at the
    // next start.
    persistence.DeletePrefByKey(lastSavedDailyCollectStarsQuestInfo);
}

void RatingSerializationData::SetQuestResults(std::optional<RewardByPlace> reward, int place, int points, int levels,
                                              int durationDays) {
    UpdateQuestResults(QuestResultsInfo{std::move(reward), place, points, levels, durationDays});
}

void RatingSerializationData::UpdateQuestResults(std::optional<QuestResultsInfo> questResultsInfo) {
    // The parameter is empty of its content after this move, so the branches below read the member
    // instead.
    questResults = std::move(questResultsInfo);
    if (questResults) {
        persistence.SaveJson(notGatheredRewardsFromDailyCollectStarsQuest, *questResults);
    } else {
        persistence.Save(notGatheredRewardsFromDailyCollectStarsQuest, "null");
    }
}

RatingQuestModel::RatingQuestModel(IPrefsPersistence& persistence, const IRemoteConfigValues& remoteConfig,
                                   const Strings& strings, RatingQuestSettings settings)
    : settings(settings),
      serializationData(persistence),
      remoteConfig(remoteConfig),
      strings(strings),
      remoteConfigData(LoadRemoteData(remoteConfig)) {
    serializationData.DeserializeSavedInfo();
}

int RatingQuestModel::BotsAmount() const {
    // Clamped before the player is taken off: a size of 1, 0 or less gives 0 bots, and a size of
    // 10 gives 9 if the cap allows it.
    return std::clamp(ParticipantsAmount(), 1, mostParticipants) - 1;
}

int RatingQuestModel::ParticipantsCount() const {
    return currentQuest ? static_cast<int>(currentQuest->Participants().size()) : 0;
}

GameQuestTimeRange* RatingQuestModel::QuestTimeRange() const {
    // Points into the running quest, so it must not be kept past a change of quest.
    return currentQuest ? &currentQuest->QuestTimeRange() : nullptr;
}

void RatingQuestModel::SaveQuestModel() {
    if (currentQuest) {
        serializationData.SaveQuestModel(*currentQuest);
    }
}

void RatingQuestModel::UpdateQuestModel(std::shared_ptr<QuestModel> newQuestModel) {
    // The old quest stays alive until the listeners have moved on to the new one.
    const auto previous = std::exchange(currentQuest, std::move(newQuestModel));
    // Raised without comparing the two quests, so handing in the same one again also notifies.
    // `CurrentQuest` already gives the new one here.
    questModelUpdated.Raise();
}

int RatingQuestModel::MainPlayerPosition() const {
    return currentQuest ? PlayerUtilities::GetMainPlayerPosition(currentQuest->Participants()) : 0;
}

const PlayerRatingInfo& RatingQuestModel::GetPlayerRatingAtPosition(int position) const {
    // Needs a running quest. Position 1 reads index 0, so the 0 that `MainPlayerPosition` gives
    // for a missing player is not a valid argument.
    return currentQuest->Participants().at(static_cast<size_t>(position - 1));
}

PlayerRatingInfo* RatingQuestModel::SelfInfo() const {
    if (!currentQuest) {
        return nullptr;
    }
    auto& participants = currentQuest->Participants();
    const auto found = std::ranges::find(participants, playerDefaultId, &PlayerRatingInfo::id);
    return found == participants.end() ? nullptr : &*found;
}

void RatingQuestModel::RefreshRemoteData() {
    remoteConfigData = LoadRemoteData(remoteConfig);
}

std::string RatingQuestModel::LocalizePlayerName() const {
    return strings[playerDefaultNameKey];
}

}  // namespace PL
