#pragma once

#include <optional>
#include <vector>

#include "base/scope.h"
#include "engine/platform/input.h"

namespace PL {

class Widget;

/// Turns the pointer's events into presses, drags and clicks on the widgets below one root. It follows one press at a
/// time, so two fingers never work two buttons at once. Points are pixels from the bottom left.
class PointerRouter {
public:
    PointerRouter(Widget& root, Input& input);

    /// The widget that a press there would go to, if any would react.
    Widget* ReceiverAt(Vec2 point) const;
    bool IsOverUI(Vec2 point) const;

    /// Before a press is delivered, with the widget that it goes to or null.
    Event<Widget*> pressBegan;

private:
    struct Probe;

    struct Press {
        int pointerId = 0;
        Vec2 start{0};
        Handle<Widget> receiver;
        /// Where the receiver was pressed, in its own space.
        Vec2 spot{0};
        bool dragging = false;
    };

    Widget* HitAt(Vec2 point) const;
    /// What takes a press on `hit`: itself or the nearest of its parents that takes presses, and none where that one
    /// doesn't accept input now.
    static Widget* ReceiverOf(Widget* hit);
    void Route(const PointerEvent& event);
    void Begin(const PointerEvent& event);
    void Drag(Vec2 point);
    void OfferDrag(Vec2 offset);
    void End(Vec2 point, bool lifted);
    /// Whether the pointer is still on the receiver, or on the spot of it that was pressed though the receiver moved.
    bool IsOnReceiver(const Press& held, Vec2 point) const;
    void Hover(Widget* widget);
    void TurnWheel(Vec2 turns) const;

    Widget& root;
    Input& input;
    std::optional<Press> press;
    Handle<Widget> hovered;
    /// Where this frame's presses met the interface. A click may take its own button away before the world asks.
    std::vector<Vec2> caughtPresses;
    long caughtInFrame = 0;
    Connections connections;
};

}  // namespace PL
