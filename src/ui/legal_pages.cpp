/*
 * Opens the terms and the privacy policy, each at its address from the settings or as a dialog
 * built from localized sections. The constructor reads both addresses once and rejects one that is
 * filled in but not allowed. The two public methods hand an address and a constant table to
 * `Open`, which tries the browser first and builds a `LegalPage` when that does not work out.
 */
#include "ui/legal_pages.h"

#include <array>

#include "engine/engine.h"
#include "sdk/system_dialog.h"

namespace PL {
namespace {

struct Section {
    /// The texts are those of this key with ".heading" and ".text".
    const char* key;
    const char* icon;
    Color color;
};

struct Document {
    const char* titleKey;
    // Both tables fill all four places. A place left out would hold a null `key`, from which
    // `AddSection` cannot make a string.
    std::array<Section, 4> sections;
};

constexpr Document terms{"terms_page.title",
                         {{{"terms_page.play", "ui/icon_play", Theme::green},
                           {"terms_page.coins", "ui/icon_shop", Theme::orange},
                           {"terms_page.ads", "ui/icon_ad", Theme::violet},
                           {"terms_page.warranty", "ui/icon_document", Theme::red}}}};

constexpr Document privacyPolicy{"privacy_page.title",
                                 {{{"privacy_page.progress", "ui/icon_star", Theme::orange},
                                   {"privacy_page.journal", "ui/icon_document", Theme::violet},
                                   {"privacy_page.network", "ui/icon_shield", Theme::green},
                                   {"privacy_page.erase", "ui/icon_restart", Theme::red}}}};

/// A document short enough to be read whole: a few sections, each with a badge.
class LegalPage final : public SystemDialog {
public:
    LegalPage(Node& parent, const Document& document) : SystemDialog(parent, {.titleKey = document.titleKey}) {
        for (const Section& section : document.sections) {
            AddSection(section);
        }
        content.Add<Button>({.name = "page.close", .text = Localize("page.close"), .onClick = [this] { Close(); }});
    }

private:
    void AddSection(const Section& section) {
        constexpr float badgeSize = 96;
        constexpr float gap = 28;
        // Badge, gap and texts share one row, so the texts get what the other two leave: 96 + 28 +
        // `width` is `contentWidth`.
        constexpr float width = contentWidth - badgeSize - gap;
        const std::string key = section.key;

        auto& row = content.Add<StackLayout>({.spacing = gap, .align = {0, 1}});
        // The icon is added to the circle and not to the row, so the row lays out two children,
        // the badge and the column of texts.
        row.Add<Image>({.image = "ui/circle", .size = Vec2(badgeSize), .color = section.color})
            .Add<Image>({.image = section.icon, .size = Vec2(62), .preserveAspect = true});
        auto& texts = row.Add<StackLayout>({.axis = StackAxis::Column, .spacing = 4});
        texts.Add<Label>({.text = Localize(key + ".heading"),
                          .width = width,
                          .style = TextStyle::Heading,
                          .fontSize = 48,
                          .align = TextAlign::Left});
        texts.Add<Label>({.text = Localize(key + ".text"), .width = width, .fontSize = 36, .align = TextAlign::Left});
    }
};

void Open(Engine& engine, const std::string& url, const Document& document) {
    // An empty address never reaches the browser, and a browser that does not open leads to the
    // shipped page as well, so the player gets to read something either way.
    if (url.empty() || !engine.OpenInBrowser(url)) {
        engine.canvas.Root(CanvasLayer::System).Add<LegalPage>(document);
    }
}

}  // namespace

// In the initializers and the body, `engine` is the parameter, so `engine.settings` is the
// engine's store of settings and not the member `settings`.
LegalPages::LegalPages(Engine& engine) : engine(engine), settings(engine.settings.Get<AttSettings>("legal")) {
    for (const auto& [member, url] :
         {std::pair("legal.termsUrl", settings.termsUrl), std::pair("legal.policyUrl", settings.policyUrl)}) {
        // An empty address is a valid choice, the shipped page, and is passed over before the
        // check.
        if (!url.empty() && !IsAllowedUrl(url)) {
            engine.settings.Reject(member, "expected an https address");
        }
    }
}

void LegalPages::OpenTerms() {
    Open(engine, settings.termsUrl, terms);
}

void LegalPages::OpenPrivacyPolicy() {
    Open(engine, settings.policyUrl, privacyPolicy);
}

}  // namespace PL
