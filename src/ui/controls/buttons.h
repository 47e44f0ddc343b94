#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "ui/controls/badges.h"
#include "ui/view.h"

namespace PL {

class IFeedbackService;
class ISoundService;

/// A button whose icon pales while it is disabled.
class UIIconButton : public Button {
public:
    UIIconButton(Node& parent, const Props& props) : Button(parent, props) {}

    /// When set, they replace the theme's face and shadow while the button is disabled.
    Picture disabledSprite;
    Picture disabledShadowSprite;

protected:
    void DoStateTransition(ButtonState next, bool instant) override;
};

/// An icon button with a badge on its top right corner, hidden at first.
class UIIconBadgeButton : public UIIconButton {
public:
    UIIconBadgeButton(Node& parent, const Props& props) : UIIconBadgeButton(parent, props, AddBadge<UIBadge>) {}

    /// Also shows the badge.
    void SetBadge(int value);
    void ShowBadge() { badge.SetActive(true); }
    void HideBadge() { badge.SetActive(false); }
    bool HasBadge() const { return badge.IsActive(); }

    UIBadge& badge;

protected:
    UIIconBadgeButton(Node& parent, const Props& props, UIBadge& (*addBadge)(Widget&));

    template <class T>
    static UIBadge& AddBadge(Widget& onto) {
        return onto.Add<T>({.at = {-12, -10}, .anchor = Anchor::topRight});
    }
};

/// A button with a text that can be shown and hidden like a view.
class UITextButton final : public UIView {
public:
    using Props = Button::Props;

    UITextButton(Node& parent, const Props& props);

    void SetText(std::string text) { button.SetText(std::move(text)); }

    Button& button;
    const Event<>& click;
};

/// Gives each click of a button the light haptic and the tap sound.
class UISystemButtonFeedback final : public Node {
public:
    UISystemButtonFeedback(Node& parent, const Button& button, IFeedbackService& feedback, ISoundService& sound);
};

/// The same, for a handler that decides for itself whether and when a tap is answered.
void PlayTapFeedback(ISoundService& sound, IFeedbackService& feedback);

}  // namespace PL
