#pragma once

#include <filesystem>
#include <vector>

#include "drawing.h"

namespace PL::Art {

/// Rasterises the drawings and packs them into `folder`: atlas.qoi, with premultiplied alpha, and
/// atlas.json, which says where each one lies.
void WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder);

}  // namespace PL::Art
