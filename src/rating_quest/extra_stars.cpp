/*
 * Holds two independent limiters of the rating quest. One walks through a remote list of star
 * amounts, a step per tap, and rests for a fixed time once the list is used up; its tap count and
 * rest start are persisted, so both survive a restart. The other decides when the restart popup is
 * offered and pauses it after it has been skipped often enough.
 */
#include "rating_quest/extra_stars.h"

#include <algorithm>

#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "ui/popup_manager.h"

namespace PL {

using namespace RatingQuestConstants;

StarsForRewardService::StarsForRewardService(const RatingQuestModel& model, IPrefsPersistence& persistence,
                                             const ITimeSource& timeSource, IMonoUpdateService& updates)
    : model(model), persistence(persistence), timeSource(timeSource), updates(updates) {}

StarsForRewardService::~StarsForRewardService() {
    if (IsInCooldown()) {
        // The update service holds a reference to this object for as long as the cooldown runs, so
        // it must be released here.
        updates.UnregisterUpdatable(*this);
    }
}

std::optional<DateTime> StarsForRewardService::CooldownEndTime() const {
    if (!activeCooldownStartTime) {
        return std::nullopt;
    }
    return activeCooldownStartTime->AddSeconds(starsForRewardCooldown);
}

int StarsForRewardService::GetStarsAmount() const {
    return model.RemoteConfigData().leaderboardRewardedStars.at(static_cast<size_t>(Taps()));
}

void StarsForRewardService::IncreaseButtonTap() {
    // With three amounts the count goes 0, 1, 2, and the third tap sets it back to 0 and starts
    // the rest. The reset comes first, so listeners to the start of the rest already see the first
    // amount.
    const int taps = Taps() + 1;
    if (taps >= static_cast<int>(model.RemoteConfigData().leaderboardRewardedStars.size())) {
        persistence.Save(leaderboardStarsButtonTouchesAmount, 0);
        StartCooldown(timeSource.Now());
    } else {
        persistence.Save(leaderboardStarsButtonTouchesAmount, taps);
    }
    starsAmountChanged.Raise();
}

void StarsForRewardService::GrantAndCount(const std::function<void()>& grant) {
    // The transaction has to stay a named local: it spans the grant and the count, and a temporary
    // would end before either ran.
    const auto transaction = persistence.BeginTransaction();
    grant();
    IncreaseButtonTap();
}

int StarsForRewardService::Taps() const {
    // A count beyond the list, left by a list shortened since, counts as its end; one below zero the game never wrote.
    const int last = static_cast<int>(model.RemoteConfigData().leaderboardRewardedStars.size()) - 1;
    // The list must have at least one entry, or the upper bound would fall below the lower one.
    return std::clamp(persistence.LoadInt(leaderboardStarsButtonTouchesAmount, 0), 0, last);
}

void StarsForRewardService::Initialize() {
    if (!persistence.HasKey(leaderboardStarsButtonCooldownStartTime)) {
        return;
    }
    // A start that can't be read counts as absent, like any stored value, and so as a rest that is over.
    const DateTime now = timeSource.Now();
    const DateTime start =
        persistence.LoadDateTime(leaderboardStarsButtonCooldownStartTime, now.AddSeconds(-starsForRewardCooldown));
    // Equality has to count as over, because the fallback start above ends exactly now.
    if (start.AddSeconds(starsForRewardCooldown) <= now) {
        persistence.DeletePrefByKey(leaderboardStarsButtonCooldownStartTime);
    } else {
        StartCooldown(start);
    }
}

void StarsForRewardService::Update(float /*deltaTime*/) {
    // Without a running cooldown there is no end time, and nothing happens.
    if (const auto end = CooldownEndTime(); end && *end - timeSource.Now() < TimeSpan()) {
        FinishCooldown();
    }
}

double StarsForRewardService::SecondsUntilDue() const {
    const auto end = CooldownEndTime();
    return end ? (*end - timeSource.Now()).TotalSeconds() : Scheduler::never;
}

void StarsForRewardService::StartCooldown(DateTime startTime) {
    // Checked before the start time is set, since that begins the cooldown. Starting again during
    // a rest moves its start without registering twice.
    if (!IsInCooldown()) {
        updates.RegisterUpdatable(*this);
    }
    activeCooldownStartTime = startTime;
    persistence.Save(leaderboardStarsButtonCooldownStartTime, startTime);
    cooldownStarted.Raise();
}

void StarsForRewardService::FinishCooldown() {
    updates.UnregisterUpdatable(*this);
    activeCooldownStartTime.reset();
    persistence.DeletePrefByKey(leaderboardStarsButtonCooldownStartTime);
    // Raised last, so listeners find the rest ended and its key gone.
    cooldownFinished.Raise();
}

RestartPopupService::RestartPopupService(UIPopupManager& popups, const ILeaderboardProgressBarModel& progressBar,
                                         const RatingQuestModel& model)
    : popups(popups), progressBar(progressBar), model(model) {}

bool RestartPopupService::TryToShow() {
    const auto values = progressBar.Values();
    if (!model.RemoteConfigData().restartPopupEnabled || !model.IsActive().Value() || !values) {
        return false;
    }
    // A run still at three stars gives no reason to restart, and it also clears earlier skips and
    // any pause.
    if (values->currentStarState == ProgressBarStarState::ThreeStars) {
        ResetCooldown();
        return false;
    }
    // The pause is measured in eligible calls, not in time: a value of 2 suppresses two calls and
    // the third shows the popup.
    if (popupCooldown > 0) {
        --popupCooldown;
        return false;
    }
    popups.Create(UIPopup::Restart);
    return true;
}

void RestartPopupService::SkipRestart() {
    // Counts skips, not shows. With a limit of 3, the third skip in a row starts the pause and the
    // count begins again at 0.
    if (++popupShowCount >= model.RemoteConfigData().restartPopupShowCountLimit) {
        popupShowCount = 0;
        popupCooldown = model.RemoteConfigData().restartPopupShowCooldown;
    }
    restartPopupHide.Raise(false);
}

void RestartPopupService::Restart() {
    ResetCooldown();
    restartPopupHide.Raise(true);
}

void RestartPopupService::ResetCooldown() {
    popupShowCount = 0;
    popupCooldown = 0;
}

}  // namespace PL
