#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace PL {

/// Unpacks a QOI image as RGBA. False if the file is damaged, or its image is not just as large as `pixels`.
bool DecodeQoi(std::string_view file, std::span<uint8_t> pixels);

}  // namespace PL
