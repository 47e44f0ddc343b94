/*
 * Fades a popup in and out and raises its events. A show resets both flags, while a hide gets
 * through to `Dismiss` and `FadeOut` just once until the next show, which `isHiding` sees to.
 */
#include "ui/popup_view.h"

namespace PL {

UIPopupView::UIPopupView(Node& parent, UIPopup popupId) : UIView(parent), popupId(popupId) {
    raycastTarget = true;
    // Called by its full name, since this class's own `Hide` would start a fade and raise
    // `onHide`.
    UIView::Hide();
}

void UIPopupView::Show() {
    isVisible = true;
    isHiding = false;
    UIView::Show();
    // `UIView::Show` has just set full opacity, so the start of the fade is set after it.
    opacity = 0;
    fade.Kill();
    fade = FadeTo(1, animationDuration).OnComplete([this] { OnShowAnimationFinished(); });
    onShow.Raise(*this);
}

void UIPopupView::Hide() {
    if (!std::exchange(isHiding, true)) {
        Dismiss();
    }
}

void UIPopupView::FadeOut(bool animated) {
    isHiding = true;
    isVisible = false;
    fade.Kill();
    if (animated) {
        fade = FadeTo(0, animationDuration).OnComplete([this] {
            OnHideAnimationFinished();
            // Read when the fade ends: if `OnHideAnimationFinished` has shown the popup again, it
            // stays active.
            SetActive(isVisible);
        });
        // Deaf but still in the way: a tap must not pick up a ring or spend a booster through a popup that can be seen.
        SetInteractable(false);
    } else {
        UIView::Hide();
        OnHideAnimationFinished();
    }
    onHide.Raise(*this);
}

void UIPopupView::Show(bool animated) {
    isVisible = true;
    isHiding = false;
    if (animated) {
        Show();
        return;
    }
    UIView::Show();
    OnShowAnimationFinished();
    onShow.Raise(*this);
}

void UIPopupView::Hide(bool animated) {
    if (animated) {
        Hide();
    } else if (!std::exchange(isHiding, true)) {
        FadeOut(false);
    } else {
        fade.Complete();
    }
}

void UIPopupView::OnDisable() {
    fade.Kill();
}

}  // namespace PL
