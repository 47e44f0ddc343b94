#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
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

glm::ivec2 ReducedSize(glm::ivec2 fullSize, int reduction) {
    const double scale = std::exp2(-reduction / 4.0);
    const auto reduced = [&](int length) {
        const int even =
            reduction % 4 == 0 ? length >> (reduction / 4) : 2 * static_cast<int>(std::lround(length * scale / 2));
        return std::clamp(even, std::min(length, 1), length);
    };
    return {reduced(fullSize.x), reduced(fullSize.y)};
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

ImageShrinker::ImageShrinker(glm::ivec2 fromSize, glm::ivec2 toSize, uint8_t* to)
    : toSize(toSize),
      to(to),
      columnEdges(Edges(fromSize.x, toSize.x)),
      rowEdges(Edges(fromSize.y, toSize.y)),
      across(static_cast<size_t>(toSize.x + 1) * 4),
      current(static_cast<size_t>(toSize.x) * 4) {}

std::vector<uint32_t> ImageShrinker::Edges(int from, int to) {
    if (to > from || to <= 0) {
        throw std::invalid_argument("An image can only be shrunk");
    }
    // Rounded from one end to the other, so that the parts of each smaller pixel always add up to a whole one.
    std::vector<uint32_t> edges(static_cast<size_t>(from) + 1);
    for (size_t i = 0; i < edges.size(); ++i) {
        edges[i] = static_cast<uint32_t>((uint64_t{256} * to * i + static_cast<uint64_t>(from) / 2) / from);
    }
    return edges;
}

void ImageShrinker::Add(std::span<const uint8_t> row) {
    if (static_cast<size_t>(rowsAdded) + 1 >= rowEdges.size() || row.size() < (columnEdges.size() - 1) * 4) {
        throw std::out_of_range("The row does not fit the image");
    }
    // No pixel is wider than a smaller one, so it covers one or two of them: `across` has room for a second past the
    // last. Art is mostly clear, and a clear pixel adds nothing.
    std::ranges::fill(across, 0);
    for (size_t x = 0; x + 1 < columnEdges.size(); ++x) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &row[x * 4], sizeof pixel);
        const uint32_t start = columnEdges[x];
        const uint32_t end = columnEdges[x + 1];
        // A pixel of a picture shrunk more than 512 times may cover nothing of the smaller one.
        if (pixel == 0 || end == start) {
            continue;
        }
        const uint32_t first = std::min(end, (start / 256 + 1) * 256) - start;
        const uint32_t second = end - start - first;
        uint32_t* sum = &across[start / 256 * 4];
        for (size_t channel = 0; channel < 4; ++channel) {
            const uint32_t value = row[x * 4 + channel];
            sum[channel] += first * value;
            sum[channel + 4] += second * value;
        }
    }
    AddDown(std::span(across).first(current.size()));
    ++rowsAdded;
}

void ImageShrinker::AddDown(std::span<const uint32_t> sums) {
    const uint32_t start = rowEdges[static_cast<size_t>(rowsAdded)];
    const uint32_t end = rowEdges[static_cast<size_t>(rowsAdded) + 1];
    const uint32_t boundary = (start / 256 + 1) * 256;
    const uint32_t upper = std::min(end, boundary) - start;
    for (size_t i = 0; i < sums.size(); ++i) {
        current[i] += upper * sums[i];
    }
    if (end < boundary) {
        return;
    }
    // Each smaller pixel is 256 x 256 parts of the larger ones' values.
    uint8_t* out = to + static_cast<size_t>(start / 256) * current.size();
    for (size_t i = 0; i < current.size(); ++i) {
        out[i] = static_cast<uint8_t>((current[i] + 32768) >> 16);
    }
    const uint32_t lower = end - boundary;
    for (size_t i = 0; i < sums.size(); ++i) {
        current[i] = lower * sums[i];
    }
}

Picture Picture::Of(std::shared_ptr<const Texture> texture) {
    const Vec2 size = texture->Size();
    return {.texture = std::move(texture), .uv = {{0, 0}, {1, 1}}, .size = size};
}

}  // namespace PL
