/*
 * Shows a line of text over a widget that fills its parent, and reports clicks once a delay has
 * passed. Show runs one sequence: wait, let clicks count, fade the text in. Hide stops both tweens
 * and puts back the state that the next Show starts from. PlaceUnder leaves the text's place to
 * OnLateUpdate, which then follows the picture.
 */
#include "economy/view/tap_to_continue_button.h"

namespace PL {
namespace {

constexpr float scaleAnimationTime = 0.25f;
constexpr float pressedScale = 0.95f;
constexpr float textFadeDuration = 0.1f;

}  // namespace

TapToContinueButton::TapToContinueButton(Node& parent, std::string name)
    : Widget(parent, {.name = std::move(name), .anchor = Anchor::fill}),
      // Above the game's bottom buttons, which show dimmed behind it.
      textContainer(Add<Label>({.text = Localize("common.tap_to_continue"),
                                .at = {0, Theme::bannerHeight + 300},
                                .width = 900,
                                .anchor = Anchor::bottom,
                                .style = TextStyle::Light,
                                .fontSize = 54})) {
    raycastTarget = true;
    Hide();
}

void TapToContinueButton::Show(float interactableDelay) {
    SetActive(true);
    showTween.Kill();
    showTween = NewSequence()
                    .AppendInterval(interactableDelay)
                    .AppendCallback([this] { takesClicks = true; })
                    .Append(textContainer.FadeTo(showTextAlpha, textFadeDuration))
                    .SetUnscaled();
}

void TapToContinueButton::Hide() {
    // Both tweens end first, since one left running could turn clicks on again or write over the
    // values reset below.
    showTween.Kill();
    pressTween.Kill();
    takesClicks = false;
    textContainer.scale = Vec3(1);
    textContainer.opacity = 0;
    SetActive(false);
}

void TapToContinueButton::PlaceUnder(Widget& target, float distance) {
    picture = target;
    gap = distance;
    // The text is placed from the button's centre, where the picture's own place is measured from.
    textContainer.anchor = Anchor::center;
    // Places the text at once, without waiting for the next late update.
    OnLateUpdate();
}

void TapToContinueButton::OnLateUpdate() {
    const Widget* target = picture.Get();
    if (target == nullptr) {
        return;
    }
    const Rect bounds = target->Bounds();
    const Vec3 bottom = ToLocal(target->ToWorld({bounds.Center().x, bounds.min.y, 0}));
    // The text is placed by its centre, hence half its height: a bottom at -100, a gap of 150 and
    // a text 60 high give -280, with the top at -250.
    textContainer.SetAt({bottom.x, bottom.y - gap - textContainer.Size().y / 2});
}

void TapToContinueButton::OnPress(Vec2 /*point*/) {
    ScaleText(pressedScale);
}

void TapToContinueButton::OnRelease(Vec2 /*point*/, bool isClick) {
    ScaleText(1);
    if (isClick && takesClicks) {
        buttonClicked.Raise();
    }
}

std::vector<TapTarget> TapToContinueButton::TapTargets() const {
    // Empty until clicks count, although presses are answered all along.
    return takesClicks ? Widget::TapTargets() : std::vector<TapTarget>();
}

void TapToContinueButton::ScaleText(float target) {
    pressTween.Kill();
    pressTween = textContainer.ScaleTo(target, scaleAnimationTime);
}

}  // namespace PL
