#pragma once

#include "app/consent/att_presenter.h"
#include "app/consent/consent_notice.h"
#include "sdk/consent_service.h"
#include "ui/legal_pages.h"

namespace PL {

/// The terms and the consent to personalised ads, for the whole run.
struct ConsentInstaller {
    struct Setup {
        Engine& engine;
        IPrefsPersistence& persistence;
        IPreferences& preferences;
        IAnalyticsTracker& analyticsTracker;
        IAdsConsent& ads;
        std::function<void()> updateDeviceInfo;
    };

    /// Throws SettingsError.
    explicit ConsentInstaller(const Setup& setup);

    const ConsentSettings settings;
    LegalPages legalPages;
    AttPresenter attPresenter;
    LocalConsentService service;
    UMPConsentNotice notice;
};

}  // namespace PL
