#pragma once

#include <array>

#include "base/math.h"

namespace PL {

/// The shapes of screen that every layout must hold in: a phone, a tall phone, a tablet and a wide window.
inline const std::array<Vec2, 4> screenShapes{Vec2(540, 960), Vec2(1080, 2340), Vec2(768, 1024), Vec2(1400, 700)};

}  // namespace PL
