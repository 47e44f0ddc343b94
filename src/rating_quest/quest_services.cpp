/*
 * Drives a quest from activation through won levels to its end and the next quest. TryActivate
 * starts or rebuilds a quest, and then pauses save its time while a return of focus rebuilds it
 * from the stored record. FinishLevel leaves stars pending in the quest, and
 * PlayerManagementService later turns them into points and a new place. The services share the
 * model's current quest, which may be null, and a change must be saved before a refresh, since the
 * refresh reads the record and discards the object in memory.
 */
#include "rating_quest/quest_services.h"

#include "api/puzzle/levels_controller.h"
#include "core/dev_log.h"
#include "core/time/pause_checker.h"
#include "core/time/time_source.h"
#include "rating_quest/bots.h"
#include "rating_quest/leaderboard_results.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/stars_progress.h"

namespace PL {

// Adding the points resets the pending amount to 0, so a second call adds nothing.
void PlayerManagementService::TryToApplyPointsToPlayer() {
    if (const QuestModel* quest = model.CurrentQuest(); quest != nullptr && quest->SavedStarsAmount() > 0) {
        AddCustomPointsToPlayer(quest->SavedStarsAmount());
    }
}

void PlayerManagementService::AddCustomPointsToPlayer(int customPoints) {
    QuestModel* quest = model.CurrentQuest();
    PlayerRatingInfo* self = model.SelfInfo();
    if (quest == nullptr || self == nullptr) {
        return;
    }
    self->AddPoints(customPoints);
    // Sorting moves the entries about, so self must not be used to reach the player after this. It
    // has to come before CheckPlace, which reads the place from the order.
    PlayerUtilities::SortPlayers(quest->Participants());
    quest->SaveStarsAmount(0);
    // One save covers both the added points and the cleared pending stars, so the stored record
    // does not hold the same stars twice.
    model.SaveQuestModel();
    onRefreshLeaderboard.Raise();
    CheckPlace();
}

void PlayerManagementService::CheckPlace() {
    QuestModel* quest = model.CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    const int oldPlace = quest->PlayerRatingPosition();
    const int newPlace = model.MainPlayerPosition();
    if (oldPlace != newPlace) {
        quest->RenewPlayerPlaceInRating(newPlace);
        model.SaveQuestModel();
        // A smaller number is a better place: a move from 4 to 2 raises true, and from 2 to 4
        // false.
        onPlayerChangedPosition.Raise(newPlace < oldPlace);
    }
}

void QuestManagementService::StartNewQuest(const std::vector<LevelsPerDayData>& lastQuestLevelsPerDay) {
    ReplaceQuest(services.factory.CreateNewQuest(0, lastQuestLevelsPerDay));
    onStartNewQuest.Raise();
}

void QuestManagementService::ReplaceQuest(std::shared_ptr<QuestModel> newQuest) {
    // The old quest's watch goes first, so that disposing of its range cannot reach
    // RefreshQuestModel through it.
    completionWatch = {};
    if (QuestModel* current = services.model.CurrentQuest()) {
        current->Dispose();
    }
    // Taken before newQuest is moved into the model, as the pointer is empty afterwards. The range
    // itself lives on with the quest.
    GameQuestTimeRange& range = newQuest->QuestTimeRange();
    services.model.UpdateQuestModel(std::move(newQuest));
    services.model.SaveQuestModel();
    completionWatch = range.onCompleted.Connect([this] { RefreshQuestModel(); });
}

void QuestManagementService::RefreshQuestModel() {
    const auto& saved = services.model.LastSavedQuestInfo();
    if (!saved) {
        return;
    }
    // A copy, since saving the rebuilt quest replaces the record.
    const QuestInfoToSave record = *saved;
    ReplaceQuest(services.factory.CreateQuestBySavedData(record));
    onRefreshLeaderboard.Raise();
    // The rebuild does not end a quest by itself, so one that ran out while the game was away is
    // completed here.
    if (services.model.QuestTimeRange()->IsOver()) {
        CompleteQuest();
    }
}

void QuestManagementService::CompleteQuest() {
    QuestModel* quest = services.model.CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    DevLog::Info(LogCategory::Leaderboard, "Complete quest");
    // Copied because the quest is let go below, while its days are still needed to make the next
    // one.
    const std::vector<LevelsPerDayData> days = quest->LevelsPerDay();
    const PlayerRatingInfo* self = services.model.SelfInfo();
    // The standing is read from the model, so this must come before the quest is removed from it.
    services.results.SumUp(quest->LeagueId(), quest->PlayerCompletedLevels(), services.model.MainPlayerPosition(),
                           self != nullptr ? self->points : 0, quest->QuestTimeRange().DurationDays());
    completionWatch = {};
    quest->Dispose();
    services.model.ClearLastSavedQuestInfo();
    services.model.UpdateQuestModel(nullptr);
    if (services.model.IsRatingActivated()) {
        StartNewQuest(days);
    } else {
        DevLog::Info(LogCategory::Leaderboard, "Last quest finished");
        lastQuestFinished.Raise();
    }
}

void QuestManagementService::ConvertStarsToPoints() {
    QuestModel* quest = services.model.CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    // The star state's numeric value serves as the number of stars. Without bar values the pending
    // amount becomes 0, replacing whatever waited there.
    const auto values = services.progressBarModel.Values();
    quest->SaveStarsAmount(values ? static_cast<int>(values->currentStarState) : 0);
    services.model.SaveQuestModel();
}

void QuestManagementService::UpdateQuestModelTime() {
    if (QuestModel* quest = services.model.CurrentQuest()) {
        quest->RenewQuestUpdatedTime(services.timeSource.Now());
        services.model.SaveQuestModel();
    }
}

void QuestManagementService::FinishLevel() {
    if (QuestModel* quest = services.model.CurrentQuest()) {
        ConvertStarsToPoints();
        quest->RenewQuestUpdatedTime(services.timeSource.Now());
        quest->IncreaseCompletedLevels(1);
        services.model.SaveQuestModel();
    }
    // Comes after ConvertStarsToPoints, which still needs the bar's star state from the finished
    // level.
    StopAndResetBar();
}

void QuestManagementService::RequestFinishLevel() {
    services.progressBarModel.RequestCompleteAnimation();
}

void QuestManagementService::DebugForceUpdateTime(DateTime startTime, DateTime endTime,
                                                  std::optional<DateTime> lastQuestUpdateTime) {
    QuestModel* quest = services.model.CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    if (lastQuestUpdateTime) {
        quest->RenewQuestUpdatedTime(*lastQuestUpdateTime);
    }
    quest->QuestTimeRange().ChangeDebugQuestEndTime(startTime, endTime);
    // The refresh rebuilds from the saved record, so without this save the new times would be
    // lost.
    services.model.SaveQuestModel();
    RefreshQuestModel();
}

void QuestManagementService::DebugCompleteLevels(int levelsCompleted) {
    if (QuestModel* quest = services.model.CurrentQuest()) {
        quest->RenewQuestUpdatedTime(services.timeSource.Now());
        quest->IncreaseCompletedLevels(levelsCompleted);
        services.model.SaveQuestModel();
        StopAndResetBar();
    }
}

void QuestManagementService::StopAndResetBar() {
    services.progressBarService.StopLevel();
    services.progressBarService.ResetMovesAndExtraMoves();
}

void QuestEventService::Activate() {
    listeners += pauseChecker.focus.Connect([this] { management.RefreshQuestModel(); });
    listeners += pauseChecker.pause.Connect([this] { management.UpdateQuestModelTime(); });
}

// Needs the default game type and a high enough level as well as a quest to run, either a saved
// one or a new one that is allowed.
bool QuestActivationService::IsReadyToActivate() const {
    return gameTypes.CurrentType() == GameType::Default &&
           levels.CurrentLevelIndex().position >= model.RatingQuestFirstShow() &&
           (model.IsRatingActivated() || model.HasUnfinishedQuest());
}

bool QuestActivationService::TryActivate() {
    if (model.HasUnfinishedQuest()) {
        management.RefreshQuestModel();
        // The refresh may have completed the saved quest. If new ones are allowed, the next is
        // already running; if not, there is nothing to activate.
        if (!model.IsQuestRun()) {
            return false;
        }
    } else if (model.IsRatingActivated()) {
        // No earlier quest is at hand here, so no days are carried over.
        management.StartNewQuest({});
    } else {
        DevLog::Error(LogCategory::Leaderboard, "Leaderboard is disabled by remote config");
        return false;
    }
    events.Activate();
    onActivationChanged.Raise();
    return true;
}

// Stops following pause and focus but leaves the quest, its record and its completion watch in
// place.
void QuestActivationService::Deactivate() {
    events.Deactivate();
    onActivationChanged.Raise();
}

}  // namespace PL
