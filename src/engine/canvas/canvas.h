#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/pointer_router.h"
#include "engine/canvas/widget.h"

namespace PL {

class Camera;

/// The sheets of the canvas, from the back.
enum class CanvasLayer {
    Screens,
    Popups,
    Banner,
    /// The splash, and what the start-up asks over it.
    Startup,
    /// What takes the whole screen away from the game, such as an ad.
    System,
    /// The testers' tools, over everything else.
    Debug,
};

/// The root of the interface. It covers the screen, scaled so that the reference width fits across it, but never to
/// fewer units either way than the design has: a taller screen has more units upwards, and one wider than the design
/// as many more across as its height allows. Screen points are pixels from the bottom left.
class Canvas final : public Widget {
public:
    explicit Canvas(Node& parent);

    /// A widget as large as the screen.
    Widget& Root(CanvasLayer sheet) const { return *roots.at(static_cast<size_t>(sheet)); }

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    /// Pixels to a design unit.
    float ScaleFactor() const { return scale.x; }
    /// How much larger than its units a box that stands alone in the middle, such as a dialog, is best drawn. A frame
    /// too low for the design has more units across than the reference: the box takes the share of the width that it
    /// has in the reference, as far as the height leaves it room.
    float GrowthFor(Vec2 box) const;
    /// How much taller than the design's shape the canvas is, and never below 1: a screen that stands alone spreads
    /// its rows apart by as much, to stand on a tall phone as it does on a phone of the design's shape.
    float Stretch() const;

    /// Whether a press there is the interface's and not the world's.
    bool IsPointerOverUI(Vec2 point) const { return router.IsOverUI(point); }
    /// Where a point of a node shows, whether the node is on the overlay or in the world.
    Vec2 ScreenPointOf(const Node& node, Vec3 local = Vec3(0)) const;

    /// The named controls and links that can be seen and that a tap would reach now, each with a screen point for it.
    std::vector<TapTarget> ReachableControls(std::optional<std::string_view> only = {});
    std::optional<Vec2> ReachablePoint(std::string_view control);
    /// The first widget of that name, whether or not it shows.
    Widget* Find(std::string_view widgetName);
    /// Without their tags, in the order they are drawn.
    std::vector<std::string> VisibleTexts();
    /// The visible texts that do not fit their box or that leave the screen.
    std::vector<std::string> OverflowingTexts();

    /// Raised for each panel, ribbon and button before it is first drawn, so that a season can dress it up.
    Event<Widget&> themedWidgetStarted;
    PointerRouter router;
    /// Until it is set, the scene's main camera serves.
    Handle<Camera> worldCamera;

private:
    void Fit();

    Vec2 referenceResolution;
    std::array<Widget*, static_cast<size_t>(CanvasLayer::Debug) + 1> roots{};
};

}  // namespace PL
