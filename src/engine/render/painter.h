#pragma once

#include <array>

#include "base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/transform.h"

namespace PL {

/// How something is coloured in.
struct Brush {
    Color color;
    Shading shading = Shading::Plain;
    /// See `Shading`. For the shine of a picture, x is how far the band has swept across it, 0 to 1.
    Vec2 effect{0};
    bool additive = false;
};

/// The whole of a picture, in fractions from its bottom left.
inline constexpr Rect wholeRegion = {{0, 0}, {1, 1}};

/// What a node draws with: takes shapes in the node's own space and adds them to the draw list,
/// projected, faded and clipped.
class Painter {
public:
    struct Corner {
        Vec3 position{0};
        Vec2 uv{0};
        /// Multiplied by the brush's.
        Color color;
        /// Added to the brush's.
        Vec2 effect{0};
    };

    /// What a node inherits from its parent. Whatever its `Draw` changes here holds for its
    /// descendants too, and is undone after them.
    struct State {
        Transform transform;
        float opacity = 1;
        int order = 0;
        /// In pixels.
        Rect clip;
        /// In pixels from the bottom: what is drawn fades out over `band` towards `bottom` and `top`. No band, no
        /// fade.
        struct {
            float bottom = 0;
            float top = 0;
            float band = 0;
        } fade;
    };

    Painter(DrawList& list, const Projection& projection, Vec2 targetSize);

    /// Fills `area`. The picture's borders, if it has any, keep `borderScale` units to a design
    /// pixel (0 stretches them with the rest). Only `region` of the area is drawn, in its place.
    void DrawPicture(const Picture& picture, const Rect& area, const Brush& brush = {}, float borderScale = 1,
                     const Rect& region = wholeRegion);
    /// `uv` is in fractions of the texture, from its top left.
    void DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, const Brush& brush = {});
    /// The corners go round the quad, either way.
    void DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Brush& brush = {});
    void FillRect(const Rect& area, Color color);

    /// Narrows the clip to the upright box around `area`.
    void ClipTo(const Rect& area);
    /// Fades what is drawn out towards the bottom and top of `area`, over `band` of the present node's units.
    void FadeTowards(const Rect& area, float band);
    /// The size of one pixel in the present node's units.
    float PixelSize() const;

    State state;
    /// In pixels: where a node that bleeds may draw. At first, the whole target.
    Rect bleed;
    /// Whether lines get soft edges.
    bool antiAliasing = true;
    bool sortsByDepth = false;

private:
    Vec3 ToScreen(Vec3 local) const { return projection.ToScreen(state.transform.Point(local)); }

    DrawList& list;
    Projection projection;
};

}  // namespace PL
