/*
 * Obtains the player's consent to personalised ads, stores the answer and passes it on to the ads.
 * Construction starts the service update, and `CheckConsentStatus` waits for its result before it
 * decides about the form. A form that ends without error leads to a fresh status being delivered;
 * otherwise a migration may pass on the stored one.
 */
#include "app/consent/consent_notice.h"

#include <utility>

#include "api/ads/ads_consent.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/dev_log.h"
#include "core/persistence/migration.h"
#include "sdk/consent_service.h"

namespace PL {
namespace {

constexpr LogCategory consentCategory{"Consent"};

/// Makes the service forget an answer that was given to an earlier form.
class SfbxConsentMigration final : public MigrationBase {
public:
    SfbxConsentMigration(IPrefsPersistence& persistence, IConsentService& service)
        : MigrationBase(persistence, "sfbx_consent_migration"), service(service) {}

private:
    void Migration() override { service.Reset(); }

    IConsentService& service;
};

/// Tells the ads once of the stored status, for players who are shown no form.
class ApplovinConsentMigration final : public MigrationBase {
public:
    ApplovinConsentMigration(IPrefsPersistence& persistence, const IPreferences& preferences, IAdsConsent& ads)
        : MigrationBase(persistence, "applovin_admob_ump_consent_migration"), preferences(preferences), ads(ads) {}

private:
    // Any stored status other than `Accepted` reaches the ads as no consent.
    void Migration() override { PassConsentToAds(ads, preferences.ConsentStatus() == ConsentStatus::Accepted); }

    const IPreferences& preferences;
    IAdsConsent& ads;
};

/// Awaits a call to the service. The service's own answer of a failure is logged; a throw is a fault of ours, and the
/// game's to count and report. Either way the start goes on as if the call had failed.
Task<bool> Succeeds(ErrorSink* errors, std::function<Task<std::optional<FormError>>()> call) {
    try {
        // `call` runs inside the try, so a throw before its task exists is caught too. As a
        // by-value parameter it lives in the coroutine frame until the wait is over.
        const auto error = co_await call();
        if (error) {
            DevLog::Error(consentCategory, "Code: {}, Message: {}", error->code, error->message);
        }
        co_return !error;
    } catch (const std::exception&) {
        errors->Report(std::current_exception());
        co_return false;
    }
}

}  // namespace

void PassConsentToAds(IAdsConsent& ads, bool hasConsent) {
    ads.SetHasUserConsent(hasConsent);
    ads.SetDoNotSell(false);
    ads.SetIsAgeRestrictedUser(false);
}

// `this->setup` is the member; the bare name would mean the moved-from parameter.
UMPConsentNotice::UMPConsentNotice(Setup setup) : setup(std::move(setup)), scope(this->setup.scheduler) {
    scope.Run(Initialize());
}

ConsentStatus UMPConsentNotice::Status() const {
    return setup.service.CanRequestAds() ? ConsentStatus::Accepted : ConsentStatus::OptedOut;
}

Task<> UMPConsentNotice::Initialize() {
    const bool isUpdated = co_await Succeeds(&setup.scheduler, [this] {
        // The old answer must be dropped before `Update`, so that the status read later is not
        // based on it.
        SfbxConsentMigration(setup.prefsPersistence, setup.service).Run();
        DevLog::Info(consentCategory, "Initializing UMP AppConsent");
        return setup.service.Update({DebugGeography::EuropeanEconomicArea, setup.testDeviceIds, false});
    });
    if (isUpdated) {
        DevLog::Info(consentCategory, "UMP AppConsent initialized");
    } else {
        DevLog::Error(consentCategory, "Failed to initialize UMP AppConsent");
    }
    // Set after a failure too, or `CheckConsentStatus` would wait forever.
    initialization.Set(isUpdated);
}

Task<> UMPConsentNotice::CheckConsentStatus() {
    if (!co_await initialization) {
        co_return;
    }
    if (co_await ShowIfRequired()) {
        // The status is read here and captured by value; this task does not wait for the delivery.
        scope.After(0, [this, status = Status()] { DeliverConsentStatus(status); }, Clock::Real);
    } else {
        // Reached when no form was needed and also when the form failed.
        ApplovinConsentMigration(setup.prefsPersistence, setup.preferences, setup.adsController).Run();
    }
}

Task<bool> UMPConsentNotice::ShowIfRequired() {
    const ConsentRequirement status = setup.service.Status();
    if (status == ConsentRequirement::NotRequired || status == ConsentRequirement::Obtained) {
        co_return false;
    }
    DevLog::Info("Status before loading: {}", EnumName(status));
    DevLog::Info(consentCategory, "Load and show consent form if required");
    TrackGdprPopupShow(setup.analyticsTracker);
    // True means only that the call ended without an error. Whether the player agreed comes from
    // `Status`: if ads can't be requested, it gives `OptedOut`, and the delivery stores that,
    // passes false to the ads and tracks a decline.
    const bool isGiven =
        co_await Succeeds(&setup.scheduler, [this] { return setup.service.LoadAndShowConsentFormIfRequired(); });
    if (isGiven) {
        DevLog::Info(consentCategory, "Consent given");
    }
    co_return isGiven;
}

void UMPConsentNotice::DeliverConsentStatus(ConsentStatus status) {
    const bool isAccepted = status == ConsentStatus::Accepted;
    setup.preferences.SetConsentStatus(status);
    PassConsentToAds(setup.adsController, isAccepted);
    isAccepted ? TrackGdprPopupAccept(setup.analyticsTracker) : TrackGdprPopupDecline(setup.analyticsTracker);
}

Task<> NoopConsentNotice::CheckConsentStatus() {
    DevLog::Info(consentCategory, "Cant show consent notice in edit mode");
    co_return;
}

}  // namespace PL
