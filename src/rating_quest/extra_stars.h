#pragma once

#include <functional>
#include <optional>

#include "api/rating_quest/rating_services.h"
#include "base/date_time.h"
#include "core/time/pause_checker.h"

namespace PL {

class ILeaderboardProgressBarModel;
class IPrefsPersistence;
class RatingQuestModel;
class UIPopupManager;

/// Meters the stars that a rewarded advertisement grants from the leaderboard: an escalating list of amounts, then a
/// day's rest, which outlives the run.
class StarsForRewardService final : public IUpdatable {
public:
    StarsForRewardService(const RatingQuestModel& model, IPrefsPersistence& persistence, const ITimeSource& timeSource,
                          IMonoUpdateService& updates);
    ~StarsForRewardService() override;
    StarsForRewardService(const StarsForRewardService&) = delete;
    StarsForRewardService& operator=(const StarsForRewardService&) = delete;

    bool IsInCooldown() const { return activeCooldownStartTime.has_value(); }
    std::optional<DateTime> CooldownEndTime() const;
    /// What the next advertisement grants.
    int GetStarsAmount() const;
    /// Records one watched advertisement.
    void IncreaseButtonTap();
    /// Pays an advertisement's stars with `grant`, and records it in the same transaction, or a kill between the two
    /// would pay the same step of the list again.
    void GrantAndCount(const std::function<void()>& grant);
    /// Resumes a rest that began in an earlier run, or forgets one that is over.
    void Initialize();
    void Update(float deltaTime) override;
    double SecondsUntilDue() const override;

    Event<> starsAmountChanged;
    Event<> cooldownStarted;
    Event<> cooldownFinished;

private:
    /// The advertisements watched in the series, within the list.
    int Taps() const;
    void StartCooldown(DateTime startTime);
    void FinishCooldown();

    const RatingQuestModel& model;
    IPrefsPersistence& persistence;
    const ITimeSource& timeSource;
    IMonoUpdateService& updates;
    std::optional<DateTime> activeCooldownStartTime;
};

/// Decides whether to offer a replay with extra moves after a level of the quest won below three stars, and rests for
/// a few levels when the player keeps declining. Its counters last for the run.
class RestartPopupService final : public IRestartPopupService {
public:
    RestartPopupService(UIPopupManager& popups, const ILeaderboardProgressBarModel& progressBar,
                        const RatingQuestModel& model);

    bool TryToShow() override;
    void SkipRestart() override;
    void Restart() override;
    void ResetCooldown();

private:
    UIPopupManager& popups;
    const ILeaderboardProgressBarModel& progressBar;
    const RatingQuestModel& model;
    int popupShowCount = 0;
    int popupCooldown = 0;
};

}  // namespace PL
