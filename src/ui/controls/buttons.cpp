/*
 * Adds a disabled look, a corner badge, view-like showing and tap feedback to the plain button.
 * UIIconButton swaps pictures as the state changes and UIIconBadgeButton builds on it, while
 * UITextButton wraps a Button in a view. Feedback is either wired to a button's clicks or played
 * by a direct call.
 */
#include "ui/controls/buttons.h"

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"

namespace PL {
namespace {

/// The button itself, at the middle of the view that is placed in its stead.
Button::Props Centred(Button::Props props) {
    // The wrapping view already takes its placement from the same props, so keeping it here would
    // shift the button twice.
    props.at = Vec2(0);
    props.anchor = Anchor::center;
    props.pivot = Vec2(0.5f);
    return props;
}

}  // namespace

void UIIconButton::DoStateTransition(ButtonState next, bool instant) {
    const bool disabled = next == ButtonState::Disabled;
    // The pictures and the alpha are set before the base transition, so that it runs with the new
    // values. An empty Picture drops the override once the button is enabled again.
    face.overrideImage = disabled ? disabledSprite : Picture();
    shadow.overrideImage = disabled ? disabledShadowSprite : Picture();
    icon.color.a = disabled ? 0.5f : 1;
    Button::DoStateTransition(next, instant);
}

UIIconBadgeButton::UIIconBadgeButton(Node& parent, const Props& props, UIBadge& (*addBadge)(Widget&))
    : UIIconButton(parent, props), badge(addBadge(face)) {
    HideBadge();
}

void UIIconBadgeButton::SetBadge(int value) {
    // Zero doesn't hide the badge: a plain UIBadge then shows its play icon.
    badge.SetValue(value);
    ShowBadge();
}

UITextButton::UITextButton(Node& parent, const Props& props)
    : UIView(parent, {.at = props.at, .anchor = props.anchor, .pivot = props.pivot}),
      button(Add<Button>(Centred(props))),
      click(button.clicked) {
    size = button.size;
}

UISystemButtonFeedback::UISystemButtonFeedback(Node& parent, const Button& button, IFeedbackService& feedback,
                                               ISoundService& sound)
    : Node(parent) {
    Listen(button.clicked, [&feedback, &sound] {
        feedback.CustomVibrate(FeedbackType::LightImpact);
        sound.Play(Sound::SystemTap, true);
    });
}

void PlayTapFeedback(ISoundService& sound, IFeedbackService& feedback) {
    sound.Play(Sound::SystemTap, true);
    feedback.CustomVibrate(FeedbackType::LightImpact);
}

}  // namespace PL
