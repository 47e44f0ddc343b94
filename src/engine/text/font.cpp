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

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

constexpr int atlasSize = 1024;
constexpr int atlasPixelsPerEm = 48;
constexpr int rasterPixelsPerEm = 2 * atlasPixelsPerEm;
constexpr int rasterMargin = static_cast<int>(Font::reach * rasterPixelsPerEm + 0.5f);
/// The library measures in whole pixels, so measures are taken at a size where that is exact enough.
constexpr int metricUnitsPerEm = 1000;
constexpr char32_t fallback = U'?';

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Fields are made side by side on this many threads at most; more would spend longer starting than working.
constexpr unsigned mostFieldThreads = 8;
/// Fewer glyphs than this are made on the calling thread alone.
constexpr size_t fewestGlyphsForThreads = 8;

/// Saved glyphs begin with this, and are of use only to the same version of the format below.
constexpr uint32_t savedFormat = 0x31594c47;

/// Glyphs as `SaveGlyphs` keeps them, in the machine's own byte order: the build that saves them ships them.
struct SavedGlyph {
    uint32_t code;
    float advance;
    std::array<float, 4> area;
    std::array<float, 4> uv;
    uint32_t visible;
};

struct SavedHeader {
    uint32_t format;
    uint32_t glyphCount;
    uint64_t fileDigest;
    std::array<int32_t, 3> shelf;
    uint32_t atlasRows;
};

/// Reads plain records off the front of a byte string, and says whether it ran short.
class SavedReader {
public:
    explicit SavedReader(std::string_view bytes) : rest(bytes) {}

    template <typename Record>
    bool Read(Record& record) {
        return Read(&record, sizeof record);
    }

