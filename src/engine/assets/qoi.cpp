#include "engine/assets/qoi.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace PL {
namespace {

using Pixel = std::array<uint8_t, 4>;

constexpr size_t headerSize = 14;
/// Longer than any chunk, so one that starts before it can be read without a check.
constexpr size_t endMarkSize = 8;

constexpr int recentTag = 0x00;
constexpr int smallStepTag = 0x40;
constexpr int greenStepTag = 0x80;
constexpr int colorTag = 0xfe;
constexpr int literalTag = 0xff;

size_t BigEndianAt(const uint8_t* bytes) {
    return size_t{bytes[0]} << 24 | size_t{bytes[1]} << 16 | size_t{bytes[2]} << 8 | bytes[3];
}

Pixel Stepped(Pixel pixel, int red, int green, int blue) {
    return {static_cast<uint8_t>(pixel[0] + red), static_cast<uint8_t>(pixel[1] + green),
            static_cast<uint8_t>(pixel[2] + blue), pixel[3]};
}

}  // namespace

bool DecodeQoi(std::string_view file, std::span<uint8_t> pixels) {
    const auto* from = reinterpret_cast<const uint8_t*>(file.data());
    if (file.size() < headerSize + endMarkSize || !file.starts_with("qoif") ||
        BigEndianAt(from + 4) * BigEndianAt(from + 8) != pixels.size() / sizeof(Pixel)) {
        return false;
    }
    const uint8_t* end = from + file.size() - endMarkSize;
    from += headerSize;

    std::array<Pixel, 64> recent{};
    Pixel pixel = {0, 0, 0, 255};
    uint8_t* to = pixels.data();
    size_t left = pixels.size() / sizeof(Pixel);
    while (left > 0 && from < end) {
        const int first = *from++;
        const int tag = first & 0xc0;
        const int value = first & 0x3f;
        size_t count = 1;
        if (first == colorTag || first == literalTag) {
            pixel = {from[0], from[1], from[2], first == literalTag ? from[3] : pixel[3]};
            from += first == literalTag ? 4 : 3;
        } else if (tag == recentTag) {
            pixel = recent[value];
        } else if (tag == smallStepTag) {
            pixel = Stepped(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else if (tag == greenStepTag) {
            const int green = value - 32;
            const int others = *from++;
            pixel = Stepped(pixel, green + (others >> 4) - 8, green, green + (others & 15) - 8);
        } else {
            count = std::min<size_t>(value + 1, left);
        }
        recent[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
        for (left -= count; count > 0; --count, to += sizeof(Pixel)) {
            std::memcpy(to, pixel.data(), sizeof(Pixel));
        }
    }
    return left == 0;
}

}  // namespace PL
