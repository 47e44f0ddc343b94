/*
 * Builds a transform from three axis columns and an origin, inverts it even when an axis is flat,
 * and uses that inverse to take screen points back to the world.
 */
#include "engine/render/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace PL {

Transform Transform::From(Vec3 position, Vec3 rotation, Vec3 scale) {
    if (rotation == Vec3(0)) {
        return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    }
    const Vec3 angles = glm::radians(rotation);
    // A point is scaled first, then turned about z, x and y in that order.
    glm::mat4 turn = glm::rotate(glm::mat4(1), angles.y, {0, 1, 0});
    turn = glm::rotate(turn, angles.x, {1, 0, 0});
    turn = glm::rotate(turn, angles.z, {0, 0, 1});
    return {Vec3(turn[0]) * scale.x, Vec3(turn[1]) * scale.y, Vec3(turn[2]) * scale.z, position};
}

Transform Transform::Inverse() const {
    glm::mat3 axes(x, y, z);
    glm::mat3 keep(1);
    for (int i = 0; i < 3; ++i) {
        // A flat axis has no inverse, so a unit axis stands in and `keep` zeroes that row
        // afterwards: unrotated scale (2, 0, 1) inverts to (0.5, 0, 1).
        if (glm::dot(axes[i], axes[i]) < 1e-16f) {
            axes[i] = keep[i];
            keep[i][i] = 0;
        }
    }
    // Axes that still lie in one plane give all zeros rather than a division by zero.
    const glm::mat3 inverse = glm::determinant(axes) == 0 ? glm::mat3(0) : keep * glm::inverse(axes);
    return {inverse[0], inverse[1], inverse[2], inverse * -origin};
}

Vec3 Transform::Scale() const {
    return {glm::length(x), glm::length(y), glm::length(z)};
}

Vec3 Projection::ToWorld(Vec2 screen, float depth) const {
    const Vec2 seen = (screen - center) / PixelsPerUnit(depth);
    return view.Inverse().Point({seen.x, seen.y, depth});
}

}  // namespace PL
