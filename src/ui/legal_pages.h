#pragma once

#include <string>

#include "base/json.h"

namespace PL {

class Engine;

/// The settings member "legal": the web addresses of the two documents. Without one, the shipped page is shown.
struct AttSettings {
    void MapJson(JsonFields& f) {
        f("policyUrl", policyUrl);
        f("termsUrl", termsUrl);
    }

    std::string policyUrl;
    std::string termsUrl;
};

/// Opens the terms of use and the privacy policy over whatever is on screen, which stays as it is.
class ILegalPages {
public:
    virtual ~ILegalPages() = default;

    virtual void OpenTerms() = 0;
    virtual void OpenPrivacyPolicy() = 0;
};

/// Shows a document as a page of the game, or in the system's browser where the settings give it an address.
class LegalPages final : public ILegalPages {
public:
    /// Throws SettingsError.
    explicit LegalPages(Engine& engine);

    void OpenTerms() override;
    void OpenPrivacyPolicy() override;

private:
    Engine& engine;
    AttSettings settings;
};

}  // namespace PL
