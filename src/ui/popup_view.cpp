#include "ui/popup_view.h"

namespace PL {

UIPopupView::UIPopupView(Node& parent, UIPopup popupId) : UIView(parent), popupId(popupId) {
    UIView::Hide();
}

void UIPopupView::Show() {
    isVisible = true;
    UIView::Show();
    opacity = 0;
    shieldsWorld = false;
    fade.Kill();
    fade = FadeTo(1, animationDuration).OnComplete([this] { OnShowAnimationFinished(); });
    onShow.Raise(*this);
}

void UIPopupView::Hide() {
    isVisible = false;
    fade.Kill();
    fade = FadeTo(0, animationDuration).OnComplete([this] {
        OnHideAnimationFinished();
        SetActive(isVisible);
    });
    SetTakesInput(*this, false);
    // The second half of a double tap must not pick up a ring through a popup that can still be seen.
    shieldsWorld = true;
    onHide.Raise(*this);
}

void UIPopupView::Show(bool animated) {
    isVisible = true;
    if (animated) {
        Show();
        return;
    }
    UIView::Show();
    shieldsWorld = false;
    OnShowAnimationFinished();
    onShow.Raise(*this);
}

void UIPopupView::Hide(bool animated) {
    isVisible = false;
    if (animated) {
        Hide();
        return;
    }
    UIView::Hide();
    OnHideAnimationFinished();
    onHide.Raise(*this);
}

void UIPopupView::OnDisable() {
    fade.Kill();
}

}  // namespace PL
