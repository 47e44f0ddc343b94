#include "ui/popup_view.h"

namespace PL {

UIPopupView::UIPopupView(Node& parent, UIPopup popupId) : UIView(parent), popupId(popupId) {
    raycastTarget = true;
    UIView::Hide();
}

void UIPopupView::Show() {
    isVisible = true;
    UIView::Show();
    opacity = 0;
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
    // Deaf but still in the way: a tap must not pick up a ring or spend a booster through a popup that can be seen.
    SetInteractable(false);
    onHide.Raise(*this);
}

void UIPopupView::Show(bool animated) {
    isVisible = true;
    if (animated) {
        Show();
        return;
    }
    UIView::Show();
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
