#include "engine/render/texture.h"

#include <algorithm>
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
    pixels.resize(static_cast<size_t>(pixelBytes * width * height));
    for (ptrdiff_t row = 0; row < blockHeight; ++row) {
        std::copy_n(block.begin() + row * rowBytes, rowBytes, pixels.begin() + ((y + row) * width + x) * pixelBytes);
    }
    ++version;
}

Picture Picture::Of(std::shared_ptr<const Texture> texture) {
    const Vec2 size = texture->Size();
    return {.texture = std::move(texture), .uv = {{0, 0}, {1, 1}}, .size = size};
}

}  // namespace PL
