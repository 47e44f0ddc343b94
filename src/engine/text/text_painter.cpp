#include "engine/text/text_painter.h"

#include "engine/render/painter.h"

namespace PL {
namespace {

constexpr float underlineTop = -0.12f;
constexpr float underlineBottom = -0.19f;

Brush GlyphBrush(Color color, float growth) {
    return {.color = color, .shading = Shading::DistanceField, .effect = {0.5f - 0.5f * growth / Font::reach, 0}};
}

/// A tag changes the hue, but a text fades as a whole.
Color ColorOf(const std::optional<Color>& tagged, const TextLook& look) {
    return tagged ? tagged->WithAlpha(tagged->a * look.color.a) : look.color;
}

}  // namespace

void DrawText(Painter& painter, const Font& font, const TextLayout& layout, Vec2 topLeft, const TextLook& look) {
    const float size = layout.fontSize;
    const auto draw = [&](const TextLayout::PlacedGlyph& placed, float drop, const Brush& brush) {
        const Vec2 pen = topLeft + placed.origin - Vec2(0, drop * size);
        const Rect& area = placed.glyph->area;
        painter.DrawQuad(&font.Atlas(), {pen + area.min * size, pen + area.max * size}, placed.glyph->uv, brush);
    };
    // All outlines go first, or each would cut into the letter before it.
    if (look.outlineWidth > 0) {
        const Brush outline = GlyphBrush(ColorOf(look.outlineColor, look), look.outlineWidth);
        for (const auto& placed : layout.glyphs) {
            draw(placed, look.outlineDrop, outline);
        }
    }
    for (const auto& placed : layout.glyphs) {
        draw(placed, 0, GlyphBrush(ColorOf(placed.color, look), look.weight));
    }
    for (const TextLayout::Run& run : layout.underlines) {
        painter.FillRect({topLeft + Vec2(run.left, run.baseline + underlineBottom * size),
                          topLeft + Vec2(run.right, run.baseline + underlineTop * size)},
                         ColorOf(run.color, look));
    }
}

}  // namespace PL
