/*
 * Shows the terms popup until the player agrees, then stores the acceptance so that later starts
 * skip it; the tracking step only refreshes the device information.
 */
#include "app/consent/att_presenter.h"

#include "app/consent/view/ui_privacy_view.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"

namespace PL {

Task<> AttPresenter::ProcessTermsOfUsePopup() {
    if (setup.preferences.TermsAccepted()) {
        co_return;
    }
    const Completion<> allowed = setup.popupParent.Add<UIPrivacyView>(setup.legalPages).allowed;
    TrackTermsPopupShow(setup.analyticsTracker);
    co_await allowed;
    DevLog::Info(LogCategory::Analytics, "Att Terms accepted");
    // Stored only after the wait, so a run that ends with the popup open asks again.
    setup.preferences.SetTermsAccepted(true);
    TrackTermsPopupAccept(setup.analyticsTracker);
}

Task<> AttPresenter::ProcessTrackingAuthorization() {
    setup.updateDeviceInfo();
    co_return;
}

}  // namespace PL
