#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace PL {

/// The part of its parent that a widget hangs on, in fractions from the bottom left. Along an axis where the two
/// differ the widget stretches with its parent.
struct Anchors {
    bool operator==(const Anchors&) const = default;

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

namespace Anchor {

inline constexpr Anchors center;
inline constexpr Anchors top{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchors bottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchors left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchors right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchors topLeft{{0, 1}, {0, 1}};
inline constexpr Anchors topRight{{1, 1}, {1, 1}};
inline constexpr Anchors bottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchors bottomRight{{1, 0}, {1, 0}};
inline constexpr Anchors fill{{0, 0}, {1, 1}};
inline constexpr Anchors alongTop{{0, 1}, {1, 1}};
inline constexpr Anchors alongBottom{{0, 0}, {1, 0}};

}  // namespace Anchor

/// A place where a named control can be tapped.
struct TapTarget {
    std::string name;
    Vec2 point{0};
};

/// A rectangle of the interface, in design units with y up. `position` is the offset of its pivot from its anchor.
/// Every widget is also a group: its `opacity`, `IsInteractable` and `blocksRaycasts` hold for all below it. Under a
/// node of the world a widget is drawn like a sprite, and takes no input.
class Widget : public Node {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{0};
        Anchors anchor;
        Vec2 pivot{0.5f};
    };

    explicit Widget(Node& parent) : Widget(parent, Props{}) {}
    Widget(Node& parent, Props props);

    /// The place out of any widget's properties.
    static Props PlaceOf(const auto& props) { return {props.name, props.at, props.size, props.anchor, props.pivot}; }

    /// `size`, plus what the anchors span, plus the window's margins if it bleeds.
    virtual Vec2 Size() const;
    /// How much wider and taller the window is than the game's frame, in the units of the canvas.
    Vec2 WindowMargins() const;
    /// In the widget's own space, whose origin is its pivot.
    Rect Bounds() const;
    /// The upright box around it, in pixels from the bottom left.
    Rect ScreenBounds() const;
    Transform LocalTransform() const override;
    Widget* AsWidget() final { return this; }
    const Widget* AsWidget() const final { return this; }
    /// Brings what the widget lays out up to date now, ahead of the frame's end.
    virtual void Arrange() {}

    Vec2 At() const { return position; }
    void SetAt(Vec2 at) { position = {at, 0}; }
    using Node::MoveTo;
    Tween MoveTo(Vec2 target, float seconds) { return MoveTo(Vec3(target, 0), seconds); }

    /// A widget that is not interactable still covers what lies beneath it, but nothing in it reacts.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled and interactable, and so are all its ancestors.
    bool AcceptsInput() const;

    /// The text of a key in the selected language.
    std::string Localize(std::string_view key) const;
    Picture Load(const PictureRef& picture) const;

    Vec2 size;
    Anchors anchor;
    /// In fractions of the widget, from its bottom left.
    Vec2 pivot;
    /// Whether the pointer stops at this widget's own rectangle.
    bool raycastTarget = false;
    /// When false the pointer passes through the widget and all below it.
    bool blocksRaycasts = true;
    /// Nothing below it shows or is hit outside its rectangle.
    bool clipsChildren = false;
    /// Of a widget that clips: what it shows fades out over this many units towards its bottom and top edges.
    float clipFade = 0;

protected:
    friend class Canvas;
    friend class PointerRouter;

    void Draw(Painter& painter) override;
    virtual void OnInteractableChanged() {}
    /// Tells the canvas of a widget that carries the theme's look.
    void AnnounceThemed();

    // Points are in the widget's own space. A press goes to the nearest widget that takes presses, from the one it
    // hit upwards, and stays with it until it ends.
    virtual bool IsHit(Vec2 point) const { return raycastTarget && Bounds().Contains(point); }
    virtual bool TakesPresses() const { return false; }
    /// Whether to take over a press on a descendant that has moved by `offset`.
    virtual bool StealsDrag(Vec2 /*offset*/) const { return false; }
    virtual void OnPress(Vec2 /*point*/) {}
    /// `inside` tells whether the pointer is still on the widget; for one that has taken the drag it is always true.
    virtual void OnDrag(Vec2 /*point*/, bool /*inside*/) {}
    /// Ends every press. It is a click if the pointer was lifted on the widget while that still accepted input.
    virtual void OnRelease(Vec2 /*point*/, bool /*isClick*/) {}
    virtual void OnHover(bool /*inside*/) {}
    /// True if the widget used the wheel.
    virtual bool OnWheel(Vec2 /*turns*/) { return false; }
    /// The best place first; a name may come more than once.
    virtual std::vector<TapTarget> TapTargets() const;

private:
    Rect ParentBounds() const;

    bool interactable = true;
};

/// The upright box around a rectangle once it is transformed.
Rect BoxAround(const Rect& rect, const Transform& transform);

}  // namespace PL
