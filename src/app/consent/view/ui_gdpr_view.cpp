/*
 * Builds the consent popup as two panels in one frame, a short one and a full one, and shows one
 * of them at a time. The panels only raise events; the popup listens to them, so both agreeing and
 * declining end in OnCloseScreen. Agreeing takes a short pause with input off first, while
 * declining closes at once.
 */
#include "app/consent/view/ui_gdpr_view.h"

#include "core/dev_log.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"
#include "ui/dialog_frame.h"
#include "ui/legal_pages.h"

namespace PL {
namespace {

constexpr Vec2 panelSize{920, 1000};
constexpr float textWidth = 780;
constexpr float buttonRow = -360;
constexpr float agreeDelaySeconds = 0.5f;

}  // namespace

UIGdprMiniView::UIGdprMiniView(Node& parent) : UIView(parent) {
    // The link is made apart and filled into the translated description, so each translation sets
    // where it stands.
    const auto link = fmt::format("<link=read_more><u>{}</u></link>", Localize("gdpr.read_more"));
    Add<Image>({.image = "welcome/shield", .at = {0, 190}});
    auto& description = Add<Label>({.name = "gdpr",
                                    .text = GetScene().strings.Format("gdpr.description", link),
                                    .at = {0, -130},
                                    .size = {textWidth, 240}});
    Listen(description.linkClicked, [this] { onReadMoreEvent.Raise(); });
    Add<Button>({.name = "gdpr.agree", .at = {0, buttonRow}, .text = Localize("consent.accept"), .onClick = [this] {
                     onAgreeEvent.Raise();
                 }});
}

UIGdprFullView::UIGdprFullView(Node& parent) : UIView(parent) {
    // The handler keeps a reference to the event, so it must be a member of this view, not a
    // local.
    const auto addButton = [this](const char* control, const char* textKey, float x, Event<>& event) -> Label& {
        return Add<Button>({.name = control,
                            .at = {x, buttonRow},
                            .size = {380, 140},
                            .color = ButtonColor::Blue,
                            .text = Localize(textKey),
                            .onClick = [&event] { event.Raise(); }})
            .label;
    };
    Add<Label>({.text = Localize("gdpr.full"), .at = {0, 150}, .size = {textWidth, 440}});
    // As wide as the row of answers: their centres lie 416 apart and each is 380 wide, which makes
    // 796, or textWidth + 16.
    auto& privacy = Add<Button>({.name = "gdpr.privacy",
                                 .at = {0, -170},
                                 .size = {textWidth + 16, 120},
                                 .color = ButtonColor::Violet,
                                 .icon = "ui/icon_shield",
                                 .text = Localize("gdpr.privacy"),
                                 .onClick = [this] { onPrivacyPolicyEvent.Raise(); }});
    // A braced list is evaluated left to right, so decline is added before accept.
    TextSizeGroup::Of({&privacy.label, &addButton("gdpr.decline", "consent.decline", -208, onCancelEvent),
                       &addButton("gdpr.accept", "consent.accept", 208, onAgreeEvent)});
}

UIGdprView::UIGdprView(Node& parent, ILegalPages& legalPages)
    : UIPopupView(parent, UIPopup::Gdpr),
      panel(Add<UIDialogFrame>({.size = panelSize, .title = Localize("gdpr.title"), .ribbon = RibbonColor::Violet})
                .panel),
      miniView(panel.Add<UIGdprMiniView>()),
      fullView(panel.Add<UIGdprFullView>()) {
    Listen(miniView.onAgreeEvent, [this] { OnAgree(); });
    Listen(miniView.onReadMoreEvent, [this] { OnReadMore(); });
    Listen(fullView.onAgreeEvent, [this] { OnAgree(); });
    Listen(fullView.onCancelEvent, [this] { OnCloseScreen(false); });
    Listen(fullView.onPrivacyPolicyEvent, [&legalPages] { legalPages.OpenPrivacyPolicy(); });
}

// Starts from the short form each time, even if the full one was open before.
void UIGdprView::Show() {
    UIPopupView::Show();
    miniView.Show();
    fullView.Hide();
}

void UIGdprView::OnAgree() {
    // Input goes off before the wait, or a second tap in that half second could give another
    // answer.
    SetInteractable(false);
    After(agreeDelaySeconds, [this] { OnCloseScreen(true); });
}

void UIGdprView::OnReadMore() {
    miniView.Hide();
    fullView.Show();
}

void UIGdprView::OnCloseScreen(bool consent) {
    DevLog::Info("OnCloseScreen {}", consent ? "True" : "False");
    // Hiding and the delayed destruction are set up before the answer, so code that resumes on it
    // finds the popup already leaving.
    UIPopupView::Hide();
    Destroy(animationDuration);
    answer.Set(consent);
}

}  // namespace PL
