#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"

namespace PL {

/// An image in main memory: opaque RGBA, top row first.
struct Bitmap {
    /// `point` is in pixels from the bottom left, like every screen position.
    Color At(Vec2 point) const;
    /// Throws if the file can't be written.
    void SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace PL
