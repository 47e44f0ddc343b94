#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace PL {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of the spare room that lies to the left of a text, or above it.
constexpr float ShareBefore(TextAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float ShareBefore(VerticalAlign align) {
    return static_cast<float>(align) / 2;
}

/// The room a text is given and how it is to use it.
struct TextBox {
    /// A side of zero sets no limit.
    Vec2 size{0, 0};
    float fontSize = 48;
    /// The text shrinks as far as this to fit.
    float minFontSize = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines and placed, ready to be drawn any number of times. Its origin is its top left corner and y
/// points up, so everything lies below zero.
struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        /// On the baseline.
        Vec2 origin;
        std::optional<Color> color;
    };

    /// The part of an underline or a link that lies on one line.
    struct Run {
        float left = 0;
        float right = 0;
        float baseline = 0;
        std::optional<Color> color;
        size_t link = 0;
    };

    std::vector<PlacedGlyph> glyphs;
    std::vector<Run> underlines;
    std::vector<Run> links;
    /// On the baseline: one before each character, and one after the last.
    std::vector<Vec2> carets;
    Vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 0;
    /// Even at the smallest font size the text leaves its box or has a word cut in two.
    bool overflows = false;
};

TextLayout LayOutText(const MarkedText& text, const TextBox& box, Font& font);

}  // namespace PL
