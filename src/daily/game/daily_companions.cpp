/*
 * Surrounds the daily game service with the parts that react to it. Level loads refresh the state
 * of the daily button, and the hints use that state to count main levels and decide when to point
 * at it. A refused entry brings up a popup, and leaving the daily game is reported to analytics.
 * The parts hold references to the services and listen through connections, so those services must
 * outlive them.
 */
#include "daily/game/daily_companions.h"

#include <fmt/format.h>

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/dev_log.h"
#include "daily/game/daily_cooldown.h"
#include "remote/keys.h"
#include "ui/popup_manager.h"

namespace PL {

EnterDailyGameButtonActivator::EnterDailyGameButtonActivator(const IRemoteConfigValues& remote,
                                                             const ILevelsController& levels)
    : remote(remote), levels(levels), levelLoaded(levels.levelLoaded.Connect([this] {
          // Read again at every level load, and stored before the event, so that listeners who ask
          // back see the new value. `this->` is needed because the constructor's parameter of the
          // same name hides the member and is not captured.
          startLevel = this->remote[Keys::startShowingDailyButtonLevel];
          onCheckButtonActivation.Raise();
      })) {}

bool EnterDailyGameButtonActivator::IsDailyButtonActive() const {
    // Zero counts as active, so before the first load only the game type decides.
    return levels.Type() == GameType::Default && startLevel >= 0;
}

bool EnterDailyGameButtonActivator::IsInteractableButton() const {
    // With a start level of 5, position 4 shows a button that can't be pressed yet, and position 5
    // opens it.
    return IsDailyButtonActive() && levels.CurrentLevelIndex().position >= startLevel;
}

DailyGamePopupProvider::DailyGamePopupProvider(Scheduler& scheduler, IDailyGameService& daily, UIPopupManager& popups)
    : popups(popups), notReady(daily.notReady.Connect([this] { scope.Run(ShowNotReady()); })), scope(scheduler) {}

Task<> DailyGamePopupProvider::ShowNotReady() {
    UIPopupView& view = popups.Create(UIPopup::DailyNotReady, false);
    // Preparation is optional: a popup without this interface is shown at once, while one that has
    // it stays unshown until its work is done.
    if (auto* prepared = dynamic_cast<IPreparedPopupView*>(&view)) {
        co_await prepared->PrepareView();
    }
    view.Show();
}

DailyGameHintsService::DailyGameHintsService(const ILevelsController& levels,
                                             const IEnterDailyGameButtonActivator& activator, IDailyGameService& daily)
    : levels(levels), activator(activator), daily(daily) {
    fingerListeners += levels.levelLoaded.Connect([this] { OnLevelLoaded(); });
    fingerListeners += levels.levelCompleted.Connect([this] { OnLevelCompleted(); });
    // Once the player has found the daily game, it needs no pointing at.
    fingerListeners += daily.startDailyGame.Connect([this] { fingerListeners.Clear(); });
    // Kept apart from `fingerListeners`, which the first daily start clears: the extra hard guide
    // may come in a later run and must still be heard.
    tutorialShowed = daily.tutorialShowed.Connect([this](DailyGameType type) {
        if (type == DailyGameType::ExtraHard) {
            // Disconnecting first makes this a one-time signal.
            tutorialShowed.Disconnect();
            hideGuidePopup.Raise();
        }
    });
}

bool DailyGameHintsService::IsExtraHardGuidePopupWasShowed() const {
    return daily.IsTutorialShowed(DailyGameType::ExtraHard);
}

void DailyGameHintsService::OnLevelCompleted() {
    if (activator.IsInteractableButton() && !daily.IsTodayCompleted()) {
        // Runs 0, 1, 2, 3 and back to 0. The third counted level brings it to 3, so the next main
        // level loads with the finger; completing that one resets it and the finger goes. Levels
        // finished while the button can't be pressed or the day's run is done leave the count as
        // it is.
        fingerCounter = fingerCounter == levelsAmountToShowFingerHint ? 0 : fingerCounter + 1;
    }
}

void DailyGameHintsService::OnLevelLoaded() {
    if (levels.Type() == GameType::Default) {
        onMainButtonFingerHintActive.Raise(fingerCounter == levelsAmountToShowFingerHint);
        return;
    }
    // Loading a level of another game type starts the count afresh.
    fingerCounter = 0;
    onMainButtonFingerHintActive.Raise(false);
}

DailyGameAnalyticsTracker::DailyGameAnalyticsTracker(const Services& services)
    : services(services), exited(services.daily.exitDailyGame.Connect([this] { TrackDailyEventExit(); })) {}

void DailyGameAnalyticsTracker::TrackDailyEventOpen() const {
    // `PL::` is needed here and in the methods below: the bare name would find the member, which
    // hides the free function.
    PL::TrackDailyEventOpen(services.tracker, MainPosition());
}

void DailyGameAnalyticsTracker::TrackDailyEventExit() const {
    PL::TrackDailyEventExit(services.tracker, DailyPosition());
}

void DailyGameAnalyticsTracker::TrackDailyEventTutorialShow() const {
    PL::TrackDailyEventTutorialShow(services.tracker, MainPosition());
}

void DailyGameAnalyticsTracker::TrackDailyEventTutorialTap() const {
    PL::TrackDailyEventTutorialTap(services.tracker, MainPosition());
}

void DailyGameAnalyticsTracker::TrackDailyEventCompleteShow() const {
    PL::TrackDailyEventCompleteShow(services.tracker, CompletedPosition(), Pack());
}

void DailyGameAnalyticsTracker::TrackDailyEventCompleteContinue() const {
    PL::TrackDailyEventCompleteContinue(services.tracker, CompletedPosition(), Pack());
}

void DailyGameAnalyticsTracker::TrackDailyEventCompletePlay(bool isFinishScreen) const {
    // The result screen reports the level just completed, while the garage reports the position in
    // the daily game that is currently set.
    if (isFinishScreen) {
        PL::TrackDailyEventCompletePlay(services.tracker, CompletedPosition(), "result_screen");
    } else {
        PL::TrackDailyEventCompletePlay(services.tracker, DailyPosition(), "garage");
    }
}

std::string DailyGameAnalyticsTracker::MainPosition() const {
    return fmt::format("{}", services.mainLevels.CurrentLevelIndex().position);
}

std::string DailyGameAnalyticsTracker::CompletedPosition() const {
    const auto& completed = services.gameContext.completedLevelIndex;
    // Gives "0" when no level has been completed yet.
    return fmt::format("{}", completed ? completed->position : 0);
}

std::string DailyGameAnalyticsTracker::DailyPosition() const {
    // DailyGameService throws std::invalid_argument here if the type in the settings has no rule.
    return fmt::format("{}", services.daily.GetPosition(services.appSettings.dailyGameType));
}

std::string DailyGameAnalyticsTracker::Pack() const {
    return fmt::format("{}", static_cast<int>(services.daily.LastLaunchType()));
}

void DailyGameDebug::SetCompletedYesterday() {
    // Puts both stored dates on yesterday and ends the cooldown now, so the next entry counts as a
    // new day and an extra run is available again.
    cooldown.SetCompletedYesterday();
}

void DailyGameDebug::SetMinimalMovesCount() {
    // The service menu's signal carries a count, but a run is left with 5 moves whatever it says.
    moves.Setup(moves.MaxMoves(), 5);
}

}  // namespace PL
