/*
 * Shows the guide to the daily game as a dialog with one card for each entry of a fixed table and
 * a button to close it. The constructor builds the cards, Show brings them in one by one while the
 * button is briefly disabled, and OnContinue hides the popup. The extra hard rule waits for this
 * popup to be no longer active before its entry goes on.
 */
#include "daily/game/view/daily_guide_popup.h"

#include <memory>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "daily/game/daily_companions.h"
#include "engine/canvas/label.h"
#include "ui/dialog_frame.h"

namespace PL {
namespace {

struct GuideStep {
    const char* picture;
    const char* text;
};

// Rows are placed 250 apart, at 250, 0 and -250 around a centre at 60. A fourth entry would land
// at 60 - 500 = -440, right on the continue button.
constexpr GuideStep guideSteps[] = {
    {"workshop/guide_board", "daily.guide.boards"},
    {"workshop/guide_wrench", "daily.guide.repair"},
    {"workshop/guide_coins", "daily.guide.reward"},
};

}  // namespace

// The cards are added to the button's parent, the frame's panel, so the button has to be built
// before them.
UIDailyGameGuidePopup::UIDailyGameGuidePopup(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::DailyEventGuide),
      services(services),
      continueButton(Add<UIDialogFrame>(UIDialogFrame::Props{.size = {880, 1180},
                                                             .title = Localize("daily.guide.title"),
                                                             .ribbon = RibbonColor::Orange})
                         .panel.Add<Button>({.name = "guide.close",
                                             .at = {0, -440},
                                             .size = {460, 150},
                                             .text = Localize("daily.guide.continue"),
                                             .onClick = [this] { OnContinue(); }})),
      steps(continueButton.Parent()->Add<Widget>({.at = {0, 60}})) {
    const auto texts = std::make_shared<TextSizeGroup>();
    for (int i = 0; i < std::ssize(guideSteps); ++i) {
        auto& row = steps.Add<Widget>({.at = {0, 250.0f - 250.0f * static_cast<float>(i)}, .size = {760, 220}});
        row.Add<Panel>({.size = {780, 224}, .style = PanelStyle::Card});
        row.Add<Image>({.image = guideSteps[i].picture, .at = {-262, 0}, .size = {196, 196}, .preserveAspect = true});
        // The text takes all the card beside the picture, so that a longer language still fits two lines.
        row.Add<Label>({.text = Localize(guideSteps[i].text),
                        .at = {112, 0},
                        .size = {520, 200},
                        .style = TextStyle::Heading,
                        .align = TextAlign::Left})
            .JoinGroup(texts);
    }
}

void UIDailyGameGuidePopup::Show() {
    UIPopupView::Show();
    continueButton.SetInteractable(false);
    // A repeated Show must not leave two entrances scaling the same rows.
    entrance.Kill();
    // All rows shrink to nothing at once and then grow in turn, so three of them take 0.1 + 3 *
    // 0.3 = 1 s.
    const Sequence rows = NewSequence().AppendInterval(0.1f);
    for (const auto& row : steps.Children()) {
        row->scale = Vec3(0);
        rows.Append(row->ScaleTo(1, 0.3f).SetEase(Ease::OutBack));
    }
    entrance = rows;
    // This delay runs apart from the entrance, so changing the rows' timing doesn't move the
    // moment when the button starts to respond.
    After(intractableDelay, [this] { continueButton.SetInteractable(true); }, Clock::Unscaled);
    services.analytics.TrackDailyEventTutorialShow();
}

void UIDailyGameGuidePopup::OnContinue() {
    services.sound.Play(Sound::SystemTap);
    services.feedback.CustomVibrate(FeedbackType::LightImpact);
    Hide();
    services.analytics.TrackDailyEventTutorialTap();
}

}  // namespace PL
