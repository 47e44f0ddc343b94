/*
 * Builds its pages once, in the constructor, and shows one at a time by switching the others off.
 * A tap on a star lights the row, passes on the rating and locks the input; after a delay the
 * rating picks the page that follows. ShowPage is the one place here that unlocks the input, so a
 * path that locks it has to end there. Show clears the stars, the page and the text that an
 * earlier showing left behind.
 */
#include "screens/popups/rate_view.h"

#include <fmt/format.h>

#include "api/device/rate_us_service.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "engine/canvas/text_input.h"
#include "screens/popups/poster.h"
#include "ui/controls/switches.h"

namespace PL {
namespace {

constexpr int starCount = 5;
// The lowest rating that counts as happy: 4 and 5 lead to the native popup, 1 to 3 to the feedback
// page.
constexpr int leastHappyRating = 4;

}  // namespace

// The Add functions run inside the initializer list and write to starButtons and
// feedbackInputField, so the header has to declare those two before the page references. Declared
// after them, the pointer would be reset to null and the vector would be used before it is
// constructed.
UIRateView::UIRateView(Node& parent, IRateUsService& rateUs, IAnalyticsTracker& tracker,
                       const ILevelsController& levels)
    : UIPopupView(parent, UIPopup::RateUs),
      rateUs(rateUs),
      tracker(tracker),
      levels(levels),
      rateUsView(AddRatePage()),
      feedbackView(AddFeedbackPage()),
      thanksView(AddThanksPage()) {}

Widget& UIRateView::AddRatePage() {
    const auto close = [this] {
        TrackRateUsPopupClose(tracker, levels.CurrentLevelIndex());
        Hide();
    };
    auto& page = Add<UIPoster>({.title = Localize("rate_us.title"),
                                .picture = "rate_us/ask",
                                .message = Localize("rate_us.message"),
                                .closeName = "rate.close",
                                .onClose = close});
    for (int index = 0; index < starCount; ++index) {
        // Names count from 1, the handler's index from 0. Whole-number division puts the middle
        // star at 0: 148 * (index - 2) gives -296, -148, 0, 148 and 296, with 4 units between
        // buttons 144 wide.
        auto& star = page.actions.Add<Button>({.name = fmt::format("rate.star.{}", index + 1),
                                               .at = {148 * (index - starCount / 2), 0},
                                               .size = Vec2(144),
                                               .color = ButtonColor::None,
                                               .onClick = [this, index] { OnStarButtonClick(index); }});
        starButtons.push_back(&star.Add<UISpriteOverrider>(Image::Props{.image = "ui/star_empty"}, "ui/star"));
    }
    return page;
}

Widget& UIRateView::AddFeedbackPage() {
    const auto close = [this] {
        TrackFeedbackPopupClose(tracker, levels.CurrentLevelIndex());
        Hide();
    };
    auto& page = Add<UIDialogFrame>({.size = {860, 1080},
                                     .title = Localize("feedback.title"),
                                     .ribbon = RibbonColor::Violet,
                                     .closeName = "feedback.close",
                                     .onClose = close});
    page.panel.Add<Image>({.image = "rate_us/note", .at = {-250, 300}});
    page.panel.Add<Label>(
        {.text = Localize("feedback.message"), .at = {120, 300}, .size = {480, 220}, .align = TextAlign::Left});
    feedbackInputField = &page.panel.Add<TextInput>({.name = "feedback.text",
                                                     .at = {0, -56},
                                                     .size = {720, 420},
                                                     .placeholder = Localize("feedback.placeholder"),
                                                     .multiline = true});
    page.panel.Add<Button>(
        {.name = "feedback.send", .at = {0, -392}, .text = Localize("feedback.send"), .onClick = [this] {
             SendFeedback();
         }});
    return page;
}

Widget& UIRateView::AddThanksPage() {
    auto& page = Add<UIPoster>({.title = Localize("rate_us.thanks.title"),
                                .ribbon = RibbonColor::Red,
                                .picture = "rate_us/thanks",
                                .message = Localize("rate_us.thanks.message")});
    page.actions.Add<Button>({.name = "thanks.close", .text = Localize("popup.ok"), .onClick = [this] { Hide(); }});
    return page;
}

void UIRateView::Show() {
    UIPopupView::Show();
    LightStars(0);
    ShowPage(rateUsView);
    feedbackInputField->SetText("");
    TrackRateUsPopupShow(tracker, levels.CurrentLevelIndex());
}

void UIRateView::OnStarButtonClick(int index) {
    const int rating = index + 1;
    LightStars(rating);
    rateUs.SetUserRating(rating);
    // Keeps a second tap from queuing another ProcessRating while the delay runs.
    SetInteractable(false);
    DelayedCall(delayToSwitchView, [this, rating] { ProcessRating(rating); });
}

// Lights the first `count` stars and turns the rest off, so 0 clears the row. With 3, the stars at
// 0, 1 and 2 punch with delays of 0, 0.05 and 0.1, as a wave from the first one.
void UIRateView::LightStars(int count) {
    for (int index = 0; UISpriteOverrider * star : starButtons) {
        star->SetIsOn(index < count);
        if (star->IsOn()) {
            star->Punch(star->scale, Vec3(0.3f), 0.3f, 4).SetDelay(0.05f * static_cast<float>(index));
        }
        ++index;
    }
}

void UIRateView::ProcessRating(int rating) {
    TrackRateUsPopupRating(tracker, levels.CurrentLevelIndex(), rating);
    if (rating >= leastHappyRating) {
        // The input is still locked from the tap, and stays so until this callback brings up the
        // thanks page.
        rateUs.ShowNativePopup(IfAlive([this] { ShowPage(thanksView); }));
    } else {
        ShowPage(feedbackView);
        TrackFeedbackPopupShow(tracker, levels.CurrentLevelIndex());
    }
}

void UIRateView::SendFeedback() {
    SetInteractable(false);
    DelayedCall(delayToSwitchView, [this] { ShowPage(thanksView); });
    TrackFeedbackPopupSend(tracker, levels.CurrentLevelIndex());
}

// Compares addresses, so `page` has to be one of the three; for another widget they would all be
// switched off.
void UIRateView::ShowPage(const Widget& page) {
    for (Widget* each : {&rateUsView, &feedbackView, &thanksView}) {
        each->SetActive(each == &page);
    }
    SetInteractable(true);
}

}  // namespace PL
