/*
 * Puts the consent question in a popup when no answer is stored, then stores the answer, reports
 * it to analytics and passes it to the ads.
 */
#include "app/consent/gdpr_presenter.h"

#include "app/consent/consent_notice.h"
#include "app/consent/view/ui_gdpr_view.h"
#include "core/analytics/tracking_catalogue.h"
#include "ui/popup_manager.h"

namespace PL {

Task<> GdprPresenter::Process() {
    if (preferences.ConsentStatus() != ConsentStatus::NotDetermined) {
        co_return;
    }
    // Copied out of the view, which arranges its own destruction just before it answers.
    const Completion<bool> answer = dynamic_cast<UIGdprView&>(popupManager.Create(UIPopup::Gdpr)).answer;
    TrackGdprPopupShow(analyticsTracker);
    SetConsentStatus(co_await answer);
}

void GdprPresenter::SetConsentStatus(bool consent) {
    preferences.SetConsentStatus(consent ? ConsentStatus::Accepted : ConsentStatus::OptedOut);
    consent ? TrackGdprPopupAccept(analyticsTracker) : TrackGdprPopupDecline(analyticsTracker);
    PassConsentToAds(adsController, consent);
}

}  // namespace PL
