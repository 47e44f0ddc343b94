/*
 * Draws a red close button and turns a tap on it into a yes or no question. A yes starts
 * LeaveLevel, which gives the level up, leaves the mode and then waits for an interstitial. A no
 * is only reported, and the level goes on.
 */
#include "screens/game/special_mode_back_button.h"

#include "api/ads/ads_controller.h"
#include "api/ads/ads_presenter.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "puzzle/services/special_mode_service.h"
#include "ui/controls/buttons.h"
#include "ui/general_popups.h"
#include "ui/popup_manager.h"

namespace PL {

UISpecialModeBackButton::UISpecialModeBackButton(Node& parent, const Props& place, const Services& services)
    : UIView(parent, place), services(services) {
    auto& button = Add<UIIconButton>({.name = "special.back", .color = ButtonColor::Red, .icon = "ui/icon_close"});
    button.Add<UISystemButtonFeedback>(button, services.feedback, services.sound);
    Listen(button.clicked, [this] { AskForConfirmation(); });
}

void UISpecialModeBackButton::AskForConfirmation() {
    const auto answered = [this](bool accepted) {
        if (accepted) {
            Run(LeaveLevel());
        } else {
            TrackSpecialLevelExitDecline(services.tracker, services.specialLevels.CurrentLevelIndex());
        }
    };
    auto& question = *services.popups.Create<UIConfirmationView>(UIPopup::Confirmation, false);
    // The answer captures this and comes at a later moment, so it is wrapped in IfAlive.
    question.Configure(IfAlive(answered), Localize("special_level.skip_confirmation_message"),
                       Localize("popup.confirmation.yes"), Localize("popup.confirmation.no"));
    question.Show();
    TrackSpecialLevelExitShow(services.tracker, services.specialLevels.CurrentLevelIndex());
}

Task<> UISpecialModeBackButton::LeaveLevel() {
    // Reported before SkipLevel and Exit, so that the index is still that of the level the player
    // was asked about.
    TrackSpecialLevelExitConfirm(services.tracker, services.specialLevels.CurrentLevelIndex());
    services.specialMode.SkipLevel();
    services.specialMode.Exit();
    // The ad comes last, when the mode has already been left.
    co_await ShowInterstitialAsync(services.ads, AdPlacements::levelExit);
}

}  // namespace PL
