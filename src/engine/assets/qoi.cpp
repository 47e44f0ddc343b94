/*
 * Decodes a QOI image chunk by chunk. The constructor checks the header and sets the bounds; each
 * Read goes on from the byte, the pixel and the run where the last one stopped, so the calls yield
 * the pixels strictly in order. A chunk either gives the next pixel or repeats the current one.
 */
#include "engine/assets/qoi.h"

#include <algorithm>
#include <cstring>

namespace PL {
namespace {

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

std::array<uint8_t, 4> Stepped(std::array<uint8_t, 4> pixel, int red, int green, int blue) {
    return {static_cast<uint8_t>(pixel[0] + red), static_cast<uint8_t>(pixel[1] + green),
            static_cast<uint8_t>(pixel[2] + blue), pixel[3]};
}

}  // namespace

QoiReader::QoiReader(std::string_view file) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    if (file.size() >= headerSize + endMarkSize && file.starts_with("qoif")) {
        width = BigEndianAt(bytes + 4);
        height = BigEndianAt(bytes + 8);
        from = bytes + headerSize;
        end = bytes + file.size() - endMarkSize;
    }
}

bool QoiReader::Read(std::span<uint8_t> pixels) {
    uint8_t* to = pixels.data();
    size_t left = pixels.size() / sizeof(Pixel);
    while (left > 0 && (repeats > 0 || from < end)) {
        size_t count = 1;
        if (repeats > 0) {
            count = repeats;
        } else if (const int first = *from++; first == colorTag || first == literalTag) {
            // Tested before the two-bit tags, whose mask would take 0xfe and 0xff for runs; a run
            // chunk is therefore 62 pixels at most.
            pixel = {from[0], from[1], from[2], first == literalTag ? from[3] : pixel[3]};
            from += first == literalTag ? 4 : 3;
        } else if (const int tag = first & 0xc0, value = first & 0x3f; tag == recentTag) {
            pixel = recent[value];
        } else if (tag == smallStepTag) {
            // 0x7b has the value bits 111011, so red and blue step by 1 and green by 0. Sums wrap:
            // 255 plus 1 is 0.
            pixel = Stepped(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else if (tag == greenStepTag) {
            const int green = value - 32;
            const int others = *from++;
            // For 0xa5 and then 0x9a, green steps by 5, red by 5 + 9 - 8 = 6 and blue by 5 + 10 -
            // 8 = 7.
            pixel = Stepped(pixel, green + (others >> 4) - 8, green, green + (others & 15) - 8);
        } else {
            count = static_cast<size_t>(value) + 1;
        }
        recent[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
        // A run of 10 with room for 4 writes 4 and leaves 6 for the next call.
        repeats = count - std::min(count, left);
        for (left -= count - repeats, count -= repeats; count > 0; --count, to += sizeof(Pixel)) {
            std::memcpy(to, pixel.data(), sizeof(Pixel));
        }
    }
    return left == 0;
}

bool DecodeQoi(std::string_view file, std::span<uint8_t> pixels) {
    QoiReader reader(file);
    // The width check matters when `pixels` is empty: a refused file measures 0 by 0, which would
    // match.
    return reader.Width() * reader.Height() == pixels.size() / 4 && reader.Width() > 0 && reader.Read(pixels);
}

}  // namespace PL
