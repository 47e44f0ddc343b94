/*
 * Turns the characters of a font file into distance fields packed in one atlas, and saves and
 * restores that state as a byte string. The first request for a glyph measures it, draws its
 * coverage, reserves a cell and queues the coverage; `FinishGlyphs` later makes the queued fields
 * and writes them to the atlas. Restored glyphs skip all of this. The glyph map, the shelf
 * position and the atlas pixels describe one state, so they are saved and restored together.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include <SDL_ttf.h>

#include "engine/platform/ttf_library.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

constexpr int atlasSize = 1024;
constexpr int atlasPixelsPerEm = 48;
constexpr int rasterPixelsPerEm = 2 * atlasPixelsPerEm;
// As wide as the field reaches: a sixth of 96 pixels is 16, which halving turns into the 8 atlas
// pixels of spread. The added half makes the cast round.
constexpr int rasterMargin = static_cast<int>(Font::reach * rasterPixelsPerEm + 0.5f);
/// The library measures in whole pixels, so measures are taken at a size where that is exact enough.
constexpr int metricUnitsPerEm = 1000;
// Stands in for characters that can't be baked, so a font must have its glyph from the start: the
// constructor bakes it, and `Restore` refuses a save without it.
constexpr char32_t fallback = U'?';

struct FontCloser {
    void operator()(TTF_Font* font) const { Ttf().closeFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

/// Fields are made side by side on this many threads at most; more would spend longer starting than working.
constexpr unsigned mostFieldThreads = 8;
/// Fewer glyphs than this are made on the calling thread alone.
constexpr size_t fewestGlyphsForThreads = 8;

/// Saved glyphs begin with this, and are of use only to the same version of the format below.
constexpr uint32_t savedFormat = 0x32594c47;

/// Glyphs as `SaveGlyphs` keeps them, in the machine's own byte order: the build that saves them ships them.
struct SavedGlyph {
    uint32_t code;
    float advance;
    std::array<float, 4> area;
    std::array<float, 4> uv;
    uint32_t visible;
};

struct SavedKerning {
    uint32_t first;
    uint32_t second;
    float value;
};

/// All of 32 bits, so that no padding is saved.
struct SavedHeader {
    uint32_t format;
    uint32_t fileDigest;
    uint32_t glyphCount;
    uint32_t kerningCount;
    std::array<int32_t, 3> shelf;
    uint32_t atlasRows;
};

// The first character fills the high half, so keys sort by first and then second character, as
// `SaveGlyphs` writes them. A and V, 0x41 and 0x56, give 0x4100000056.
uint64_t PairKey(char32_t first, char32_t second) {
    return uint64_t{first} << 32 | second;
}

/// What tells one font file from another.
uint32_t Digest(const std::string& file) {
    return static_cast<uint32_t>(std::hash<std::string>{}(file));
}

/// Reads plain records off the front of a byte string, and says whether it ran short.
class SavedReader {
public:
    explicit SavedReader(std::string_view bytes) : rest(bytes) {}

    template <typename Record>
    bool Read(Record& record) {
        return Read(&record, sizeof record);
    }

    bool Read(void* to, size_t size) {
        // A record that is cut short leaves the target and the position as they were, and nothing
        // is read past the end.
        if (rest.size() < size) {
            return false;
        }
        std::memcpy(to, rest.data(), size);
        rest.remove_prefix(size);
        return true;
    }

    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

// Copies the record as it lies in memory, which suits only trivially copyable types.
template <typename Record>
void Append(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

/// The library counts its users.
struct FontLibrary {
    FontLibrary() { Ttf().init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { Ttf().quit(); }
};

// The stream reads `file` in place, so the string must stay unchanged while the font is open.
// `SDL_TRUE` gives the stream to the library, which closes it on failure too.
FontPtr Open(const std::string& file, int pixelsPerEm) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    FontPtr font(Ttf().openFontRw(stream, SDL_TRUE, pixelsPerEm));
    if (!font) {
        throw std::runtime_error(std::string("the font can't be read: ") + SDL_GetError());
    }
    Ttf().setFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Control characters such as the line feed get an empty glyph without width, not a question mark.
// A space isn't one of them, since its advance comes from the font.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

/// An 8-bit surface's pixels within `area`, which may reach beyond it.
GreyImage Crop(const SDL_Surface& surface, const SDL_Rect& area) {
    // All pixels start at zero, so whatever `area` takes in outside the surface counts as
    // uncovered.
    GreyImage image{area.w, area.h, std::vector<uint8_t>(static_cast<size_t>(area.w) * static_cast<size_t>(area.h))};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect shared{};
    if (SDL_IntersectRect(&whole, &area, &shared) == SDL_TRUE) {
        for (ptrdiff_t y = shared.y; y < shared.y + shared.h; ++y) {
            std::copy_n(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + shared.x, shared.w,
                        image.pixels.begin() + (y - area.y) * area.w + (shared.x - area.x));
        }
    }
    return image;
}

}  // namespace

class Font::Face {
public:
    /// The file must outlive the face.
    explicit Face(const std::string& file)
        : raster(Open(file, rasterPixelsPerEm)), metrics(Open(file, metricUnitsPerEm)) {}

    bool Has(char32_t code) const { return Ttf().glyphIsProvided(metrics.get(), code) != 0; }

    float Advance(char32_t code) const {
        int advance = 0;
        Ttf().glyphMetrics(metrics.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / metricUnitsPerEm;
    }

    // The pairs of a modern font reach only the shaper, so they are read off shaped text. Bars kern with nothing.
    float Kerning(char32_t first, char32_t second) const {
        // The two widths differ by the kerning and one bar, which is added back. With bars of
        // 0.25, letters of 0.6 and a kerning of -0.08, this is 1.62 - 1.95 + 0.25 = -0.08.
        return Width({U'|', first, second, U'|'}) - Width({U'|', first, U'|', second, U'|'}) + Advance(U'|');
    }

    /// The glyph's coverage with a margin for its distance field, and where that lies. Empty for a space.
    GreyImage Render(char32_t code, Rect& area) const {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        Ttf().glyphMetrics(raster.get(), code, &left, &right, &bottom, &top, nullptr);
        // A shaded surface is indexed by coverage.
        const SurfacePtr surface(Ttf().renderGlyphShaded(raster.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                 SDL_FreeSurface);
        // `Bake` takes an empty image as an invisible glyph, not as a failure.
        if (!surface || right <= left || top <= bottom) {
            return {};
        }
        // The field halves both sides, so they are rounded up to even before the margins are
        // added: 37 pixels become 38 and then 70, or 35 in the atlas.
        const auto padded = [](int length) { return (length + 1) / 2 * 2 + 2 * rasterMargin; };
        // In the surface's pixels, whose rows run down from the ascent: with an ascent of 90 and a
        // top of 70 the shape starts in row 20, and the crop 16 rows higher, in row 4.
        const SDL_Rect crop{std::max(left, 0) - rasterMargin,
                            std::max(Ttf().fontAscent(raster.get()) - top, 0) - rasterMargin, padded(right - left),
                            padded(top - bottom)};
        // The area's y axis runs up from the baseline, so this is its lower left corner. A top of
        // 70 and a crop 102 high put it at 70 + 16 - 102 = -16.
        const Vec2 corner(left - rasterMargin, top + rasterMargin - crop.h);
        area = {corner / float{rasterPixelsPerEm}, (corner + Vec2(crop.w, crop.h)) / float{rasterPixelsPerEm}};
        return Crop(*surface, crop);
    }

private:
    float Width(const std::u32string& text) const {
        int width = 0;
        Ttf().sizeUtf8(metrics.get(), EncodeUtf8(text).c_str(), &width, nullptr);
        return static_cast<float>(width) / metricUnitsPerEm;
    }

    // Declared before the fonts, so that the library is started before they open and quits after
    // they are closed.
    FontLibrary library;
    FontPtr raster;
    FontPtr metrics;
};

struct Font::Due {
    GreyImage coverage;
    glm::ivec2 at;
};

Font::Font(std::string file, std::string_view saved)
    : file(std::move(file)), atlas(std::make_shared<Texture>(atlasSize, atlasSize, PixelFormat::Alpha)) {
    if (saved.empty() || !Restore(saved)) {
        Bake(fallback, glyphs[fallback]);
    }
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t code) {
    // The entry stays whatever comes of it, so each character is tried once. References into an
    // unordered map outlast its growth.
    const auto [entry, isNew] = glyphs.try_emplace(code);
    // A full atlas counts like a missing character: the entry becomes a copy of the question mark
    // and shares its cell.
    if (isNew && !IsInvisible(code) && !(GetFace().Has(code) && Bake(code, entry->second))) {
        entry->second = glyphs.at(fallback);
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    const uint64_t key = PairKey(first, second);
    // Only pairs with a value other than zero are saved, so between two saved glyphs a missing
    // pair means zero, and the font file needn't be opened.
    if (IsSaved(first) && IsSaved(second)) {
        const auto saved = std::ranges::lower_bound(savedKernings, key, {}, &std::pair<uint64_t, float>::first);
        return saved != savedKernings.end() && saved->first == key ? saved->second : 0;
    }
    const auto [entry, isNew] = kernings.try_emplace(key, 0.0f);
    if (isNew && !IsInvisible(first) && !IsInvisible(second) && GetFace().Has(first) && GetFace().Has(second)) {
        entry->second = GetFace().Kerning(first, second);
    }
    return entry->second;
}

void Font::FinishGlyphs() {
    if (due.empty()) {
        return;
    }
    // The fields of a new screen's glyphs are most of the cost of its first frame.
    std::vector<GreyImage> fields(due.size());
    // Each thread draws the next index from here, so no two of them write the same field.
    std::atomic<size_t> next = 0;
    const auto makeFields = [&] {
        for (size_t index = next++; index < due.size(); index = next++) {
            fields[index] = MakeDistanceField(due[index].coverage, reach * atlasPixelsPerEm);
        }
    };
    {
        // The calling thread is counted: four cores mean three helpers. The clamp also turns a
        // hardware count of 0, which stands for unknown, into 1.
        const unsigned threads = due.size() < fewestGlyphsForThreads
                                     ? 1
                                     : std::clamp(std::thread::hardware_concurrency(), 1u, mostFieldThreads);
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < threads; ++helper) {
            helpers.emplace_back(makeFields);
        }
        makeFields();
    }
    // The helpers joined at the end of the block above, so the fields are complete, and the atlas
    // is written from the calling thread alone.
    for (size_t index = 0; index < due.size(); ++index) {
        atlas->Write(due[index].at.x, due[index].at.y, fields[index].width, fields[index].height, fields[index].pixels);
    }
    due.clear();
}

std::string Font::SaveGlyphs() {
    // Without this, the saved atlas would lack the glyphs that are still due.
    FinishGlyphs();
    const std::map<char32_t, Glyph> ordered(glyphs.begin(), glyphs.end());
    std::vector<SavedKerning> pairs;
    for (const auto& first : ordered) {
        for (const auto& second : ordered) {
            if (const float value = Kerning(first.first, second.first); value != 0) {
                pairs.push_back({first.first, second.first, value});
            }
        }
    }
    // Rows below the open shelf hold no glyphs and are left out. A shelf at 120 with a height of
    // 60 gives 180 rows, or 184,320 bytes.
    const int rows = shelfY + shelfHeight;
    std::string bytes;
    Append(bytes, SavedHeader{.format = savedFormat,
                              .fileDigest = Digest(file),
                              .glyphCount = static_cast<uint32_t>(ordered.size()),
                              .kerningCount = static_cast<uint32_t>(pairs.size()),
                              .shelf = {shelfX, shelfY, shelfHeight},
                              .atlasRows = static_cast<uint32_t>(rows)});
    // In the order of the characters, so that the same glyphs always save alike.
    for (const auto& [code, glyph] : ordered) {
        Append(bytes, SavedGlyph{.code = code,
                                 .advance = glyph.advance,
                                 .area = {glyph.area.min.x, glyph.area.min.y, glyph.area.max.x, glyph.area.max.y},
                                 .uv = {glyph.uv.min.x, glyph.uv.min.y, glyph.uv.max.x, glyph.uv.max.y},
                                 .visible = glyph.visible});
    }
    for (const SavedKerning& pair : pairs) {
        Append(bytes, pair);
    }
    const std::span<const uint8_t> pixels = atlas->Pixels();
    bytes.append(reinterpret_cast<const char*>(pixels.data()), std::min(pixels.size(), size_t{atlasSize} * rows));
    return bytes;
}

// Reads header, glyphs, pairs and pixels in the order of `SaveGlyphs`, and takes them over only
// when all have passed, so a refusal leaves the font as it was.
bool Font::Restore(std::string_view saved) {
    SavedReader reader(saved);
    SavedHeader header{};
    if (!reader.Read(header) || header.format != savedFormat || header.fileDigest != Digest(file)) {
        return false;
    }
    const auto [savedX, savedY, savedHeight] = header.shelf;
    // `Pack` goes on from these values and needs them within the atlas. The sum is made in 64
    // bits, as two large 32-bit numbers would overflow.
    if (std::min({savedX, savedY, savedHeight}) < 0 || savedX > atlasSize || header.atlasRows > atlasSize ||
        savedY + int64_t{savedHeight} != header.atlasRows) {
        return false;
    }
    std::unordered_map<char32_t, Glyph> restored;
    std::vector<char32_t> codes;
    for (uint32_t index = 0; index < header.glyphCount; ++index) {
        SavedGlyph glyph{};
        // Strictly rising codes rule out duplicates and allow the binary search in `IsSaved`. The
        // pairs below follow the same rule for the search in `Kerning`.
        if (!reader.Read(glyph) || (!codes.empty() && glyph.code <= codes.back())) {
            return false;
        }
        codes.push_back(glyph.code);
        restored[glyph.code] = {.advance = glyph.advance,
                                .area = {{glyph.area[0], glyph.area[1]}, {glyph.area[2], glyph.area[3]}},
                                .uv = {{glyph.uv[0], glyph.uv[1]}, {glyph.uv[2], glyph.uv[3]}},
                                .visible = glyph.visible != 0};
    }
    std::vector<std::pair<uint64_t, float>> pairs;
    pairs.reserve(header.kerningCount);
    for (uint32_t index = 0; index < header.kerningCount; ++index) {
        SavedKerning pair{};
        if (!reader.Read(pair) || (!pairs.empty() && PairKey(pair.first, pair.second) <= pairs.back().first)) {
            return false;
        }
        pairs.emplace_back(PairKey(pair.first, pair.second), pair.value);
    }
    std::vector<uint8_t> pixels(size_t{atlasSize} * header.atlasRows);
    // Bytes left over after the pixels are a reason to refuse, too, since the counts then don't
    // match the content.
    if (!restored.contains(fallback) || !reader.Read(pixels.data(), pixels.size()) || !reader.AtEnd()) {
        return false;
    }
    if (!pixels.empty()) {
        atlas->Write(0, 0, atlasSize, static_cast<int>(header.atlasRows), pixels);
    }
    glyphs = std::move(restored);
    savedCodes = std::move(codes);
    savedKernings = std::move(pairs);
    // New glyphs go on filling the last saved shelf and don't overwrite it.
    std::tie(shelfX, shelfY, shelfHeight) = std::tuple(savedX, savedY, savedHeight);
    return true;
}

Font::Face& Font::GetFace() {
    if (!face) {
        face = std::make_unique<Face>(file);
    }
    return *face;
}

bool Font::IsSaved(char32_t code) const {
    return std::ranges::binary_search(savedCodes, code);
}

bool Font::Bake(char32_t code, Glyph& glyph) {
    // Set before the shape is looked at, because a space has an advance but no shape.
    glyph.advance = GetFace().Advance(code);
    GreyImage coverage = GetFace().Render(code, glyph.area);
    glyph.visible = !coverage.pixels.empty();
    if (!glyph.visible) {
        return true;
    }
    // The field has half the coverage's pixels each way.
    const auto at = Pack(coverage.width / 2, coverage.height / 2, glyph.uv);
    if (at) {
        due.push_back({std::move(coverage), *at});
    }
    // False means that the atlas has no room. `glyph` is then only partly filled, and `GetGlyph`
    // replaces it.
    return at.has_value();
}

// Fills shelves from left to right and stacks them downwards, each as high as its highest glyph.
// Cells may touch, since each brings its own margin.
std::optional<glm::ivec2> Font::Pack(int width, int height, Rect& uv) {
    // With 1000 columns taken, a cell 35 wide would end at 1035, so it opens a new shelf and the
    // rest of the row stays empty.
    if (shelfX + width > atlasSize) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    if (shelfY + height > atlasSize) {
        return std::nullopt;
    }
    const glm::ivec2 at(shelfX, shelfY);
    uv = {Vec2(at) / atlas->Size(), Vec2(at.x + width, at.y + height) / atlas->Size()};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return at;
}

}  // namespace PL
