#pragma once

#include "api/app/gdpr_presenter.h"

namespace PL {

class IAdsConsent;
class IAnalyticsTracker;
class IPreferences;
class UIPopupManager;

/// The one that the game uses, as the start-up has settled consent already.
class NoopGdprPresenter final : public IGdprPresenter {
public:
    Task<> Process() override { co_return; }
};

/// Asks in a popup of the game's own unless an answer is stored. To use it, bind `UIGdprView` to `UIPopup::Gdpr`.
class GdprPresenter final : public IGdprPresenter {
public:
    GdprPresenter(IPreferences& preferences, UIPopupManager& popupManager, IAdsConsent& adsController,
                  IAnalyticsTracker& analyticsTracker)
        : preferences(preferences),
          popupManager(popupManager),
          adsController(adsController),
          analyticsTracker(analyticsTracker) {}

    Task<> Process() override;

private:
    void SetConsentStatus(bool consent);

    IPreferences& preferences;
    UIPopupManager& popupManager;
    IAdsConsent& adsController;
    IAnalyticsTracker& analyticsTracker;
};

}  // namespace PL
