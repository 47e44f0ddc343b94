#pragma once

#include <initializer_list>
#include <vector>

namespace PL {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

inline constexpr float defaultOvershoot = 1.70158f;

/// The eased value of `t`, from 0 to 1. `amplitude` is the overshoot of the back eases and the swing of the elastic
/// ones, where a value below 1 damps the swing; `period` is the elastic wave's share of the whole, 0.3 if 0.
float Evaluate(Ease ease, float t, float amplitude = defaultOvershoot, float period = 0);

/// A smooth curve through keyframes in order of time. It is level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// 0 without keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace PL
