/*
 * Runs the steps from a won level to the finish popup as a coroutine, behind an input blocker.
 * After the view's own delay it takes one of three ways: the plain finish, a restart the player
 * accepts during a rating quest, or the rating finish. Both finishes end in OpenFinishPopup, which
 * records the win and lifts the blocker; the restart lifts it itself.
 */
#include "screens/game/level_complete_flow.h"

#include "api/ads/ads_presenter.h"
#include "api/analytics/game_analytics.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_quest_model.h"
#include "api/rating_quest/rating_services.h"
#include "board/gameplay_settings.h"
#include "core/persistence/prefs_persistence.h"
#include "core/utils/composite_bool.h"
#include "screens/game/game_type_views.h"
#include "screens/game/game_view_presenter.h"
#include "ui/animations/view_animations.h"
#include "ui/popup_manager.h"

namespace PL {

LevelCompleteFlow::LevelCompleteFlow(Scheduler& scheduler, const Services& services)
    : services(services), scope(scheduler) {
    scope.Listen(services.levels.levelLoaded, [this] { hasStarted = false; });
}

void LevelCompleteFlow::Start(UIGameTypeViewBase& currentView) {
    // The flag is set and tested in one step, so a repeated call cannot start a second run that
    // would finish the level twice.
    if (!std::exchange(hasStarted, true)) {
        scope.Run(Complete(currentView));
    }
}

Task<> LevelCompleteFlow::Complete(UIGameTypeViewBase& currentView) {
    inputBlockerPopup = services.popups.Create(UIPopup::InputBlocker);
    co_await currentView.LevelCompleted();
    if (!services.ratingQuest.IsActive()) {
        co_await DefaultFinish();
    } else if (co_await OfferRestart()) {
        // Restart does nothing unless isInGameView is still set, which is why only the two
        // finishes clear it and this branch does not.
        services.presenter.Restart(AdPlacements::restartPopup,
                                   services.ratingQuest.RemoteConfigData().restartPopupExtraMoves);
        inputBlockerPopup->Hide();
    } else {
        co_await RatingFinish();
    }
}

Task<> LevelCompleteFlow::DefaultFinish() {
    PlayCompletionEffects();
    services.presenter.isInGameView = false;
    co_await scope.Delay(services.gameSettings.delayBeforeFinishPopup);
    OpenFinishPopup();
}

Task<> LevelCompleteFlow::RatingFinish() {
    services.presenter.isInGameView = false;
    services.rating.RequestFinishLevel();
    // The setting is in milliseconds and the delay in seconds: 1500 becomes 1.5. Dividing by
    // 1000.0 keeps the fraction even for a whole-number setting.
    co_await scope.Delay(services.ratingQuestSettings.starsAnimationDelay / 1000.0);
    PlayCompletionEffects();
    co_await scope.Delay(services.gameSettings.delayBeforeFinishPopup);
    // The stars become points with the win, or a kill between the two would book them again on the replayed win.
    const auto transaction = services.persistence.BeginTransaction();
    // The transaction opened above lasts to the end of this function, so it also spans
    // OpenFinishPopup, which opens its own inside it.
    services.rating.FinishLevel();
    OpenFinishPopup();
}

Task<bool> LevelCompleteFlow::OfferRestart() {
    // A popup that does not show counts as a refusal, and the flow goes on to the rating finish.
    if (!services.restartPopup.TryToShow()) {
        co_return false;
    }
    // The handler holds a copy of this object, and setting that copy wakes the wait below. The
    // connection is a local, so it lasts until the answer has come.
    Completion<bool> answer;
    const Connection listener =
        services.restartPopup.restartPopupHide.Connect([answer](bool restart) { answer.Set(restart); });
    co_return co_await answer;
}

void LevelCompleteFlow::PlayCompletionEffects() const {
    services.levelFinishParticle.Play();
    services.presenter.TapFeedback(Sound::LevelComplete, FeedbackType::SoftImpact);
}

void LevelCompleteFlow::OpenFinishPopup() const {
    // The reward and the step to the next level are stored together, or a crash between them would pay twice.
    const auto transaction = services.persistence.BeginTransaction();
    // The finish popup exists before the blocker goes, which leaves no moment with the board
    // uncovered. The particles move to the front after it is created, or it would cover them.
    services.popups.Create(UIPopup::Finish);
    services.levelFinishParticle.MoveToFront();
    inputBlockerPopup->Hide();
    services.levels.FinishLevel();
    services.analytics.TrackLevelFinish();
}

}  // namespace PL
