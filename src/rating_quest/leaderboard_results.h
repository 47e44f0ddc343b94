#pragma once

#include "api/rating_quest/rating_services.h"

namespace PL {

class IPrefsPersistence;
class IRatingQuestRewardsProvider;
class IRewardService;
class RatingQuestAnalytics;
class RatingQuestModel;
class UIPopupManager;
struct QuestResultsInfo;

/// Turns the final standing of a quest into a stored result, and keeps it until the player claims its gift or
/// dismisses it. A worse place does not replace a result that waits; an equal or better one does.
class LeaderboardResultsService final : public ILeaderboardResultsService {
public:
    LeaderboardResultsService(RatingQuestModel& model, IPrefsPersistence& persistence, UIPopupManager& popups,
                              RatingQuestAnalytics& analytics, IRewardService& rewards,
                              const IRatingQuestRewardsProvider& rewardsTable);

    bool ContainReward() const override;
    bool Available() const override;
    const QuestResultsInfo* Results() const;
    void SumUp(int leagueId, int playerCompletedLevels, int playerPlace, int playerPoints, int questDurationDays);
    /// Without a result, nothing.
    void Clear();
    /// Without a gift to claim, nothing. The gift and the removal of the result reach the disk together, or a kill
    /// between them would leave a result to claim again.
    void ApplyRewardsAndClear();
    bool TryToShowResultsPopup();
    bool TryToShowResultsPopupOnAppStart() override;

    Event<> rewardsApplied;
    Event<> resultsPrepared;
    Event<> resultsCleared;

private:
    RatingQuestModel& model;
    IPrefsPersistence& persistence;
    UIPopupManager& popups;
    RatingQuestAnalytics& analytics;
    IRewardService& rewards;
    const IRatingQuestRewardsProvider& rewardsTable;
    bool wasChecked = false;
};

}  // namespace PL
