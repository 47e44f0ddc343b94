#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace PL::Art {

/// RGBA pixels as a QOI file: lossless like PNG and a little larger, but several times as fast to load.
std::string EncodeQoi(std::span<const uint8_t> pixels, int width, int height);

}  // namespace PL::Art
