/*
 * Turns button presses into service calls. Restart, UndoStep and AddItem do nothing unless
 * isInGameView is set, while TapFeedback works at any time. The flag is public and changed from
 * outside: LevelCompleteFlow clears it when a finish begins.
 */
#include "screens/game/game_view_presenter.h"

#include <fmt/format.h>

#include "api/ads/ads_controller.h"
#include "api/analytics/game_analytics.h"
#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_services.h"
#include "sdk/crash_reporter.h"

namespace PL {

void GameViewPresenter::Restart(const std::string& placement, int addProgressBarMoves) const {
    if (!isInGameView) {
        return;
    }
    services.analytics.TrackRestartUse();
    // An interstitial that cannot be shown is only logged; the restart goes on either way.
    RequestInterstitial(placement);
    services.analytics.TrackLevelRestart();
    services.levels.ReloadLevel();
    services.rating.RestartLevel(addProgressBarMoves);
}

void GameViewPresenter::TapFeedback(Sound sound, FeedbackType feedback) const {
    services.sound.Play(sound, true);
    services.feedback.CustomVibrate(feedback);
}

void GameViewPresenter::UndoStep() const {
    if (isInGameView) {
        // Reported before the undo is carried out, so it counts the press and not its effect.
        services.analytics.TrackHintUse(HintTypes::undo);
        services.undo.Undo();
    }
}

void GameViewPresenter::AddItem() const {
    if (isInGameView) {
        services.extraColumn.AddItem();
    }
}

void GameViewPresenter::RequestInterstitial(const std::string& placement) const {
    IAdsController& ads = services.ads;
    if (ads.IsInitialized() && ads.IsInterstitialPossibleToShow(placement)) {
        ads.ShowInterstitial(placement, {});
        return;
    }
    // The logged flag tells the two causes apart: "True" means the ads were initialised but this
    // placement was refused.
    services.crashReporter.Log(
        fmt::format("UIGameView, Restart - Interstitial not ready [adsController.IsInitialized : {}, placement {}]",
                    ads.IsInitialized() ? "True" : "False", placement));
}

}  // namespace PL
