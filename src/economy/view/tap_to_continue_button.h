#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"

namespace PL {

/// Makes its whole parent one button, with a line of text that reads clearly over the dimmed game: near the bottom, or
/// under the picture that it belongs to. It takes no taps for a moment after it shows, so that a hasty player still
/// sees what it stands for. Hidden at first.
class TapToContinueButton final : public Widget {
public:
    TapToContinueButton(Node& parent, std::string name);

    /// The delay is in real seconds.
    void Show(float interactableDelay);
    void Hide();
    /// Keeps the text's top `gap` under the bottom of the picture's rectangle from now on, so that it stays with the
    /// picture in every shape of screen. Should the picture go, the text stays where it was last.
    void PlaceUnder(Widget& picture, float gap = defaultGap);

    static constexpr float defaultGap = 150;
    Event<> buttonClicked;
    float showTextAlpha = 0.85f;
    Label& textContainer;

private:
    bool TakesPresses() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnRelease(Vec2 point, bool isClick) override;
    std::vector<TapTarget> TapTargets() const override;

    void ScaleText(float target);
    void OnLateUpdate() override;

    /// Not `SetInteractable`, since the text answers a press even while a click counts for nothing.
    bool takesClicks = false;
    Handle<Widget> picture;
    float gap = defaultGap;
    Tween pressTween;
    Tween showTween;
};

}  // namespace PL
