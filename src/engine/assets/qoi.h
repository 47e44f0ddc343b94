#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace PL {

/// Unpacks a QOI image as RGBA a stretch of pixels at a time, from the top row, so that a caller which shrinks it
/// never needs room for the whole.
class QoiReader {
public:
    /// Reads nothing of a file that is too short to be an image, whose `Width` is then 0.
    explicit QoiReader(std::string_view file);

    size_t Width() const { return width; }
    size_t Height() const { return height; }
    /// Fills `pixels` with the next ones. False if the file ends or is damaged before they are all there.
    bool Read(std::span<uint8_t> pixels);

private:
    using Pixel = std::array<uint8_t, 4>;

    const uint8_t* from = nullptr;
    const uint8_t* end = nullptr;
    size_t width = 0;
    size_t height = 0;
    std::array<Pixel, 64> recent{};
    Pixel pixel = {0, 0, 0, 255};
    /// What is left of a run that the last call cut short.
    size_t repeats = 0;
};

/// Unpacks a QOI image as RGBA. False if the file is damaged, or its image is not just as large as `pixels`.
bool DecodeQoi(std::string_view file, std::span<uint8_t> pixels);

}  // namespace PL
