/*
 * Offers a special level at certain positions of the main progression. Creating the popup only
 * makes the offer; the handler for shown popups then stores the position and reopens the level's
 * completed flag. That flag and position feed the next check, so an offer repeats at its position
 * until the level is settled.
 */
#include "puzzle/services/special_mode_popup_provider.h"

#include "core/persistence/preferences.h"
#include "puzzle/levels/remote_levels.h"
#include "puzzle/services/special_mode_service.h"
#include "remote/keys.h"
#include "ui/popup_manager.h"

namespace PL {

SpecialModePopupProvider::SpecialModePopupProvider(const ILevelsController& levels, UIPopupManager& popups,
                                                   ISpecialModeService& specialMode, const IRemoteConfigValues& remote,
                                                   IPreferences& preferences)
    : levels(levels),
      popups(popups),
      specialMode(specialMode),
      remote(remote),
      preferences(preferences),
      popupShown(popups.popupShow.Connect([this](const UIPopupView& view) { OnPopupShow(view); })) {}

bool SpecialModePopupProvider::TryToShowPopup() {
    if (!IsDue(levels.Position())) {
        return false;
    }
    popups.Create(UIPopup::EnterSpecialLevel);
    return true;
}

bool SpecialModePopupProvider::IsDue(int position) const {
    const SpecialModeConfig config = remote.GetValue(Keys::specialModeConfig).value_or(SpecialModeConfig{});
    if (!config.popupShowingEnabled || !specialMode.IsReadyToPlay() || position < config.popupFirstShow) {
        return false;
    }
    // An offer that was left unanswered is made again, for instance after a restart.
    if (position == preferences.SpecialEnterPopupLastShowedLevel() || position == config.popupFirstShow) {
        // Here the completed flag decides and the frequency plays no part, so an offer already
        // played, skipped or left isn't repeated.
        return !specialMode.IsCurrentLevelCompleted();
    }
    // With a first show at 10 and a frequency of 5, offers fall on 10, 15 and 20. A frequency of 0
    // leaves only the cases above and must be ruled out before the modulo. The subtraction is done
    // in 64 bits so that it can't overflow.
    const int64_t distance = int64_t{position} - config.popupFirstShow;
    return config.popupFrequency != 0 && distance % config.popupFrequency == 0;
}

void SpecialModePopupProvider::OnPopupShow(const UIPopupView& view) {
    if (view.PopupId() == UIPopup::EnterSpecialLevel) {
        preferences.SetSpecialEnterPopupLastShowedLevel(levels.Position());
        specialMode.MarkCurrentLevelAsNotCompleted();
    } else if (view.PopupId() == UIPopup::Finish) {
        specialMode.MarkCurrentLevelAsCompleted();
    }
}

}  // namespace PL
