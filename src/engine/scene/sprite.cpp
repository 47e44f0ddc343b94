/*
 * Sets up a sprite's picture and draws it around its pivot, within its mask if it has one.
 */
#include "engine/scene/sprite.h"

#include "engine/scene/scene.h"

namespace PL {

Sprite::Sprite(Node& parent, Props props)
    : Node(parent, {std::move(props.name), props.at, props.scale, props.order, props.active}),
      size(props.size),
      color(props.color),
      region(props.region),
      additive(props.additive),
      isShadow(props.isShadow) {
    rotation.z = props.angle;
    SetImage(props.image);
}

void Sprite::SetImage(const PictureRef& picture) {
    image = picture.Resolve(GetScene().assets);
}

Rect Sprite::Bounds() const {
    // With a pivot of (0.5, 0) and a size of (2, 4), the corners are (-1, 0) and (1, 4).
    return {-image.pivot * Size(), (1.0f - image.pivot) * Size()};
}

void Sprite::Draw(Painter& painter) {
    // Comes before the early return, so that the mask also holds for the children of a sprite that
    // isn't drawn. The area is in the mask's space, hence the borrowed transform.
    if (mask) {
        const Transform own = std::exchange(painter.state.transform, mask->WorldTransform());
        painter.ClipTo(mask->area);
        painter.state.transform = own;
    }
    if (!visible || dissolve >= 1 || (isShadow && !GetScene().display.shadows)) {
        return;
    }
    const Brush brush = {color, dissolve > 0 ? Shading::Dissolve : Shading::Plain, {dissolve, 0}, additive};
    painter.DrawPicture(image, Bounds(), brush, size ? 1 / image.pixelsPerUnit : 0, region);
}

}  // namespace PL
