#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/math.h"

namespace PL {

enum class PixelFormat : uint8_t {
    /// Four bytes a pixel, with premultiplied alpha.
    Rgba,
    /// One byte a pixel, drawn as white of that opacity.
    Alpha,
};

/// Pixels to draw with, top row first. A texture knows nothing of the GPU: the renderer keeps a copy
/// there for as long as the texture lives, so textures can be made and changed without a window.
/// Always held by a shared pointer.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// Gives a fresh copy of all pixels, which the caller may scribble on, at `ReducedSize` of the full size: so the
    /// first of those that the GPU keeps is never held in main memory at a larger size.
    using Decoder = std::function<std::shared_ptr<uint8_t>(int reduction)>;

    /// Art is kept at most this many quarter steps of halving below its full size, that is at half of it.
    static constexpr int mostReduction = 4;

    /// Transparent until it is written to, or until a camera draws into it.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Finished art. It is decoded only when first drawn, and no copy stays in main memory.
    Texture(int width, int height, Decoder decoder);

    /// Replaces a block of pixels; `block` holds its rows without padding.
    void Write(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block);

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// What `Write` has left, from the top row down to one below the lowest written, since an atlas that is filled
    /// from the top holds mostly empty rows: the one more is empty too, so that filtering along the lowest written row
    /// blends in nothing. Empty before the first call.
    std::span<const uint8_t> Pixels() const { return pixels; }
    /// The rows that `Pixels` holds.
    int PixelRows() const;
    /// Rises with every change.
    uint32_t Version() const { return version; }

    const int width;
    const int height;
    const PixelFormat format = PixelFormat::Rgba;
    const Decoder decoder;

private:
    std::vector<uint8_t> pixels;
    uint32_t version = 0;
};

/// `reduction` quarter steps of halving below `fullSize`: even between the halvings, so that reduced copies of it halve
/// it exactly.
glm::ivec2 ReducedSize(glm::ivec2 fullSize, int reduction);

/// Puts the mean of each 2 x 2 block of an RGBA image at the start of its own buffer, row after row.
void HalveImage(uint8_t* pixels, size_t width, size_t height);
/// The same into another buffer, or into the image's own at `to == pixels`.
void HalveImage(const uint8_t* pixels, size_t width, size_t height, uint8_t* to);

/// Shrinks an RGBA image to any size no larger, each pixel the mean of what it covers, taking one row at a time so that
/// the larger image is never held whole.
class ImageShrinker {
public:
    /// Into `to`, which has room for `toSize`.
    ImageShrinker(glm::ivec2 fromSize, glm::ivec2 toSize, uint8_t* to);

    /// The larger image's next row, from the top.
    void Add(std::span<const uint8_t> row);

private:
    /// Where a pixel of the larger image starts and ends across the smaller, in 256ths of its pixels.
    static std::vector<uint32_t> Edges(int from, int to);
    /// Adds `sums` into the rows that the next of the larger image's rows covers.
    void AddDown(std::span<const uint32_t> sums);

    const glm::ivec2 toSize;
    uint8_t* to;
    const std::vector<uint32_t> columnEdges;
    const std::vector<uint32_t> rowEdges;
    int rowsAdded = 0;
    /// The larger row summed across into the smaller's pixels.
    std::vector<uint32_t> across;
    /// The smaller row that is being summed.
    std::vector<uint32_t> current;
};

}  // namespace PL
