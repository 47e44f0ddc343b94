#pragma once

#include "base/math.h"

namespace PL {

class Widget;

/// Sets a few sparkles around the middle of a picture, at most `reach` away, that flash in turn for as long as it
/// lives.
void AddTwinkles(Widget& picture, Vec2 reach);

}  // namespace PL
