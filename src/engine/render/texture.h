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
    /// Gives a fresh copy of all pixels, which the caller may scribble on, at 1 / 2^level of the full width and
    /// height: so the first of those that the GPU keeps is never held in main memory at a larger size.
    using Decoder = std::function<std::shared_ptr<uint8_t>(int level)>;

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

/// Puts the mean of each 2 x 2 block of an RGBA image at the start of its own buffer, row after row.
void HalveImage(uint8_t* pixels, size_t width, size_t height);
/// The same into another buffer, or into the image's own at `to == pixels`.
void HalveImage(const uint8_t* pixels, size_t width, size_t height, uint8_t* to);

}  // namespace PL
