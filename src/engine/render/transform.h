#pragma once

#include "base/math.h"

namespace PL {

/// An affine map of space: where it takes the three axes and the origin.
struct Transform {
    /// Scales, turns (degrees about z, then x, then y; positive z is anticlockwise on screen), then moves.
    static Transform From(Vec3 position, Vec3 rotation, Vec3 scale);

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return Direction(p) + origin; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    /// An axis that is scaled to nothing maps back to 0, so that hidden nodes breed no NaN.
    Transform Inverse() const;
    /// The lengths of the axes.
    Vec3 Scale() const;

    Vec3 x = {1, 0, 0};
    Vec3 y = {0, 1, 0};
    Vec3 z = {0, 0, 1};
    Vec3 origin{0};
};

/// How a camera flattens the world into pixels, counted from the bottom left of its target. The
/// default one takes world units for pixels, as the overlay does.
struct Projection {
    /// The result's z is the distance in front of the camera.
    Vec3 ToScreen(Vec3 world) const {
        const Vec3 seen = view.Point(world);
        const float factor = PixelsPerUnit(seen.z);
        return {center.x + seen.x * factor, center.y + seen.y * factor, seen.z};
    }
    Vec3 ToWorld(Vec2 screen, float depth) const;

    float PixelsPerUnit(float depth) const { return perspective ? zoom / (depth > nearest ? depth : nearest) : zoom; }

    static constexpr float nearest = 0.01f;

    /// From the world into the camera's own space.
    Transform view;
    Vec2 center{0};
    /// Pixels per unit; with perspective, at a distance of one unit.
    float zoom = 1;
    bool perspective = false;
};

}  // namespace PL
