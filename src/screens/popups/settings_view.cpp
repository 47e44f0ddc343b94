/*
 * Shows the state of the sound and vibration services as two toggles, and opens support and the
 * legal pages. The toggles are not the source of a setting: a tap changes the service, then
 * RedrawToggles reads the state back from it. The constructor adds the toggles before the links,
 * since fitting the links may widen the toggles too. Showing and dismissing slide the frame's
 * panel through UIShowPanelAnimation, which remembers where the panel rests.
 */
#include "screens/popups/settings_view.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "api/device/feedback_service.h"
#include "api/device/native_shim.h"
#include "api/device/sound_service.h"
#include "api/device/support_service.h"
#include "engine/services/device.h"
#include "ui/controls/buttons.h"
#include "ui/controls/switches.h"
#include "ui/dialog_frame.h"
#include "ui/legal_pages.h"

namespace PL {

void UIShowPanelAnimation::AnimatedShowPanel() {
    // Has to come first, as it reads the rest position from the panel before SetAt moves it. With
    // a rest at (0, 0) and the default fromPosition, the panel starts at (0, 30) and slides to (0,
    // 0).
    StopMoving();
    panel.SetActive(true);
    panel.SetAt(defaultPosition + fromPosition);
    move = panel.MoveTo(defaultPosition, duration);
}

void UIShowPanelAnimation::AnimatedHidePanel() {
    StopMoving();
    move = panel.MoveTo(defaultPosition + fromPosition, duration).OnComplete([this] {
        // The next StopMoving takes the panel's place as its rest. Left at (0, 30), the panel
        // would come to rest there the next time, after a start from (0, 60).
        panel.SetAt(defaultPosition);
        panel.SetActive(false);
    });
}

void UIShowPanelAnimation::StopMoving() {
    // Halfway through a slide the panel is not where it rests.
    if (!move.IsActive()) {
        defaultPosition = panel.At();
    }
    // Only after the check above: once killed, a half-done slide would no longer count as active,
    // and its halfway place would be taken for the rest.
    move.Kill();
}

UISettingsView::UISettingsView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::Settings), services(services) {
    auto& frame = Add<UIDialogFrame>({.size = {860, 960},
                                      .title = Localize("settings.title"),
                                      .ribbon = RibbonColor::Violet,
                                      .closeName = "settings.close",
                                      .onClose = [this] { TapClose(); }});
    AddToggles(frame.panel);
    AddLinks(frame.panel);
    const auto version =
        fmt::format("V {} ({})", services.device.application.version, services.shim.ApplicationBuildNumber());
    frame.panel.Add<Label>({.text = version, .at = {0, -396}, .width = 720, .style = TextStyle::Caption});
    showPanelAnimation = &Add<UIShowPanelAnimation>(frame.panel);
}

void UISettingsView::AddToggles(Widget& panel) {
    soundToggle = &panel.Add<UIToggleContainer>({.name = "settings.sound",
                                                 .at = {0, 270},
                                                 .icon = "ui/icon_sound",
                                                 .iconOff = "ui/icon_sound_off",
                                                 .title = Localize("settings.sound"),
                                                 .onClick = [this] { TapSound(); }});
    vibroToggle = &panel.Add<UIToggleContainer>({.name = "settings.vibration",
                                                 .at = {0, 106},
                                                 .icon = "ui/icon_vibration",
                                                 .iconOff = "ui/icon_vibration_off",
                                                 .title = Localize("settings.vibration"),
                                                 .onClick = [this] { TapVibro(); }});
}

void UISettingsView::AddLinks(Widget& panel) {
    // `control` is both the button's name and the key of its text, so changing one changes the
    // other.
    const auto add = [&](const char* control, Vec2 at, Vec2 extent, ButtonColor color, const char* icon) -> Button& {
        return panel.Add<Button>(
            {.name = control, .at = at, .size = extent, .color = color, .icon = icon, .text = Localize(control)});
    };
    Button& support = add("settings.support", {0, -74}, {720, 128}, ButtonColor::Green, "ui/icon_mail");
    Listen(support.clicked, [this] { TapSupport(); });
    Button& terms = add("settings.terms", {-186, -246}, {348, 104}, ButtonColor::Blue, "ui/icon_document");
    Button& privacy = add("settings.privacy", {186, -246}, {348, 104}, ButtonColor::Blue, "ui/icon_shield");
    TextSizeGroup::Of({&support.label, &terms.label, &privacy.label});
    WidenForLinks(panel, support, terms, privacy);
    Listen(terms.clicked, [this] { services.legalPages.OpenTerms(); });
    Listen(privacy.clicked, [this] { services.legalPages.OpenPrivacyPolicy(); });
}

void UISettingsView::WidenForLinks(Widget& panel, Button& support, Button& terms, Button& privacy) {
    // The pair of links widens, and the rows and the panel with it as far as the screen leaves room, before their
    // texts shrink, which all three buttons' texts would do together.
    constexpr float gap = 24;
    constexpr float rim = 70;
    constexpr float screenMargin = 40;
    const float room = Size().x - 2 * (screenMargin + rim);
    // At a width of 1080, room is 860 and half is at most 418. Texts that need 400 give a width of
    // 824, a panel of 964 and links at -212 and 212. Texts that need 450 are held to 418, with a
    // panel of 1000 that leaves 40 on either side.
    const float half = std::min(std::max(terms.WidthForText(), privacy.WidthForText()), (room - gap) / 2);
    const float width = 2 * half + gap;
    // Links of 348 already fit the layout as built, as 2 * 348 + 24 is the 720 of the support
    // button, so nothing is made narrower here.
    if (width <= support.size.x) {
        return;
    }
    panel.size.x = width + 2 * rim;
    for (Widget* row : std::initializer_list<Widget*>{soundToggle, vibroToggle, &support}) {
        row->size.x = width;
    }
    for (const auto& [link, side] : {std::pair(&terms, -1.0f), std::pair(&privacy, 1.0f)}) {
        link->size.x = half;
        link->SetAt({side * (half + gap) / 2, link->At().y});
    }
}

void UISettingsView::Show() {
    // The constructor leaves the toggles unset, and a setting may change between showings, so they
    // are drawn before the popup appears.
    RedrawToggles();
    UIPopupView::Show();
    showPanelAnimation->AnimatedShowPanel();
}

void UISettingsView::Dismiss() {
    FadeOut();
    showPanelAnimation->AnimatedHidePanel();
}

void UISettingsView::TapClose() {
    Hide();
    PlayTapFeedback(services.sound, services.feedback);
}

void UISettingsView::TapSound() {
    // The music below copies the sound's new state instead of flipping its own, so the two agree
    // after a tap even if they differed before it.
    services.sound.SetIsEnabled(!services.sound.IsEnabled());
    // The music has no row of its own, and a player who asks for silence means all of it.
    services.music.SetIsEnabled(services.sound.IsEnabled());
    RedrawToggles();
    PlayTapFeedback(services.sound, services.feedback);
}

void UISettingsView::TapVibro() {
    services.feedback.SetIsEnabled(!services.feedback.IsEnabled());
    RedrawToggles();
    PlayTapFeedback(services.sound, services.feedback);
}

void UISettingsView::TapSupport() const {
    services.support.OpenSupport();
    PlayTapFeedback(services.sound, services.feedback);
}

void UISettingsView::RedrawToggles() {
    soundToggle->SetOn(services.sound.IsEnabled());
    vibroToggle->SetOn(services.feedback.IsEnabled());
}

}  // namespace PL
