#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace PL {

/// A window for sprites: those that name it as their mask show only inside its area.
class SpriteMask : public Node {
public:
    SpriteMask(Node& parent, const Rect& area) : Node(parent), area(area) {}

    Rect area;
};

/// A picture in the world, with its pivot on the node's origin.
class Sprite : public Node {
public:
    struct Props {
        std::string name;
        PictureRef image;
        Vec3 at{0};
        std::optional<Vec2> size;
        Vec3 scale{1};
        /// Degrees anticlockwise.
        float angle = 0;
        Color color;
        int order = 0;
        Rect region = wholeRegion;
        bool additive = false;
        bool isShadow = false;
        bool active = true;
    };

    explicit Sprite(Node& parent) : Sprite(parent, Props{}) {}
    Sprite(Node& parent, Props props);

    void SetImage(const PictureRef& picture);
    Vec2 Size() const { return size.value_or(image.WorldSize()); }
    /// In the node's own space.
    Rect Bounds() const;

    Picture image;
    /// Stretches the picture, all but its slice borders. Without it the picture has its own size.
    std::optional<Vec2> size;
    Color color;
    /// The part to draw, in fractions from the bottom left. Two sprites with the halves of one ring
    /// can be sorted on either side of a stick.
    Rect region;
    /// 0 is whole, 1 is gone.
    float dissolve = 0;
    /// Adds light instead of covering.
    bool additive;
    /// Left out when the display draws no shadows.
    bool isShadow;
    /// Unlike `SetActive`, leaves the children alone.
    bool visible = true;
    /// Holds for the sprite's descendants too.
    Handle<SpriteMask> mask;

protected:
    void Draw(Painter& painter) override;
};

}  // namespace PL
