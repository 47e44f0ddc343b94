/*
 * Computes points on a curved flight from the start, the target and the time elapsed. The time
 * becomes a progress from 0 to 1, the ease bends it, and the result turns about a centre beside
 * the middle of the way. Nothing is stored between calls, so the points can be asked for in any
 * order.
 */
#include "stage/position_attractor.h"

#include <glm/geometric.hpp>

namespace PL {
namespace {

constexpr float tiny = 0.00001f;

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    const float fromLength = glm::length(a);
    const float toLength = glm::length(b);
    // Lands exactly on `b` at the end, and avoids dividing by a length near zero, which has no
    // direction.
    if (t == 1 || fromLength < tiny || toLength < tiny) {
        return Lerp(a, b, t);
    }
    const Vec3 from = a / fromLength;
    const float along = glm::dot(from, b / toLength);
    // What is left of b's direction at right angles to `from`; its length is the sine of the angle
    // between them and `along` the cosine.
    Vec3 across = b / toLength - from * along;
    const float angle = std::atan2(glm::length(across), along) * t;
    if (glm::length(across) < tiny) {
        // Between opposite directions any way round will do; this one stays in the plane of the screen.
        across = glm::length(Vec2(from)) < tiny ? Vec3(1, 0, 0) : Vec3(-from.y, from.x, 0);
    }
    // Halfway from (2, 0, 0) to (0, 4, 0) the angle is 45 degrees and the length 3, which gives
    // about (2.12, 2.12, 0).
    return (from * std::cos(angle) + glm::normalize(across) * std::sin(angle)) * Lerp(fromLength, toLength, t);
}

}  // namespace

SphericalCurvedPositionAttractor::SphericalCurvedPositionAttractor(float arcStraightness, LookMode lookMode,
                                                                   EaseFunction easeFunction)
    : arcStraightness(arcStraightness), lookMode(lookMode), easeFunction(std::move(easeFunction)) {}

Vec3 SphericalCurvedPositionAttractor::CalculatePosition(Vec3 initialPosition, Vec3 /*currentPosition*/,
                                                         Vec3 targetPosition, float duration, float time) const {
    const float progress = duration > 0 ? Clamp01(time / duration) : 1;
    return GetCurvedPointToTarget(initialPosition, targetPosition, easeFunction(progress));
}

Vec3 SphericalCurvedPositionAttractor::GetCurvedPointToTarget(Vec3 from, Vec3 to, float t) const {
    if (arcStraightness == 0) {
        return VectorUtils::SlerpWithCustomCenter(from, to, Vec3(0), t);
    }
    const Vec2 way = to - from;
    const float length = glm::length(way);
    const Vec3 normal = length > tiny ? Vec3(-way.y, way.x, 0) / length : Vec3(0);
    const float side = lookMode == LookMode::LeftSide ? -1 : 1;
    // From (0, 0) to (10, 0) the normal is (0, 1), so a straightness of 300 puts the centre at (5,
    // -300) for LeftSide and at (5, 300) for the other modes.
    return VectorUtils::SlerpWithCustomCenter(from, to, (from + to) / 2.0f + normal * (arcStraightness * side), t);
}

Vec3 VectorUtils::SlerpWithCustomCenter(Vec3 a, Vec3 b, Vec3 center, float t) {
    return center + Slerp(a - center, b - center, Clamp01(t));
}

}  // namespace PL
