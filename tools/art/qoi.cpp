/*
 * Encodes RGBA pixels as QOI. For each pixel EncodeQoi takes the first that fits: a run, a
 * reference into 64 recent pixels, a small change from the last pixel, or the pixel in full. A
 * decoder keeps the same table and last pixel, so both are updated after every pixel, in runs too.
 */
#include "qoi.h"

#include <array>
#include <initializer_list>

namespace PL::Art {
namespace {

using Pixel = std::array<uint8_t, 4>;

constexpr int recentTag = 0x00;
constexpr int greenStepTag = 0x80;
constexpr int runTag = 0xc0;
constexpr int literalTag = 0xff;
constexpr int longestRun = 62;

void Append(std::string& file, std::initializer_list<int> bytes) {
    for (const int byte : bytes) {
        file += static_cast<char>(byte);
    }
}

// From (10, 10, 10) to (15, 14, 12) at equal alpha, green steps by 4, red by 1 more and blue by 2
// less than green, giving the bytes 0xa4 and 0x96.
void AppendChange(std::string& file, const Pixel& from, const Pixel& to) {
    const int green = to[1] - from[1];
    const int red = to[0] - from[0] - green;
    const int blue = to[2] - from[2] - green;
    const auto fits = [](int step, int limit) { return step >= -limit && step < limit; };
    if (to[3] == from[3] && fits(green, 32) && fits(red, 8) && fits(blue, 8)) {
        Append(file, {greenStepTag | (green + 32), (red + 8) << 4 | (blue + 8)});
    } else {
        Append(file, {literalTag, to[0], to[1], to[2], to[3]});
    }
}

}  // namespace

std::string EncodeQoi(std::span<const uint8_t> pixels, int width, int height) {
    std::string file = "qoif";
    // The sizes are big-endian with their two high bytes fixed at 0, so each must be below 65536.
    Append(file, {0, 0, width >> 8, width, 0, 0, height >> 8, height, 4, 0});

    std::array<Pixel, 64> recent{};
    Pixel last = {0, 0, 0, 255};
    int run = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const Pixel pixel = {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
        const int slot = (pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64;
        run = pixel == last ? run % longestRun + 1 : 0;
        if (run > 1) {
            // The low bits hold the run's length less one, so a longer run just raises the last
            // byte.
            ++file.back();
        } else if (run == 1) {
            Append(file, {runTag});
        } else if (recent[slot] == pixel) {
            Append(file, {recentTag | slot});
        } else {
            AppendChange(file, last, pixel);
        }
        last = recent[slot] = pixel;
    }
    Append(file, {0, 0, 0, 0, 0, 0, 0, 1});
    return file;
}

}  // namespace PL::Art
