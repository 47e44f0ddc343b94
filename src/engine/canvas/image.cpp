/*
 * Draws a picture, stretched, sliced or partly filled, into a widget's rectangle. Draw takes the
 * override or the image's own picture, settles the area first, and then derives the border scale
 * from that area and the brush from the image's effects. The helpers above the class's methods are
 * pure functions of what they are given.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace PL {
namespace {

constexpr float shineStrength = 0.55f;

// The region is in shares of the picture with y upwards: Right at 0.25 gives x from 0.75 to 1.
// Left leaves the switch for the last return.
Rect FilledRegion(FillOrigin origin, float amount) {
    switch (origin) {
    case FillOrigin::Left:
        break;
    case FillOrigin::Right:
        return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom:
        return {{0, 0}, {1, amount}};
    case FillOrigin::Top:
        return {{0, 1 - amount}, {1, 1}};
    }
    return {{0, 0}, {amount, 1}};
}

// A 200 by 100 shape in a 100 by 100 area scales by min(0.5, 1) and becomes 100 by 50.
Rect FitInside(const Rect& area, Vec2 shape) {
    return Rect::Around(area.Center(), shape * std::min(area.Width() / shape.x, area.Height() / shape.y));
}

/// A picture that is sliced only sideways scales as a whole with its height, so that its ends stay round.
float FittingBorderScale(const Picture& picture, Vec2 size, float wanted) {
    const float across = picture.borders.left + picture.borders.right;
    const float down = picture.borders.top + picture.borders.bottom;
    // Also keeps the division below from meeting zero.
    if (across == 0) {
        return wanted;
    }
    // With side borders alone, a picture 100 high drawn 50 high gets 0.5, or less if the width
    // cannot hold both ends.
    return std::min(size.x / across, down > 0 ? std::min(wanted, size.y / down) : size.y / picture.size.y);
}

Brush BrushOf(const Image& image) {
    // Grey wins over a shine, and a shine at exactly 0 or 1 draws as a plain picture.
    if (image.material == ImageMaterial::Grey) {
        return {image.color, Shading::Grey, {1, 0}, image.additive};
    }
    if (image.shine && *image.shine > 0 && *image.shine < 1) {
        return {image.color, Shading::Shine, {*image.shine, shineStrength}, image.additive};
    }
    return {.color = image.color, .additive = image.additive};
}

}  // namespace

Image::Image(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      image(Load(props.image)),
      color(props.color),
      preserveAspect(props.preserveAspect) {}

Vec2 Image::Size() const {
    // A stretched image with zero size keeps the widget's size.
    return size == Vec2(0) && anchor.min == anchor.max ? ShownImage().size : Widget::Size();
}

void Image::Draw(Painter& painter) {
    const Picture& picture = ShownImage();
    if (const Rect bounds = Bounds(); picture && !bounds.IsEmpty()) {
        const Rect area = preserveAspect ? FitInside(bounds, picture.size) : bounds;
        painter.DrawPicture(picture, area, BrushOf(*this), FittingBorderScale(picture, area.Size(), borderScale),
                            FilledRegion(fillOrigin, Clamp01(fillAmount)));
    }
    Widget::Draw(painter);
}

}  // namespace PL
