/*
 * Turns two signals, a popup closing and a progress bar update, into teaching hints. ShowInfoPopup
 * stores the flag that both hints test, so by the time the rules popup closes the first hint is
 * already allowed. Each handler drops its own connection and stores its own flag before raising
 * its event, so a listener that asks again finds the hint already given.
 */
#include "rating_quest/hint_service.h"

#include "api/rating_quest/rating_quest_model.h"
#include "core/persistence/prefs_persistence.h"
#include "rating_quest/rating_constants.h"
#include "ui/popup_manager.h"

namespace PL {

using namespace RatingQuestConstants;

RatingQuestHintService::RatingQuestHintService(UIPopupManager& popups, IPrefsPersistence& persistence,
                                               const ILeaderboardProgressBarModel& progressBar)
    : popups(popups), persistence(persistence), progressBar(progressBar) {
    popupHidden = popups.popupHide.Connect([this](const UIPopupView& view) {
        if (view.PopupId() == UIPopup::RatingQuestInfo && IsAbleToShowGeneralInfoHint()) {
            popupHidden = {};
            // Written through this, since the constructor's parameter of the same name is not
            // captured and would hide the member.
            this->persistence.Save(isLeaderboardGeneralInfoHintShown, true);
            onFirstRuleHint.Raise();
        }
    });
    progressUpdated = progressBar.onUpdateProgressBar.Connect([this] { OnProgressBarUpdated(); });
}

void RatingQuestHintService::ShowInfoPopup() {
    persistence.Save(isLeaderboardInfoPopupShown, true);
    popups.Create(UIPopup::RatingQuestInfo);
}

bool RatingQuestHintService::IsInfoPopupShown() const {
    return persistence.LoadBool(isLeaderboardInfoPopupShown, false);
}

bool RatingQuestHintService::IsAbleToShowGeneralInfoHint() const {
    return IsInfoPopupShown() && !persistence.LoadBool(isLeaderboardGeneralInfoHintShown, false);
}

bool RatingQuestHintService::IsAbleToShowLostStarHint() const {
    return IsInfoPopupShown() && !persistence.LoadBool(isLeaderboardLostStarHintShown, false);
}

void RatingQuestHintService::OnProgressBarUpdated() {
    const auto values = progressBar.Values();
    // An update that fails here leaves the connection in place, so a later one can still give the
    // hint.
    if (!IsAbleToShowLostStarHint() || !values || values->currentStarState == ProgressBarStarState::ThreeStars) {
        return;
    }
    progressUpdated = {};
    persistence.Save(isLeaderboardLostStarHintShown, true);
    onLostStarHint.Raise();
}

}  // namespace PL
