#pragma once

#include "base/math.h"
#include "engine/text/text_layout.h"

namespace PL {

class Painter;

/// How the glyphs of a text are coloured in. Widths are in ems, so they shrink with the text.
struct TextLook {
    Color color;
    Color outlineColor;
    /// Zero for none; at most a little under `Font::reach`.
    float outlineWidth = 0;
    /// How far the outline lies below the letters, which makes them stand out.
    float outlineDrop = 0;
    /// Added to every stroke on both sides.
    float weight = 0.017f;
};

void DrawText(Painter& painter, const Font& font, const TextLayout& layout, Vec2 topLeft, const TextLook& look);

}  // namespace PL
