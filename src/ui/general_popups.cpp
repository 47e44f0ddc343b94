/*
 * Builds the game's general popups and its splash screen. The two notices put a picture, a message
 * and buttons on a dialog frame; their constructors leave the message empty, and Configure fills
 * it in. The frames get no close name, so their close buttons stay inactive and the popup's own
 * buttons are the way out. Popups that need their own ending override Dismiss, while the failure
 * notice destroys itself from its tap handler.
 */
#include "ui/general_popups.h"

#include <utility>

#include "engine/canvas/stack_layout.h"
#include "engine/canvas/tap_guard.h"
#include "ui/controls/buttons.h"
#include "ui/controls/preloader_animation.h"
#include "ui/dialog_frame.h"

namespace PL {
namespace {

constexpr Vec2 noticeSize{860, 900};
constexpr Vec2 buttonRow{0, -304};

/// Puts a picture and room for a message on a dialog, above its buttons.
Label& AddNotice(Widget& panel, const char* picture) {
    auto& image = panel.Add<Image>({.image = picture, .at = {0, 180}});
    image.Punch(image.rotation.z, 7, 0.7f, 6).SetDelay(0.15f);
    // The label starts without text; the caller keeps its address to set the message later.
    return panel.Add<Label>({.at = {0, -96}, .size = {740, 190}});
}

// What counts is whether a text was given, not whether it is empty: nullopt hides the button,
// while "" shows it with a blank label. Showing it explicitly also brings back a button hidden by
// an earlier call.
void ConfigureButton(UITextButton& button, std::optional<std::string> text) {
    button.SetText(text.value_or(""));
    text ? button.Show() : button.Hide();
}

}  // namespace

UIConfirmationView::UIConfirmationView(Node& parent, IFeedbackService& feedback, ISoundService& sound)
    : UIPopupView(parent, UIPopup::Confirmation) {
    auto& frame = Add<UIDialogFrame>(
        {.size = noticeSize, .title = Localize("popup.confirmation.title"), .ribbon = RibbonColor::Violet});
    messageText = &AddNotice(frame.panel, "notices/question");

    auto& row = frame.panel.Add<StackLayout>({.at = buttonRow, .spacing = 36});
    // Two buttons of 350 with the 36 between them take 736 of the panel's 860. The listener copies
    // `answer`, because it runs long after this lambda's arguments are gone.
    const auto addButton = [&](const char* control, ButtonColor color, bool answer) {
        auto& added = row.Add<UITextButton>({.name = control, .size = {350, 136}, .color = color});
        added.button.Add<UISystemButtonFeedback>(added.button, feedback, sound);
        Listen(added.click, [this, answer] { Answer(answer); });
        return &added;
    };
    // Added first, so that declining comes before accepting in the row.
    declineButton = addButton("confirm.no", ButtonColor::Red, false);
    acceptButton = addButton("confirm.yes", ButtonColor::Green, true);
    TextSizeGroup::Of({&declineButton->button.label, &acceptButton->button.label});
}

void UIConfirmationView::Configure(std::function<void(bool)> answered, std::string message,
                                   std::optional<std::string> acceptText, std::optional<std::string> declineText) {
    messageText->SetText(std::move(message));
    callback = std::move(answered);
    ConfigureButton(*acceptButton, std::move(acceptText));
    ConfigureButton(*declineButton, std::move(declineText));
}

void UIConfirmationView::Dismiss() {
    FadeOut();
    // Destruction waits as long as the fade, which would otherwise be cut short.
    Destroy(animationDuration);
}

void UIConfirmationView::Answer(bool accepted) {
    // Calling an empty std::function throws, so a question without a listener just closes. The
    // callback runs before Hide, while this popup is still up.
    if (callback) {
        callback(accepted);
    }
    Hide();
}

UIAdsFailureView::UIAdsFailureView(Node& parent, IFeedbackService& feedback, ISoundService& sound)
    : UIPopupView(parent, UIPopup::RewardError) {
    auto& frame = Add<UIDialogFrame>({.size = noticeSize, .title = Localize("popup.reward_error.title")});
    messageText = &AddNotice(frame.panel, "notices/no_video");

    auto& okButton = frame.panel.Add<Button>({.name = "error.close", .at = buttonRow, .text = Localize("popup.ok")});
    okButton.Add<UISystemButtonFeedback>(okButton, feedback, sound);
    Listen(okButton.clicked, [this] {
        Hide();
        Destroy();
        // The guard goes on the parent, since this popup is already on its way out and could not
        // hold it.
        IgnoreTaps(*Parent());
    });
}

void UIAdsFailureView::Configure(std::string message) {
    messageText->SetText(std::move(message));
}

UIAdsHudView::UIAdsHudView(Node& parent) : UIPopupView(parent, UIPopup::RewardLoading) {
    Add<Backdrop>();
    Add<Image>({.image = "ui/soft/glow", .at = {0, 60}, .size = {640, 640}, .color = Theme::violet.WithAlpha(0.55f)});
    // Glow, spinner and play icon are siblings on one centre, so turning the spinner leaves the
    // icon upright.
    hudImage = &Add<Image>({.image = "ui/spinner", .at = {0, 60}, .size = {280, 280}});
    Add<Image>({.image = "ui/icon_play", .at = {0, 60}, .size = {96, 96}});
    Add<Label>({.text = Localize("popup.reward_loading"), .at = {0, -170}, .width = 900, .style = TextStyle::Light});
}

void UIAdsHudView::Show() {
    UIPopupView::Show();
    // One turn takes `rotationTime`, so 2 seconds means 180 degrees a second. Linear easing hides
    // the seam between loops. The time is read here, so a later change waits for the next Show.
    hudImage->RotateTo({0, 0, -360}, rotationTime).SetEase(Ease::Linear).SetLoops(endless);
}

void UIAdsHudView::Dismiss() {
    FadeOut();
    // The spin loops endlessly and would never finish by itself, so it is stopped before its image
    // goes.
    hudImage->KillTweens();
    Destroy();
}

// Adds no children; its whole behaviour comes from the base class and the popup kind passed to it.
UIInputBlockerView::UIInputBlockerView(Node& parent) : UIPopupView(parent, UIPopup::InputBlocker) {}

// A plain widget rather than a popup, so Show, Hide and Dismiss of the popups play no part here.
UISplashView::UISplashView(Node& parent) : Widget(parent, {.anchor = Anchor::fill}) {
    Add<Backdrop>(Theme::skyTop, Theme::skyBottom);
    Add<Image>(
        {.image = "ui/soft/glow", .at = {0, 220}, .size = {1000, 1000}, .color = Theme::lavender.WithAlpha(0.5f)});
    Add<Image>({.image = "splash/logo", .at = {0, 220}});
    // The name does not go through Localize, so it reads the same in every language.
    Add<Label>({.text = "Ringlet", .at = {0, -220}, .style = TextStyle::Title, .fontSize = 190});
    // Anchored to the bottom, so its 260 is measured from that edge and not from where the logo
    // sits.
    Add<UIPreloaderBouncingBallAnimation>({.icons = {"ui/coin", "ui/star"}, .at = {0, 260}, .anchor = Anchor::bottom});
}

}  // namespace PL
