/*
 * Fills the welcome dialog from top to bottom, sends the two links in its text to the legal pages,
 * and completes `allowed` once the button is pressed.
 */
#include "app/consent/view/ui_privacy_view.h"

#include "ui/legal_pages.h"

namespace PL {
namespace {

/// Wider than the other dialogs' texts, so that the links read at their size in two lines in every language.
constexpr float termsWidth = 880;

}  // namespace

UIPrivacyView::UIPrivacyView(Node& parent, ILegalPages& legalPages)
    : SystemDialog(parent, {.titleKey = "terms.title",
                            .ribbon = RibbonColor::Red,
                            .isOpaque = true,
                            .width = termsWidth + 2 * sideMargin}) {
    content.Add<Image>({.image = "welcome/friends"});
    content.Add<Label>(
        {.text = Localize("terms.pitch"), .width = contentWidth, .style = TextStyle::Heading, .fontSize = 56});
    auto& description =
        content.Add<Label>({.name = "terms", .text = Localize("terms.description"), .width = termsWidth});
    content.Add<Button>(
        {.name = "terms.agree", .size = {560, 160}, .text = Localize("terms.agree"), .onClick = [this] { Allow(); }});

    // Links are told apart by their id, and an id other than these two does nothing. The handler
    // keeps a reference to legalPages, which must outlive the dialog.
    Listen(description.linkClicked, [&legalPages](const std::string& link) {
        if (link == "terms") {
            legalPages.OpenTerms();
        } else if (link == "privacy") {
            legalPages.OpenPrivacyPolicy();
        }
    });
}

void UIPrivacyView::Allow() {
    // Closing comes first, so whoever waits on `allowed` goes on with the dialog already told to
    // close.
    Close();
    allowed.Set();
}

}  // namespace PL
