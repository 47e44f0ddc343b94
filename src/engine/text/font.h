#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/math.h"

namespace PL {

class Texture;
struct GreyImage;

/// One character's shape. Lengths are in ems from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Rect area;
    /// In fractions of the atlas, from its top left.
    Rect uv;
    bool visible = false;
};

/// A typeface and its atlas. Glyphs are added as distance fields when they are first asked for, so one small copy of
/// each stays sharp at every size and gives outlines of any width. A glyph's measures are known at once, and its
/// field reaches the atlas with `FinishGlyphs`, which makes all that are due side by side. The glyphs of the shipped
/// texts are made when the game is built (`SaveGlyphs`), so that a first screen makes few or none of its own.
class Font {
public:
    static constexpr float capHeight = 0.7f;
    static constexpr float lineHeight = 1.25f;
    /// How far the atlas knows the distance on either side of an edge, in ems.
    static constexpr float reach = 1.0f / 6;

    /// From the content of a font file, and what `SaveGlyphs` kept of a font of the same file, if anything. Throws if
    /// the file is no font; glyphs saved from another file, or another version of this class, are left unused.
    explicit Font(std::string file, std::string_view saved = {});
    ~Font();

    /// The reference is good for the font's life. A character that the font lacks is a question mark.
    const Glyph& GetGlyph(char32_t code);
    /// What the pair adds to the first one's advance.
    float Kerning(char32_t first, char32_t second);
    /// Complete only after `FinishGlyphs`.
    const Texture& Atlas() const { return *atlas; }
    /// Writes the glyphs asked for since the last call into the atlas.
    void FinishGlyphs();
    /// The glyphs made so far with their place in the atlas, the atlas, and how each pair of them kerns, for a later
    /// font to start from.
    std::string SaveGlyphs();

private:
    class Face;
    /// A glyph's coverage, whose field is still to be made, and its place in the atlas.
    struct Due;

    /// Opened when first needed, since a start whose glyphs were all saved needs nothing of it.
    Face& GetFace();
    bool Bake(char32_t code, Glyph& glyph);
    bool Restore(std::string_view saved);
    bool IsSaved(char32_t code) const;
    std::optional<glm::ivec2> Pack(int width, int height, Rect& uv);

    std::string file;
    std::unique_ptr<Face> face;
    std::shared_ptr<Texture> atlas;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kernings;
    /// In order, as are the pairs of them that kern. Others are looked up once, and kept in `kernings`.
    std::vector<char32_t> savedCodes;
    std::vector<std::pair<uint64_t, float>> savedKernings;
    std::vector<Due> due;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace PL
