#pragma once

#include <memory>

#include "base/math.h"
#include "engine/render/texture.h"

namespace PL {

/// The edges of a picture that keep their size when it is stretched.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// One drawing within a texture. A cheap value that keeps its texture alive; the default one is
/// empty and draws nothing. Lengths are design pixels.
struct Picture {
    /// The whole of a texture, such as the one a camera draws into.
    static Picture Of(std::shared_ptr<const Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Picture& other) const { return texture == other.texture && uv == other.uv; }

    /// Its size in the scene.
    Vec2 WorldSize() const { return size / pixelsPerUnit; }

    std::shared_ptr<const Texture> texture;
    /// In fractions of the texture, from its top left.
    Rect uv;
    Vec2 size{0};
    /// In fractions of the picture, from its bottom left.
    Vec2 pivot = {0.5f, 0.5f};
    SliceBorders borders;
    /// What lies between the top and bottom borders is repeated, not stretched.
    bool repeatsUpwards = false;
    float pixelsPerUnit = 1;
};

}  // namespace PL
