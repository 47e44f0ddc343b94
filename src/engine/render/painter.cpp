/*
 * Turns pictures, rectangles and free quads given in a node's space into premultiplied screen
 * quads for a `DrawList`. The public shapes all end in the `DrawQuad` that takes four corners,
 * which projects them, cuts them by the clip, applies the fade and adds the pieces. `DrawPicture`
 * first slices its area into a grid and sends one quad for each visible cell. What applies to a
 * quad is the `state` at the moment of the call, so `ClipTo` and `FadeTowards` affect only what is
 * drawn after them.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PL {
namespace {

/// A corner on its way to the draw list: in pixels, with its final colour.
struct ScreenCorner {
    Vec2 position;
    Vec2 uv;
    Vec2 effect;
    // Not yet premultiplied: the fade may still lower its alpha, and `Pack` multiplies it in last.
    Color color;
};

/// A quad gains at most one corner from each side of the clip, and one from each line of a fade.
struct Polygon {
    // Four corners, four sides of the clip and two fade lines: 4 + 4 + 2 = 10.
    std::array<ScreenCorner, 10> corners;
    size_t count = 0;

    void Add(const ScreenCorner& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

/// The part of `polygon` where `distance` is not negative.
Polygon Cut(const Polygon& polygon, auto distance) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const ScreenCorner& a = polygon.corners[i];
        const ScreenCorner& b = polygon.corners[(i + 1) % polygon.count];
        const float from = distance(a.position);
        const float to = distance(b.position);
        if (from >= 0) {
            kept.Add(a);
        }
        // Strictly opposite signs only: a corner exactly on the line was kept above, and must not
        // come a second time as a crossing. With distances 3 and -1, t is 3 / 4, so the new corner
        // lies three quarters of the way to `b`.
        if (from * to < 0) {
            const float t = from / (from - to);
            kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.effect, b.effect, t),
                      Lerp(a.color, b.color, t)});
        }
    }
    return kept;
}

// Clipping here, and not with the GPU's scissor, lets clipped and unclipped quads share a batch.
Polygon Clip(Polygon polygon, const Rect& clip) {
    polygon = Cut(polygon, [&](Vec2 p) { return p.x - clip.min.x; });
    polygon = Cut(polygon, [&](Vec2 p) { return clip.max.x - p.x; });
    polygon = Cut(polygon, [&](Vec2 p) { return p.y - clip.min.y; });
    return Cut(polygon, [&](Vec2 p) { return clip.max.y - p.y; });
}

/// The parts of `polygon` below `y` and above it.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, float y) {
    return {Cut(polygon, [y](Vec2 p) { return y - p.y; }), Cut(polygon, [y](Vec2 p) { return p.y - y; })};
}

// The renderer adds the source to the target times one minus the source's alpha, so an additive
// corner stores 0 for alpha but still has its colour scaled by the real one. Alpha is capped
// before it multiplies, and bytes round to the nearest: 0.5 gives 128.
Vertex Pack(const ScreenCorner& corner, bool additive) {
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const Color& color = corner.color;
    const float alpha = std::min(color.a, 1.0f);
    return {corner.position,
            corner.uv,
            corner.effect,
            {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)}};
}

/// One axis of a sliced picture: where its three stretches begin and end, as fractions of the area
/// that it fills and of the picture itself.
struct Slices {
    /// The part of one stretch that lies within `from` and `to`.
    struct Piece {
        float from, to, sourceFrom, sourceTo;
    };

    Slices(float low, float high, float pictureLength, float areaLength, float borderScale) {
        // The defaults then stand: the outer stretches are empty and the middle one covers
        // everything.
        if (low + high == 0 || borderScale == 0) {
            return;
        }
        // Borders that don't fit shrink together.
        const float fraction = std::min(borderScale / std::abs(areaLength), 1 / (low + high));
        // Borders of 20 and 20 at scale 1 on an area 200 long give 0, 0.1, 0.9, 1. On an area 20
        // long the fraction is held to 1 / 40, which gives 0, 0.5, 0.5, 1 and leaves the middle
        // empty.
        area = {0, low * fraction, 1 - high * fraction, 1};
        source = {0, low / pictureLength, 1 - high / pictureLength, 1};
    }

    /// Fills the middle stretch with whole copies, each as near to `copyLength` as may be.
    void RepeatMiddle(float copyLength, float areaLength) {
        // A middle of 160 units with copies of 60 gets round(2.67) = 3 copies. There is at least
        // one, since `Edge` divides by the count.
        copies =
            static_cast<size_t>(std::max(1.0f, std::round((area[2] - area[1]) * std::abs(areaLength) / copyLength)));
    }

    size_t Count() const { return copies + 2; }

    float Edge(size_t index) const {
        if (index == 0 || index == Count()) {
            return index == 0 ? 0 : 1;
        }
        return std::lerp(area[1], area[2], static_cast<float>(index - 1) / static_cast<float>(copies));
    }

    std::optional<Piece> Within(size_t index, float from, float to) const {
        const float begin = Edge(index);
        const float end = Edge(index + 1);
        from = std::max(from, begin);
        to = std::min(to, end);
        // Besides what lies outside the region, this drops empty stretches, whose length would be
        // a zero divisor below.
        if (to - from < 1e-6f) {
            return std::nullopt;
        }
        // The first index is the low border, the one past `copies` is the high border, and those
        // between all read the same middle of the source.
        const size_t stretch = index > copies ? 2 : std::min<size_t>(index, 1);
        const float rate = (source[stretch + 1] - source[stretch]) / (end - begin);
        return Piece{from, to, source[stretch] + (from - begin) * rate, source[stretch] + (to - begin) * rate};
    }

    std::array<float, 4> area = {0, 0, 1, 1};
    std::array<float, 4> source = {0, 0, 1, 1};
    size_t copies = 1;
};

/// How far `point` is from the middle of the shine, in half widths of its band.
float ShineOffset(Vec2 point, Vec2 size, float progress) {
    constexpr float slant = 0.45f;
    const float halfWidth = 0.3f * std::min(size.x, size.y);
    // For a positive size, progress 0 puts the band just beyond the top left corner, where the
    // offset is 1, and progress 1 just beyond the bottom right, where it is -1. At both ends the
    // picture is free of shine.
    const float middle = std::lerp(-halfWidth - slant * size.y, size.x + halfWidth, progress);
    return (point.x * size.x - slant * point.y * size.y - middle) / halfWidth;
}

}  // namespace

Painter::Painter(DrawList& list, const Projection& projection, Vec2 targetSize)
    : state{.clip = {{0, 0}, targetSize}}, bleed(state.clip), list(list), projection(projection) {}

void Painter::DrawPicture(const Picture& picture, const Rect& area, const Brush& brush, float borderScale,
                          const Rect& region) {
    const Vec2 size = area.Size();
    if (!picture || size.x == 0 || size.y == 0) {
        return;
    }
    const auto corner = [&](Vec2 at, Vec2 source) {
        // `DrawQuad` adds the brush's effect to each corner's, so the progress in x is taken off
        // here to leave the bare offset. The strength in y comes through from the brush.
        const float shine =
            brush.shading == Shading::Shine ? ShineOffset(at, size, brush.effect.x) - brush.effect.x : 0;
        return Corner{.position = {area.min.x + at.x * size.x, area.min.y + at.y * size.y, 0},
                      .uv = picture.uv.min + picture.uv.Size() * Vec2{source.x, 1 - source.y},
                      .effect = {shine, 0}};
    };
    const Slices columns(picture.borders.left, picture.borders.right, picture.size.x, size.x, borderScale);
    Slices rows(picture.borders.bottom, picture.borders.top, picture.size.y, size.y, borderScale);
    // At a scale of 0 a copy would have no length to divide by.
    if (picture.repeatsUpwards && borderScale > 0) {
        rows.RepeatMiddle((picture.size.y - picture.borders.bottom - picture.borders.top) * borderScale, size.y);
    }
    for (size_t row = 0; row < rows.Count(); ++row) {
        const auto y = rows.Within(row, region.min.y, region.max.y);
        for (size_t column = 0; y && column < columns.Count(); ++column) {
            if (const auto x = columns.Within(column, region.min.x, region.max.x)) {
                DrawQuad(picture.texture.get(),
                         {corner({x->from, y->from}, {x->sourceFrom, y->sourceFrom}),
                          corner({x->to, y->from}, {x->sourceTo, y->sourceFrom}),
                          corner({x->to, y->to}, {x->sourceTo, y->sourceTo}),
                          corner({x->from, y->to}, {x->sourceFrom, y->sourceTo})},
                         brush);
            }
        }
    }
}

void Painter::DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, const Brush& brush) {
    DrawQuad(texture,
             {Corner{{area.min.x, area.min.y, 0}, {uv.min.x, uv.max.y}}, Corner{{area.max.x, area.min.y, 0}, uv.max},
              Corner{{area.max.x, area.max.y, 0}, {uv.max.x, uv.min.y}}, Corner{{area.min.x, area.max.y, 0}, uv.min}},
             brush);
}

void Painter::DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Brush& brush) {
    Color tint = brush.color;
    tint.a *= state.opacity;
    // The depth is that of the node's origin, so quads drawn under one transform share it and keep
    // the order they were added in.
    const SortKey key = {state.order, sortsByDepth ? ToScreen(Vec3(0)).z : 0};
    if (tint.a <= 0 || state.clip.IsEmpty() || (projection.perspective && key.depth < Projection::nearest)) {
        return;
    }

    Polygon polygon;
    bool inside = true;
    for (const Corner& corner : corners) {
        const Vec3 screen = ToScreen(corner.position);
        polygon.Add({{screen.x, screen.y}, corner.uv, corner.effect + brush.effect, corner.color * tint});
        inside = inside && state.clip.Contains(screen);
    }
    // A quad wholly within the clip skips the four cuts.
    if (!inside) {
        polygon = Clip(polygon, state.clip);
    }

    const Material material(texture, brush.shading);
    const auto add = [&](const Polygon& piece) {
        const auto vertex = [&](size_t i) { return Pack(piece.corners[std::min(i, piece.count - 1)], brush.additive); };
        // Fans the convex polygon out from corner 0, two triangles to a quad. Five corners give 0
        // 1 2 3 and 0 3 4 4, where the repeated last corner makes an empty triangle. Fewer than
        // three corners give nothing.
        for (size_t i = 1; i + 1 < piece.count; i += 2) {
            list.Add({vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}, material, key);
        }
    };
    const auto& fade = state.fade;
    if (fade.band <= 0) {
        add(polygon);
        return;
    }
    // The fade is linear within each band and flat between them, so cut at the bands' inner lines the corners'
    // colours carry it exactly.
    const float middle = (fade.bottom + fade.top) / 2;
    // From 0 to 100 with a band of 20, the cuts are at 20 and 80. With a band of 80 the bands
    // would overlap, so both cuts meet at 50, where the opacity peaks at 50 / 80.
    const float low = std::min(fade.bottom + fade.band, middle);
    const float high = std::max(fade.top - fade.band, middle);
    const auto [below, rest] = Split(polygon, low);
    const auto [between, above] = Split(rest, high);
    for (Polygon piece : {below, between, above}) {
        for (size_t i = 0; i < piece.count; ++i) {
            const float y = piece.corners[i].position.y;
            piece.corners[i].color.a *= std::clamp(std::min(y - fade.bottom, fade.top - y) / fade.band, 0.0f, 1.0f);
        }
        add(piece);
    }
}

void Painter::FillRect(const Rect& area, Color color) {
    DrawQuad(nullptr, area, wholeRegion, {.color = color});
}

void Painter::ClipTo(const Rect& area) {
    const Vec3 a = ToScreen({area.min, 0});
    const Vec3 b = ToScreen({area.max.x, area.min.y, 0});
    const Vec3 c = ToScreen({area.max, 0});
    const Vec3 d = ToScreen({area.min.x, area.max.y, 0});
    // Any corner may be the outermost once the node is turned, so all four count. A turned area
    // therefore clips to its bounding box, not to its own outline.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    state.clip = state.clip.Intersection({{left, bottom}, {right, top}});
}

void Painter::FadeTowards(const Rect& area, float band) {
    const float bottom = ToScreen({area.min, 0}).y;
    const float top = ToScreen({area.min.x, area.max.y, 0}).y;
    // This replaces an inherited fade, whereas `ClipTo` narrows the inherited clip. `PixelSize` is
    // in units per pixel, so a band of 10 units at 0.5 becomes 20 pixels.
    state.fade = {.bottom = std::min(bottom, top), .top = std::max(bottom, top), .band = band / PixelSize()};
}

float Painter::PixelSize() const {
    // Measured at the depth of the node's origin and by its vertical scale alone. The lower bound
    // keeps a node scaled to nothing from dividing by zero.
    return 1 / std::max(state.transform.Scale().y * projection.PixelsPerUnit(ToScreen(Vec3(0)).z), 1e-6f);
}

}  // namespace PL
