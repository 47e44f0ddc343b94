/*
 * Switches the quest on and off and keeps the stars bar in step with it. The quest should be
 * active when the info popup has been shown and activation is ready; `UpdateState` compares that
 * with the model's flag and acts only on a difference. Each `SetLevel` on the bar adds a listener
 * that one `StopLevel` takes back, so the two have to stay balanced.
 */
#include "rating_quest/rating_service.h"

#include "api/puzzle/levels_controller.h"
#include "core/dev_log.h"
#include "puzzle/rules/level_model.h"
#include "rating_quest/hint_service.h"
#include "rating_quest/quest_services.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/stars_progress.h"

namespace PL {

RatingService::RatingService(const Services& services) : services(services) {
    listeners += services.gameTypes.gameTypeChanged.Connect([this] { OnGameTypeChanged(); });
    listeners += services.levels.levelLoaded.Connect([this] { OnLevelLoaded(); });
}

bool RatingService::TryToShowInfoPopup() {
    const auto level = services.levels.CurrentLevel();
    // A level with a move to undo has been started, and the popup does not interrupt it. Having no
    // level at all does not hold it back.
    if (services.hints.IsInfoPopupShown() || !services.activation.IsReadyToActivate() ||
        (level && level->History().CanUndo())) {
        return false;
    }
    services.hints.ShowInfoPopup();
    // Comes after the popup, since its having been shown is half of the condition tested there.
    UpdateState();
    return true;
}

void RatingService::AddCustomPointsToPlayer(int customPoints) {
    services.players.AddCustomPointsToPlayer(customPoints);
}

void RatingService::FinishLevel() {
    services.management.FinishLevel();
}

void RatingService::RequestFinishLevel() {
    services.management.RequestFinishLevel();
}

void RatingService::RestartLevel(int addProgressBarMoves) {
    if (!IsActive()) {
        return;
    }
    // Expects the level to be reloaded already: the first load left one listener, the reload made
    // it two, and `StopLevel` brings it back to one, so a move counts once.
    services.progressBar.RestartLevel(addProgressBarMoves);
    // The reload has set the level once more; this takes that second setting back.
    services.progressBar.StopLevel();
}

void RatingService::UpdateState() {
    const bool target = services.hints.IsInfoPopupShown() && services.activation.IsReadyToActivate();
    if (target == IsActive()) {
        return;
    }
    if (target) {
        Activate();
    } else {
        Deactivate();
    }
}

bool RatingService::IsActive() const {
    return services.model.IsActive().Value();
}

void RatingService::Activate() {
    DevLog::Info(LogCategory::Leaderboard, "Activate leaderboard");
    // On refusal nothing has been connected and the flag is still false, so the next `UpdateState`
    // tries again.
    if (!services.activation.TryActivate()) {
        DevLog::Info(LogCategory::Leaderboard, "Leaderboard can't be activated");
        return;
    }
    lastQuestListener = services.management.lastQuestFinished.Connect([this] { UpdateState(); });
    services.progressBar.SetLevel(services.levels.CurrentLevel().get());
    // Set last, so that observers of the flag find the bar already set for the level, if there is
    // one.
    services.model.IsActive().SetValue(true);
    DevLog::Info(LogCategory::Leaderboard, "Leaderboard activated");
}

void RatingService::Deactivate() {
    DevLog::Info(LogCategory::Leaderboard, "Deactivate leaderboard");
    services.activation.Deactivate();
    lastQuestListener = {};
    services.progressBar.StopLevel();
    services.model.IsActive().SetValue(false);
    DevLog::Info(LogCategory::Leaderboard, "Leaderboard deactivated");
}

void RatingService::OnLevelLoaded() {
    // Refreshed first, because the choice of star limits in `SetLevel` reads these values.
    services.model.RefreshRemoteData();
    if (!IsActive()) {
        // Activation sets the level itself, so the other branch serves only a quest that was
        // active before this load.
        UpdateState();
    } else {
        services.progressBar.SetLevel(services.levels.CurrentLevel().get());
    }
}

void RatingService::OnGameTypeChanged() {
    // If this activates the quest, the bar has just been set on the current level. The stop below
    // takes that back, or ends the listening of a quest that was active already.
    UpdateState();
    if (IsActive()) {
        services.progressBar.StopLevel();
    }
}

}  // namespace PL
