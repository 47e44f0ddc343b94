#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"

namespace PL {

/// Makes its whole parent one button, with a line of text near the bottom that reads clearly over the dimmed game. It
/// takes no taps for a moment after it shows, so that a hasty player still sees what it stands for. Hidden at first.
class TapToContinueButton final : public Widget {
public:
    TapToContinueButton(Node& parent, std::string name);

    /// The delay is in real seconds.
    void Show(float interactableDelay);
    void Hide();

    Event<> buttonClicked;
    float showTextAlpha = 0.85f;
    Label& textContainer;

private:
    bool TakesPresses() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnRelease(Vec2 point, bool isClick) override;
    std::vector<TapTarget> TapTargets() const override;

    void ScaleText(float target);

    /// Not `SetInteractable`, since the text answers a press even while a click counts for nothing.
    bool takesClicks = false;
    Tween pressTween;
    Tween showTween;
};

}  // namespace PL
