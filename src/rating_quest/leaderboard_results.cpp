/*
 * Moves a finished quest's standing through its stored life: SumUp writes it, the popup shows it,
 * and Clear or ApplyRewardsAndClear removes it. The record itself lives in the model's
 * serialization data; what this class holds is wasChecked, which limits the check at app start.
 * Each event is raised after the stored record has changed, so listeners see the new state.
 */
#include "rating_quest/leaderboard_results.h"

#include "api/economy/rewards.h"
#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"
#include "rating_quest/rating_analytics.h"
#include "rating_quest/rating_quest_model.h"
#include "ui/popup_manager.h"

namespace PL {

LeaderboardResultsService::LeaderboardResultsService(RatingQuestModel& model, IPrefsPersistence& persistence,
                                                     UIPopupManager& popups, RatingQuestAnalytics& analytics,
                                                     IRewardService& rewards,
                                                     const IRatingQuestRewardsProvider& rewardsTable)
    : model(model),
      persistence(persistence),
      popups(popups),
      analytics(analytics),
      rewards(rewards),
      rewardsTable(rewardsTable) {}

bool LeaderboardResultsService::ContainReward() const {
    const QuestResultsInfo* results = Results();
    return results != nullptr && results->reward.has_value();
}

bool LeaderboardResultsService::Available() const {
    return Results() != nullptr;
}

// Points into the model's record rather than at a copy, so the pointer must not be used once the
// results are removed or replaced. Null means that no result waits.
const QuestResultsInfo* LeaderboardResultsService::Results() const {
    const auto& results = model.SerializationData().QuestResults();
    return results ? &*results : nullptr;
}

void LeaderboardResultsService::SumUp(int leagueId, int playerCompletedLevels, int playerPlace, int playerPoints,
                                      int questDurationDays) {
    // A larger number is a worse place: with place 2 stored, a new 3 is dropped here without an
    // event, while a new 2 or 1 goes on to overwrite the record.
    if (const QuestResultsInfo* stored = Results(); stored != nullptr && playerPlace > stored->place) {
        DevLog::Info(LogCategory::Leaderboard, "Finish without rewards (place:{0} is worse than prevPlace:{1})",
                     playerPlace, stored->place);
        return;
    }
    DevLog::Info(LogCategory::Leaderboard, "Finish with rewards (place: {0}, points: {1})", playerPlace, playerPoints);
    model.SerializationData().SetQuestResults(rewardsTable.GetRewardByPlace(playerPlace, leagueId), playerPlace,
                                              playerPoints, playerCompletedLevels, questDurationDays);
    resultsPrepared.Raise();
}

void LeaderboardResultsService::Clear() {
    const QuestResultsInfo* results = Results();
    if (results == nullptr) {
        return;
    }
    DevLog::Info(LogCategory::Leaderboard, "Clear results (place: {0})", results->place);
    model.SerializationData().RemoveQuestResults();
    resultsCleared.Raise();
}

void LeaderboardResultsService::ApplyRewardsAndClear() {
    if (!ContainReward()) {
        return;
    }
    // Copied, as clearing the results frees the record.
    const QuestResultsInfo results = *Results();
    DevLog::Info(LogCategory::Leaderboard, "Apply rewards (place: {0})", results.place);
    {
        // The block ends the transaction before analytics and listeners run, so they act after
        // both changes have been made.
        const auto transaction = persistence.BeginTransaction();
        rewards.ApplyGiftReward(results.reward->giftId);
        model.SerializationData().RemoveQuestResults();
    }
    analytics.TrackRatingGiftClaim(results.reward->giftId, results.points, results.place);
    rewardsApplied.Raise();
}

bool LeaderboardResultsService::TryToShowResultsPopup() {
    wasChecked = true;
    if (Available()) {
        popups.Create(UIPopup::LeaderboardResults);
    }
    return Available();
}

// The exchange marks the check as done and returns the earlier value, so a second call shows
// nothing. An earlier direct call of TryToShowResultsPopup also uses up this one.
bool LeaderboardResultsService::TryToShowResultsPopupOnAppStart() {
    return !std::exchange(wasChecked, true) && TryToShowResultsPopup();
}

}  // namespace PL
