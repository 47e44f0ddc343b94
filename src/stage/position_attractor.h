#pragma once

#include <functional>

#include "base/math.h"

namespace PL {

/// Says where something that flies to a target is at each moment of its flight.
class IPositionAttractor {
public:
    virtual ~IPositionAttractor() = default;

    virtual Vec3 CalculatePosition(Vec3 initialPosition, Vec3 currentPosition, Vec3 targetPosition, float duration,
                                   float time) const = 0;
};

using EaseFunction = std::function<float(float)>;

/// Flies along an arc whose centre lies to one side of the straight way.
class SphericalCurvedPositionAttractor final : public IPositionAttractor {
public:
    enum class LookMode { LeftSide, RightSide, Auto };

    /// `arcStraightness` is how far to the side the centre lies: the farther, the flatter the arc.
    /// With 0 the arc goes round the world's origin.
    SphericalCurvedPositionAttractor(float arcStraightness, LookMode lookMode, EaseFunction easeFunction);

    Vec3 CalculatePosition(Vec3 initialPosition, Vec3 currentPosition, Vec3 targetPosition, float duration,
                           float time) const override;
    Vec3 GetCurvedPointToTarget(Vec3 from, Vec3 to, float t) const;

private:
    float arcStraightness;
    LookMode lookMode;
    EaseFunction easeFunction;
};

namespace VectorUtils {

/// Turns evenly about `center` from `a` to `b`, while the distance from it changes evenly too.
Vec3 SlerpWithCustomCenter(Vec3 a, Vec3 b, Vec3 center, float t);

}  // namespace VectorUtils

}  // namespace PL
