#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace PL {

std::string VertexShaderSource();
/// One small program for each shading: a software rasteriser would pay for every branch of a large one.
std::string FragmentShaderSource(Shading shading, bool textured);

}  // namespace PL
