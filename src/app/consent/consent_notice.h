#pragma once

#include <string>
#include <vector>

#include "base/scope.h"
#include "core/persistence/preferences.h"

namespace PL {

class IAdsConsent;
class IAnalyticsTracker;
class IConsentService;

/// Asks for consent to personalised ads where the law wants it, and hands the answer on.
class IConsentNotice {
public:
    virtual ~IConsentNotice() = default;

    virtual ConsentStatus Status() const = 0;
    /// Completes when the status is settled, which may take until the player has answered a form.
    virtual Task<> CheckConsentStatus() = 0;
};

/// Leaves the question and its form to the consent service. That is asked as soon as the notice is made, so its answer
/// is there by the time the start-up needs it.
class UMPConsentNotice final : public IConsentNotice {
public:
    struct Setup {
        Scheduler& scheduler;
        IConsentService& service;
        IPreferences& preferences;
        IPrefsPersistence& prefsPersistence;
        IAnalyticsTracker& analyticsTracker;
        IAdsConsent& adsController;
        std::vector<std::string> testDeviceIds;
    };

    explicit UMPConsentNotice(Setup setup);

    ConsentStatus Status() const override;
    Task<> CheckConsentStatus() override;

    /// True once the service's information is up to date, false if that failed.
    const Completion<bool> initialization;

private:
    Task<> Initialize();
    /// Whether an answer was given now.
    Task<bool> ShowIfRequired();
    void DeliverConsentStatus(ConsentStatus status);

    Setup setup;
    Scope scope;
};

/// For tools that run the game without a player.
class NoopConsentNotice final : public IConsentNotice {
public:
    ConsentStatus Status() const override { return ConsentStatus::Accepted; }
    Task<> CheckConsentStatus() override;
};

/// Sets all three flags of the ads: the game neither sells data nor knows the player's age.
void PassConsentToAds(IAdsConsent& ads, bool hasConsent);

}  // namespace PL
