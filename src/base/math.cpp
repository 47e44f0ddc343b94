/*
 * Parses hex colours, combines and tests rectangles, and turns doubles into ints. Both int
 * conversions round first and then share one saturating cast.
 */
#include "base/math.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <glm/common.hpp>

namespace PL {
namespace {

int Saturate(double whole) {
    // Casting a double beyond the range of int is undefined, so 3e9 is clamped to INT_MAX first.
    // NaN would pass through the clamp, hence its own test.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end: "#12g456" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#ff000080" shifts down to 0xff0000 and leaves 0x80, an alpha of 128/255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xffU) / 255);
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a min beyond the max, which `IsEmpty` reports and `Overlaps`
    // relies on.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

}  // namespace PL
