/*
 * Takes text along its whole path: UTF-8 bytes to code points, markup to styled characters,
 * characters to wrapped and aligned lines, and code points to glyphs in the font's atlas. The
 * fixture's LayOut joins ParseMarkup and LayOutText over one real font, so many expected sizes are
 * measured from other layouts and not written down. GetGlyph assigns a glyph its place in the
 * atlas before its pixels exist, and FinishGlyphs fills them in, which is why the atlas tests
 * depend on the order of calls.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/services/files.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    const std::string text = "a\u00f1\u20ac\U0001F600";
    EXPECT_EQ(DecodeUtf8(text), U"a\u00f1\u20ac\U0001F600");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // In turn: a continuation byte alone, a two-byte and a three-byte sequence cut short, an
    // overlong slash, a surrogate, a code point above U+10FFFF and a byte that UTF-8 does not use.
    // The whole faulty run gives one replacement character, however many bytes it has, and the "x"
    // behind it must not be swallowed.
    for (const char* malformed : {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(std::string(malformed) + "x"), U"\uFFFDx");
    }
}

TEST(Markup, TagsNestAndAnythingElseIsText) {
    const auto text = ParseMarkup("<color=#ff0000>a<color=#0000ff><u>b</u></color>c</color><link=\"x\">d</link>e");
    ASSERT_EQ(text.Plain(), "abcde");
    // Closing the inner colour brings back the outer one, so "b" is blue and "c" is red again.
    // After the last closing tag the colour is empty, not some default value.
    EXPECT_EQ(text.characters[1].color, Color::Hex(0x0000ff));
    EXPECT_TRUE(text.characters[1].underlined);
    EXPECT_EQ(text.characters[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(text.characters[2].underlined);
    EXPECT_FALSE(text.characters[3].color);
    // A character holds a key into the text's links, not the target itself.
    EXPECT_EQ(text.links.at(text.characters[3].link.value()), "x");
    EXPECT_FALSE(text.characters[4].link);

    // An unknown tag, a value that does not parse or is negative, and a tag that is not closed by
    // ">" stay in the text as typed.
    for (const char* literal : {"1 < 2 > 0", "<b>x", "<color=red>", "<mspace=-1em>", "<", "<u"}) {
        EXPECT_EQ(ParseMarkup(literal).Plain(), literal);
    }
    // A known closing tag with nothing open is still taken out. The first "<" is text, because the
    // tag begins at the second one.
    EXPECT_EQ(ParseMarkup("</color><<u>x").Plain(), "<x");
}

class TextLayoutTest : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, const TextBox& box = {}) {
        return LayOutText(ParseMarkup(text), box, font);
    }
    float Width(std::string_view text) { return LayOut(text).size.x; }

    Font font{PackagedFiles().Read("fonts/main.ttf")};
};

TEST_F(TextLayoutTest, PairsAreKernedUnlessMonospaced) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_NEAR(Width("HH"), 2 * Width("H"), 0.2);
    // Two cells of half an em at the default size of 48 give 2 * 0.5 * 48 = 48, whichever digits
    // stand in them.
    EXPECT_FLOAT_EQ(Width("<mspace=0.5em>11</mspace>"), 48);
    EXPECT_FLOAT_EQ(Width("<mspace=0.5em>80</mspace>"), 48);
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenOwnsUpToOverflowing) {
    const char* text = "one two three";
    const float width = Width("two three");
    // A height of 0 sets no limit, so wrapping is enough and the font keeps its size although it
    // would be allowed to shrink.
    const auto wrapped = LayOut(text, {.size = {width, 0}, .minFontSize = 10});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, 48);

    // Two lines at size 48 do not fit into a height of 60, so now the font has to shrink as well.
    const auto shrunk = LayOut(text, {.size = {width, 60}, .minFontSize = 10});
    EXPECT_LT(shrunk.fontSize, 48);
    EXPECT_LE(shrunk.size.x, width);
    EXPECT_LE(shrunk.size.y, 60);
    EXPECT_FALSE(shrunk.overflows);

    // The lower bound of 44 stops the shrinking before the text fits, and the layout says so
    // instead of going below it.
    EXPECT_TRUE(LayOut(text, {.size = {width, 60}, .minFontSize = 44}).overflows);
    // A single word is not broken in the middle: it shrinks onto one line, or overflows where no
    // smaller size is given.
    EXPECT_EQ(LayOut("unbreakable", {.size = {width * 0.8f, 0}, .minFontSize = 10}).lineCount, 1);
    EXPECT_TRUE(LayOut("unbreakable", {.size = {width * 0.8f, 0}}).overflows);
}

TEST_F(TextLayoutTest, EveryCharacterHasACaretHoweverTheLinesBreak) {
    for (const std::string_view text : {"", " ", "\n\n", "a  b ", "long words\nbreak", "   lead"}) {
        for (const float width : {0.0f, 1.0f, 90.0f}) {
            // One caret stands before each character and one at the end, also for the spaces and
            // line breaks where a line wraps. The texts are ASCII, so the byte count is the
            // character count.
            EXPECT_EQ(LayOut(text, {.size = {width, 0}}).carets.size(), text.size() + 1) << text << " in " << width;
        }
    }
}

TEST_F(TextLayoutTest, LinesAlignAndALinkFollowsItsText) {
    const auto layout = LayOut("wide <link=a>line\nx</link>", {.align = TextAlign::Right});
    // A link that runs over a line break gets one box per line. The lower line has the smaller
    // baseline, as y grows upwards.
    ASSERT_EQ(layout.links.size(), 2U);
    EXPECT_NEAR(layout.links[0].right, layout.size.x, 0.01);
    EXPECT_NEAR(layout.links[1].right, layout.size.x, 0.01);
    EXPECT_LT(layout.links[1].baseline, layout.links[0].baseline);
}

TEST_F(TextLayoutTest, AMissingGlyphIsAQuestionMark) {
    EXPECT_EQ(font.GetGlyph(U'\u4e2d').uv, font.GetGlyph(U'?').uv);
    // This one is in the font, so it must not fall back to the question mark as the glyph above
    // does.
    EXPECT_NE(font.GetGlyph(U'\u00bf').uv, font.GetGlyph(U'?').uv);
    EXPECT_FALSE(font.GetGlyph(U' ').visible);
    EXPECT_THROW(Font("not a font"), std::runtime_error);
}

TEST_F(TextLayoutTest, GlyphsMadeTogetherMatchThoseMadeOneByOne) {
    const std::u32string word = U"Quicksand rings, 0123456789!";
    Font alone{PackagedFiles().Read("fonts/main.ttf")};
    // Finishing after each glyph must give the same bytes as finishing the whole batch at once, so
    // neither the places nor the pixels may depend on how the work is split.
    for (const char32_t code : word) {
        alone.GetGlyph(code);
        alone.FinishGlyphs();
    }
    for (const char32_t code : word) {
        font.GetGlyph(code);
    }
    EXPECT_TRUE(font.Atlas().Pixels().empty());
    font.FinishGlyphs();
    ASSERT_FALSE(font.Atlas().Pixels().empty());
    EXPECT_TRUE(std::ranges::equal(font.Atlas().Pixels(), alone.Atlas().Pixels()));
    // Inside the shape's edge somewhere in its cell.
    const Glyph& q = font.GetGlyph(U'Q');
    const glm::ivec2 from(q.uv.min * font.Atlas().Size());
    const glm::ivec2 to(q.uv.max * font.Atlas().Size());
    // Two blank atlases would be equal as well, so this looks for ink. The uv rectangle is a
    // fraction of the atlas, hence the scaling to pixels above.
    uint8_t deepest = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            deepest = std::max(deepest, font.Atlas().Pixels()[static_cast<size_t>(y * font.Atlas().width + x)]);
        }
    }
    EXPECT_GT(deepest, 128);
}

TEST_F(TextLayoutTest, SavedGlyphsComeBackAsMadeAndBadOnesAreLeftUnused) {
    const std::string file = PackagedFiles().Read("fonts/main.ttf");
    for (const char32_t code : std::u32string_view(U"AVTo rings 0123 \u00bfQu\u00e9?")) {
        font.GetGlyph(code);
    }
    const std::string saved = font.SaveGlyphs();

    Font restored(file, saved);
    EXPECT_TRUE(std::ranges::equal(restored.Atlas().Pixels(), font.Atlas().Pixels()));
    // Mixes glyphs that were saved with "R" and a missing character, which both fonts have to make
    // now and in the same order.
    for (const char32_t code : std::u32string_view(U"R0 \u00e9?\u4e2d")) {
        EXPECT_EQ(restored.GetGlyph(code).uv, font.GetGlyph(code).uv) << static_cast<uint32_t>(code);
        EXPECT_EQ(restored.GetGlyph(code).advance, font.GetGlyph(code).advance) << static_cast<uint32_t>(code);
    }
    for (const auto [first, second] : {std::pair{U'A', U'V'}, {U'T', U'o'}, {U'A', U'W'}, {U'r', U'i'}}) {
        EXPECT_EQ(restored.Kerning(first, second), font.Kerning(first, second)) << static_cast<uint32_t>(first);
    }
    EXPECT_LT(restored.Kerning(U'A', U'V'), -0.01);
    // One made later goes where the saved ones left off.
    EXPECT_EQ(restored.GetGlyph(U'Z').uv, font.GetGlyph(U'Z').uv);
    restored.FinishGlyphs();
    font.FinishGlyphs();
    EXPECT_TRUE(std::ranges::equal(restored.Atlas().Pixels(), font.Atlas().Pixels()));

    std::string otherFile = saved;
    otherFile[4] ^= 1;
    // Cut by a byte, longer by a byte, changed by one bit or no saved glyphs at all: such data is
    // refused as a whole. The font then starts empty and places its glyphs like one that was given
    // nothing.
    for (const std::string& bad : {saved.substr(0, saved.size() - 1), saved + "x", otherFile, std::string("junk")}) {
        Font fresh(file, bad);
        EXPECT_TRUE(fresh.Atlas().Pixels().empty());
        EXPECT_TRUE(fresh.GetGlyph(U'Q').visible);
        EXPECT_EQ(fresh.GetGlyph(U'Q').uv, Font(file).GetGlyph(U'Q').uv);
    }
}

}  // namespace
}  // namespace PL
