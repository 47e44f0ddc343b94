/*
 * Shows and hides widgets by setting activity, opacity and input together, at once or at the end
 * of a fade.
 */
#include "ui/view.h"

namespace PL {
namespace {

void ShowGroup(Widget& group) {
    group.SetActive(true);
    group.opacity = 1;
    SetTakesInput(group, true);
}

void HideGroup(Widget& group) {
    group.opacity = 0;
    SetTakesInput(group, false);
    group.SetActive(false);
}

}  // namespace

void UIView::Show() {
    ShowGroup(*this);
}

void UIView::Hide() {
    HideGroup(*this);
}

void UIAnimationView::Show() {
    ShowGroup(*this);
}

void UIAnimationView::Hide() {
    HideGroup(*this);
}

void UIAnimationView::ShowAnimated() {
    SetActive(true);
    // A fade-out still running would otherwise end in `Hide` and switch off the group that is
    // being shown. Input comes back with the `Show` at the end.
    mainTween.Kill();
    mainTween = FadeTo(1, showAnimationDuration).OnComplete([this] { Show(); });
}

void UIAnimationView::HideAnimated() {
    mainTween.Kill();
    mainTween = FadeTo(0, hideAnimationDuration).OnComplete([this] { Hide(); });
}

void SetTakesInput(Widget& group, bool takesInput) {
    group.SetInteractable(takesInput);
    group.blocksRaycasts = takesInput;
}

}  // namespace PL
