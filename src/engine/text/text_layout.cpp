/*
 * Breaks a marked text into lines, finds a font size at which they fit the box, and places glyphs,
 * underlines, links and carets. Advances are measured once, in ems, so trying another size only
 * breaks the lines anew. Measuring may add glyphs to the font, whose fields reach the atlas only
 * with `Font::FinishGlyphs`. The layout points at the font's glyphs, so the font must outlive it.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

namespace PL {
namespace {

constexpr float shrinkStep = 0.96f;
/// Keeps a text from wrapping in a box that was sized from its own measure.
constexpr float slack = 1.0005f;

/// The characters from `begin` up to `end`. Widths are in ems until the font size is settled.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

struct TextLines {
    std::vector<TextLine> lines;
    float width = 0;
    bool cutsWord = false;

    // Three lines are 1 + 2 * 1.25 = 3.5 ems high. There must be at least one line, which `Break`
    // ensures even for an empty text.
    float Height() const { return 1 + static_cast<float>(lines.size() - 1) * Font::lineHeight; }
};

class Typesetter {
public:
    Typesetter(const MarkedText& text, Font& font) : characters(text.characters), font(font) {
        advances.reserve(characters.size());
        for (size_t i = 0; i < characters.size(); ++i) {
            advances.push_back(AdvanceOf(i));
        }
    }

    /// A width of zero breaks only at line feeds.
    TextLines Break(float width) const {
        TextLines result;
        // The end itself is a valid beginning, so an empty text gets one empty line, and a text
        // that ends in a line feed gets one after it.
        for (size_t begin = 0; begin <= characters.size();) {
            const TextLine line = NextLine(begin, width);
            begin = line.end + (EndsBetweenWords(line) ? 1 : 0);
            result.cutsWord |= !EndsBetweenWords(line);
            result.width = std::max(result.width, line.width);
            result.lines.push_back(line);
        }
        return result;
    }

    void Place(const TextLine& line, Vec2 pen, TextLayout& layout) const {
        const float size = layout.fontSize;
        for (size_t i = line.begin; i < line.end; ++i) {
            const MarkedCharacter& character = characters[i];
            const Glyph& glyph = font.GetGlyph(character.code);
            if (glyph.visible) {
                // Centres the glyph in its fixed cell: 0.5 ems in a cell of 0.6 leave 0.05 on each
                // side.
                const float inset = character.monospace > 0 ? (character.monospace - glyph.advance) / 2 : 0;
                layout.glyphs.push_back({&glyph, {pen.x + inset * size, pen.y}, character.color});
            }
            const TextLayout::Run run{pen.x, pen.x + advances[i] * size, pen.y, character.color,
                                      character.link.value_or(0)};
            if (character.underlined) {
                Extend(layout.underlines, run);
            }
            if (character.link) {
                Extend(layout.links, run);
            }
            layout.carets.push_back(pen);
            pen.x = run.right;
        }
        // The separator that `Break` skips gets its caret here, as does the end of the text, which
        // makes one caret for each character and one more. After a cut word, the next line's first
        // caret serves.
        if (EndsBetweenWords(line)) {
            layout.carets.push_back(pen);
        }
    }

private:
    static void Extend(std::vector<TextLayout::Run>& runs, const TextLayout::Run& run) {
        // Comparing exactly is enough, because the pen takes over the previous run's `right`
        // unchanged.
        if (!runs.empty() && runs.back().right == run.left && runs.back().baseline == run.baseline &&
            runs.back().link == run.link) {
            runs.back().right = run.right;
        } else {
            runs.push_back(run);
        }
    }

    bool IsSeparator(size_t i) const { return characters[i].code == U' ' || characters[i].code == U'\n'; }
    bool EndsBetweenWords(const TextLine& line) const { return line.end == characters.size() || IsSeparator(line.end); }

    float AdvanceOf(size_t i) const {
        const MarkedCharacter& character = characters[i];
        if (character.monospace > 0) {
            return character.monospace;
        }
        // Kerning is counted in the first character's advance, and a fixed advance on either side
        // rules it out.
        const bool kerned = i + 1 < characters.size() && characters[i + 1].monospace <= 0;
        return font.GetGlyph(character.code).advance +
               (kerned ? font.Kerning(character.code, characters[i + 1].code) : 0);
    }

    TextLine NextLine(size_t begin, float width) const {
        TextLine line{begin, begin, 0};
        std::optional<TextLine> upToLastSpace;
        for (; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end) {
            if (IsSeparator(line.end)) {
                // Noted before the width is checked, so a space that no longer fits can still end
                // the line. Its own width isn't counted.
                upToLastSpace = line;
            }
            // A line takes at least one character however narrow the box is, or `Break` would not
            // get on.
            if (width > 0 && line.end > begin && line.width + advances[line.end] > width * slack) {
                return upToLastSpace.value_or(line);
            }
            line.width += advances[line.end];
        }
        return line;
    }

    const std::vector<MarkedCharacter>& characters;
    Font& font;
    std::vector<float> advances;
};

// A side of zero or less sets no limit. A cut word never fits, so `LayOutText` tries smaller sizes
// before it accepts one.
bool Fits(const TextLines& lines, Vec2 room, float fontSize) {
    return !lines.cutsWord && (room.x <= 0 || lines.width * fontSize <= room.x * slack) &&
           (room.y <= 0 || lines.Height() * fontSize <= room.y * slack);
}

/// Narrows a centred paragraph for as long as that adds no line, so that no word is left alone on the last one.
TextLines Balance(const Typesetter& typesetter, TextLines lines) {
    while (lines.lines.size() > 1 && lines.width > 0) {
        TextLines narrower = typesetter.Break(lines.width * 0.99f);
        // The last condition makes each accepted round strictly narrower, so the loop ends.
        if (narrower.cutsWord || narrower.lines.size() > lines.lines.size() || narrower.width >= lines.width) {
            break;
        }
        lines = std::move(narrower);
    }
    return lines;
}

}  // namespace

TextLayout LayOutText(const MarkedText& text, const TextBox& box, Font& font) {
    const Typesetter typesetter(text, font);
    // A box 300 wide holds 15 ems at size 20 but 15.625 at 19.2, so each size needs its own line
    // breaks.
    const auto breakAt = [&](float size) { return typesetter.Break(box.wrap ? box.size.x / size : 0); };
    float size = box.fontSize;
    TextLines lines = breakAt(size);
    while (size > box.minFontSize && !Fits(lines, box.size, size)) {
        size = std::max(size * shrinkStep, box.minFontSize);
        lines = breakAt(size);
    }
    if (box.wrap && box.align == TextAlign::Center) {
        lines = Balance(typesetter, std::move(lines));
    }

    TextLayout layout{.size = {lines.width * size, lines.Height() * size},
                      .fontSize = size,
                      .lineCount = static_cast<int>(lines.lines.size()),
                      .overflows = !Fits(lines, box.size, size)};
    // Capitals sit in the middle of a line, which is where the eye wants a caption on a button.
    float baseline = -(1 + Font::capHeight) / 2 * size;
    // At size 20 the first baseline is at -17, and capitals 14 high leave 3 above and 3 below
    // them.
    for (const TextLine& line : lines.lines) {
        // Lines are aligned within the widest of them, not within the box.
        typesetter.Place(line, {(lines.width - line.width) * size * ShareBefore(box.align), baseline}, layout);
        baseline -= Font::lineHeight * size;
    }
    return layout;
}

}  // namespace PL
