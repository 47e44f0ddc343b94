#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/picture.h"

namespace PL {

Texture::Texture(int width, int height, PixelFormat format) : width(width), height(height), format(format) {}

Texture::Texture(int width, int height, Decoder decoder) : width(width), height(height), decoder(std::move(decoder)) {}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block) {
    const ptrdiff_t pixelBytes = format == PixelFormat::Rgba ? 4 : 1;
    const ptrdiff_t rowBytes = blockWidth * pixelBytes;
    if (x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height ||
        std::ssize(block) < rowBytes * blockHeight) {
        throw std::out_of_range("The block does not fit the texture");
    }
    const auto bytes = static_cast<size_t>(pixelBytes * width * std::min(y + blockHeight + 1, height));
    if (bytes > pixels.size()) {
        // Just so much, since it grows a band of glyphs at a time.
        pixels.reserve(bytes);
        pixels.resize(bytes);
    }
    for (ptrdiff_t row = 0; row < blockHeight; ++row) {
        std::copy_n(block.begin() + row * rowBytes, rowBytes, pixels.begin() + ((y + row) * width + x) * pixelBytes);
    }
    ++version;
}

int Texture::PixelRows() const {
    return static_cast<int>(pixels.size() / static_cast<size_t>(width * (format == PixelFormat::Rgba ? 4 : 1)));
}

void HalveImage(uint8_t* pixels, size_t width, size_t height) {
    HalveImage(pixels, width, height, pixels);
}

void HalveImage(const uint8_t* pixels, size_t width, size_t height, uint8_t* to) {
    // Two pixels at a time, with every second byte masked off to leave room for the sums.
    constexpr uint64_t evenBytes = 0x00ff00ff00ff00ff;
    const auto mean = [](uint64_t upper, uint64_t lower) {
        const uint64_t sums = (upper & evenBytes) + (lower & evenBytes);
        return static_cast<uint32_t>((sums + (sums >> 32) + 0x00020002) >> 2 & evenBytes);
    };
    for (size_t y = 0; y + 1 < height; y += 2) {
        for (size_t x = 0; x + 1 < width; x += 2, to += 4) {
            uint64_t upper = 0;
            uint64_t lower = 0;
            std::memcpy(&upper, pixels + (y * width + x) * 4, sizeof upper);
            std::memcpy(&lower, pixels + ((y + 1) * width + x) * 4, sizeof lower);
            const uint32_t pixel = mean(upper, lower) | mean(upper >> 8, lower >> 8) << 8;
            std::memcpy(to, &pixel, sizeof pixel);
        }
    }
}

Picture Picture::Of(std::shared_ptr<const Texture> texture) {
    const Vec2 size = texture->Size();
    return {.texture = std::move(texture), .uv = {{0, 0}, {1, 1}}, .size = size};
}

}  // namespace PL
