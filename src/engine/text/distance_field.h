#pragma once

#include <cstdint>
#include <vector>

namespace PL {

/// A picture of one byte a pixel, top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// Turns a shape's coverage into its signed distance at half the resolution: 128 on the edge, 255 at `spread` pixels of
/// the result inside it and 0 at as many outside. Both sides of `coverage` must be even.
GreyImage MakeDistanceField(const GreyImage& coverage, float spread);

}  // namespace PL
