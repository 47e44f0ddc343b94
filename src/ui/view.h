#pragma once

#include "engine/canvas/widget.h"

namespace PL {

/// A part of a screen that appears and disappears at once.
class UIView : public Widget {
public:
    /// As large as its parent.
    explicit UIView(Node& parent) : UIView(parent, {.anchor = Anchor::fill}) {}
    UIView(Node& parent, const Props& props) : Widget(parent, props) {}

    virtual void Show();
    virtual void Hide();
};

/// A part of a screen that can also fade in and out. A fade keeps the input as it was until it ends, and the instant
/// forms leave a running fade alone.
class UIAnimationView : public Widget {
public:
    UIAnimationView(Node& parent, const Props& props) : Widget(parent, props) {}

    virtual void Show();
    virtual void Hide();
    virtual void ShowAnimated();
    virtual void HideAnimated();

    float showAnimationDuration = 0.25f;
    float hideAnimationDuration = 0.25f;

private:
    Tween mainTween;
};

/// Lets a group take the pointer, or lets the pointer pass through it.
void SetTakesInput(Widget& group, bool takesInput);

}  // namespace PL
