#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/scope.h"

namespace PL {

class PreferenceStore;
class Widget;

/// The settings member "consent".
struct ConsentSettings {
    void MapJson(JsonFields& f) {
        f("required", required);
        f("testDeviceIds", testDeviceIds);
        f("in_game_popup", inGamePopup);
    }

    /// Whether the player is where the law asks for consent.
    bool required = false;
    /// Installations that are asked wherever they are.
    std::vector<std::string> testDeviceIds;
    /// Whether the game asks in a popup of its own, before the first banner, a player who has given no answer yet.
    bool inGamePopup = false;
};

enum class ConsentRequirement { Unknown, NotRequired, Required, Obtained };

enum class DebugGeography { Disabled, EuropeanEconomicArea };

struct ConsentRequestParameters {
    /// Where the devices of `testDeviceIds` count as being.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

/// Finds out whether the player must be asked about personalised ads, asks, and remembers the answer.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// Forgets the answer.
    virtual void Reset() = 0;
    virtual Task<std::optional<FormError>> Update(ConsentRequestParameters parameters) = 0;
    /// Completes when the form has been answered, or soon if none is needed.
    virtual Task<std::optional<FormError>> LoadAndShowConsentFormIfRequired() = 0;

    virtual ConsentRequirement Status() const = 0;
    /// False while an answer is due, and after a refusal.
    virtual bool CanRequestAds() const = 0;
};

/// Takes the region's rule from the settings, shows its own form and keeps the answer in the preference store.
class LocalConsentService final : public IConsentService {
public:
    struct Setup {
        Widget& formParent;
        PreferenceStore& store;
        bool isRequired = false;
        std::string deviceId;
        std::function<void()> openPrivacyPolicy;
    };

    explicit LocalConsentService(Setup setup);

    void Reset() override;
    Task<std::optional<FormError>> Update(ConsentRequestParameters parameters) override;
    Task<std::optional<FormError>> LoadAndShowConsentFormIfRequired() override;

    ConsentRequirement Status() const override;
    bool CanRequestAds() const override;

private:
    std::optional<bool> Answer() const;

    Setup setup;
    /// Empty until the first update.
    std::optional<bool> mustAsk;
    Scope scope;
};

}  // namespace PL