    bool Read(void* to, size_t size) {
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

template <typename Record>
void Append(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

/// The library counts its users.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

FontPtr Open(const std::string& file, int pixelsPerEm) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    FontPtr font(TTF_OpenFontRW(stream, SDL_TRUE, pixelsPerEm), TTF_CloseFont);
    if (!font) {
        throw std::runtime_error(std::string("the font can't be read: ") + TTF_GetError());
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

/// An 8-bit surface's pixels within `area`, which may reach beyond it.
GreyImage Crop(const SDL_Surface& surface, const SDL_Rect& area) {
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
    explicit Face(std::string content)
        : file(std::move(content)), raster(Open(file, rasterPixelsPerEm)), metrics(Open(file, metricUnitsPerEm)) {}

    /// What tells this file from another.
    uint64_t Digest() const { return std::hash<std::string>{}(file); }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(metrics.get(), code) != 0; }

    float Advance(char32_t code) const {
        int advance = 0;
        TTF_GlyphMetrics32(metrics.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / metricUnitsPerEm;
    }

    // The pairs of a modern font reach only the shaper, so they are read off shaped text. Bars kern with nothing.
    float Kerning(char32_t first, char32_t second) const {
        return Width({U'|', first, second, U'|'}) - Width({U'|', first, U'|', second, U'|'}) + Advance(U'|');
    }

    /// The glyph's coverage with a margin for its distance field, and where that lies. Empty for a space.
    GreyImage Render(char32_t code, Rect& area) const {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        TTF_GlyphMetrics32(raster.get(), code, &left, &right, &bottom, &top, nullptr);
        // A shaded surface is indexed by coverage.
        const SurfacePtr surface(TTF_RenderGlyph32_Shaded(raster.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                 SDL_FreeSurface);
        if (!surface || right <= left || top <= bottom) {
            return {};
        }
        const auto padded = [](int length) { return (length + 1) / 2 * 2 + 2 * rasterMargin; };
        const SDL_Rect crop{std::max(left, 0) - rasterMargin,
                            std::max(TTF_FontAscent(raster.get()) - top, 0) - rasterMargin, padded(right - left),
                            padded(top - bottom)};
        const Vec2 corner(left - rasterMargin, top + rasterMargin - crop.h);
        area = {corner / float{rasterPixelsPerEm}, (corner + Vec2(crop.w, crop.h)) / float{rasterPixelsPerEm}};
        return Crop(*surface, crop);
    }

private:
    float Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(metrics.get(), EncodeUtf8(text).c_str(), &width, nullptr);
        return static_cast<float>(width) / metricUnitsPerEm;
    }

    FontLibrary library;
    const std::string file;
    FontPtr raster;
    FontPtr metrics;
};

struct Font::Due {
    GreyImage coverage;
    glm::ivec2 at;
};

Font::Font(std::string file, std::string_view saved)
    : face(std::make_unique<Face>(std::move(file))),
      atlas(std::make_shared<Texture>(atlasSize, atlasSize, PixelFormat::Alpha)) {
    if (saved.empty() || !Restore(saved)) {
        Bake(fallback, glyphs[fallback]);
    }
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew && !IsInvisible(code) && !(face->Has(code) && Bake(code, entry->second))) {
        entry->second = glyphs.at(fallback);
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{first} << 32 | second, 0.0f);
    if (isNew && !IsInvisible(first) && !IsInvisible(second) && face->Has(first) && face->Has(second)) {
        entry->second = face->Kerning(first, second);
    }
    return entry->second;
}

void Font::FinishGlyphs() {
    if (due.empty()) {
        return;
    }
    // The fields of a new screen's glyphs are most of the cost of its first frame.
    std::vector<GreyImage> fields(due.size());
    std::atomic<size_t> next = 0;
    const auto makeFields = [&] {
        for (size_t index = next++; index < due.size(); index = next++) {
            fields[index] = MakeDistanceField(due[index].coverage, reach * atlasPixelsPerEm);
        }
    };
    {
        const unsigned threads = due.size() < fewestGlyphsForThreads
                                     ? 1
                                     : std::clamp(std::thread::hardware_concurrency(), 1u, mostFieldThreads);
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < threads; ++helper) {
            helpers.emplace_back(makeFields);
        }
        makeFields();
    }
    for (size_t index = 0; index < due.size(); ++index) {
        atlas->Write(due[index].at.x, due[index].at.y, fields[index].width, fields[index].height, fields[index].pixels);
    }
    due.clear();
}

std::string Font::SaveGlyphs() {
    FinishGlyphs();
    const int rows = shelfY + shelfHeight;
    std::string bytes;
    Append(bytes, SavedHeader{.format = savedFormat,
                              .glyphCount = static_cast<uint32_t>(glyphs.size()),
                              .fileDigest = face->Digest(),
                              .shelf = {shelfX, shelfY, shelfHeight},
                              .atlasRows = static_cast<uint32_t>(rows)});
    // In the order of the characters, so that the same glyphs always save alike.
    for (const auto& [code, glyph] : std::map<char32_t, Glyph>(glyphs.begin(), glyphs.end())) {
        Append(bytes, SavedGlyph{.code = code,
                                 .advance = glyph.advance,
                                 .area = {glyph.area.min.x, glyph.area.min.y, glyph.area.max.x, glyph.area.max.y},
                                 .uv = {glyph.uv.min.x, glyph.uv.min.y, glyph.uv.max.x, glyph.uv.max.y},
                                 .visible = glyph.visible});
    }
    const std::span<const uint8_t> pixels = atlas->Pixels();
    bytes.append(reinterpret_cast<const char*>(pixels.data()), std::min(pixels.size(), size_t{atlasSize} * rows));
    return bytes;
}

bool Font::Restore(std::string_view saved) {
    SavedReader reader(saved);
    SavedHeader header{};
    if (!reader.Read(header) || header.format != savedFormat || header.fileDigest != face->Digest()) {
        return false;
    }
    const auto [savedX, savedY, savedHeight] = header.shelf;
    if (std::min({savedX, savedY, savedHeight}) < 0 || savedX > atlasSize || header.atlasRows > atlasSize ||
        savedY + int64_t{savedHeight} != header.atlasRows) {
        return false;
    }
    std::unordered_map<char32_t, Glyph> restored;
    for (uint32_t index = 0; index < header.glyphCount; ++index) {
        SavedGlyph glyph{};
        if (!reader.Read(glyph)) {
            return false;
        }
        restored[glyph.code] = {.advance = glyph.advance,
                                .area = {{glyph.area[0], glyph.area[1]}, {glyph.area[2], glyph.area[3]}},
                                .uv = {{glyph.uv[0], glyph.uv[1]}, {glyph.uv[2], glyph.uv[3]}},
                                .visible = glyph.visible != 0};
    }
    std::vector<uint8_t> pixels(size_t{atlasSize} * header.atlasRows);
    if (!restored.contains(fallback) || !reader.Read(pixels.data(), pixels.size()) || !reader.AtEnd()) {
        return false;
    }
    if (!pixels.empty()) {
        atlas->Write(0, 0, atlasSize, static_cast<int>(header.atlasRows), pixels);
    }
    glyphs = std::move(restored);
    std::tie(shelfX, shelfY, shelfHeight) = std::tuple(savedX, savedY, savedHeight);
    return true;
}

bool Font::Bake(char32_t code, Glyph& glyph) {
    glyph.advance = face->Advance(code);
    GreyImage coverage = face->Render(code, glyph.area);
    glyph.visible = !coverage.pixels.empty();
    if (!glyph.visible) {
        return true;
    }
    // The field has half the coverage's pixels each way.
    const auto at = Pack(coverage.width / 2, coverage.height / 2, glyph.uv);
    if (at) {
        due.push_back({std::move(coverage), *at});
    }
    return at.has_value();
}

std::optional<glm::ivec2> Font::Pack(int width, int height, Rect& uv) {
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
