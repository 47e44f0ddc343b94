#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/theme.h"

namespace PL {

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A button with depth: its face sinks under a press, and it turns grey while it is not interactable. It shows an
/// icon, a text and a second icon in a row, any of which may be missing. What else should sink with it goes on `face`.
class Button : public Widget {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        /// Of the face. Without one, the theme's for a text or for an icon alone.
        Vec2 size{0};
        Anchors anchor;
        Vec2 pivot{0.5f};
        ButtonColor color = ButtonColor::Green;
        PictureRef icon;
        std::string text;
        PictureRef trailingIcon;
        std::function<void()> onClick;
    };

    Button(Node& parent, const Props& props);

    void SetText(std::string text);
    void SetIcon(const PictureRef& picture);
    ButtonColor GetColor() const { return color; }
    void SetColor(ButtonColor value);
    ButtonState State() const { return state; }
    void Arrange() override;
    /// How wide the face must be for its text to fit at the size that its height gives, icons and margins included:
    /// what a layout widens the button to before its text shrinks.
    float WidthForText() const;

    /// Caps the size that the face's height gives the text, so that a group of buttons can share one.
    float largestFontSize = std::numeric_limits<float>::max();

    Event<> clicked;
    Event<> pointerDown;
    /// Ends every `pointerDown`, and comes before the click if there is one.
    Event<> pointerUp;

    Image& shadow;
    /// The side that shows below the face.
    Image& edge;
    Image& face;
    /// Holds the icons and the text.
    Widget& content;
    Image& icon;
    Label& label;
    Image& trailingIcon;

protected:
    /// Gives the button the look of a state. An override sets its own images and then calls this one.
    virtual void DoStateTransition(ButtonState next, bool instant);

    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnInteractableChanged() override { RefreshState(true); }
    bool IsHit(Vec2 point) const override;
    bool TakesPresses() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, bool inside) override;
    void OnRelease(Vec2 point, bool isClick) override;
    void OnHover(bool inside) override;

private:
    void RefreshState(bool instant);
    void Paint();
    void ArrangeContent(Vec2 room);
    /// 1 is pressed all the way, and below 0 the face is lifted.
    void SetSink(float value);
    float Depth() const;

    ButtonColor color;
    ButtonState state = ButtonState::Normal;
    Vec2 arrangedFor{0};
    float arrangedTextWidth = 0;
    float sink = 0;
    bool held = false;
    bool hovered = false;
    Tween motion;
};

}  // namespace PL
