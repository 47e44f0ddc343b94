/*
 * Computes eased values and keyframe curves. Arithmetic on the enumerator splits an ease into a
 * family and a direction; each family supplies one inward shape, which is mirrored for the other
 * directions. Curves work apart from that, by a cubic between the two keys around a time.
 */
#include "base/ease.h"

#include <algorithm>

#include "base/math.h"

namespace PL {
namespace {

// Must keep the order of the threes in `Ease`, as an index is cast to it.
enum class Family { Sine, Quad, Cubic, Expo, Back, Bounce, Elastic };

float OutBounce(float t) {
    // Four parabolic hops, each half as long and a quarter as high as the one before.
    const float x = t * 2.75f;
    // Neighbouring hops meet at 1: at x = 2, 0.25 + 0.75 and 0.0625 + 0.9375.
    const auto hop = [x](float middle, float low) { return (x - middle) * (x - middle) + low; };
    if (x < 1) {
        return hop(0, 0);
    }
    if (x < 2) {
        return hop(1.5f, 0.75f);
    }
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float OutElastic(float t, float amplitude, float period) {
    // Makes the sine -1 / amplitude at t = 0, or -1 for a small amplitude, so that the result
    // starts from 0.
    const float phase = amplitude > 1 ? std::asin(1 / amplitude) : pi / 2;
    const float angle = 2 * pi * t / period - phase;
    // A small amplitude damps only the swings; the first rise must still start from 0.
    const float swing = amplitude >= 1 || angle > 0 ? amplitude : 1;
    return 1 + swing * std::exp2(-10 * t) * std::sin(angle);
}

float EaseIn(Family family, float t, float amplitude, float period) {
    // Keeps the ends exact: Expo's formula would give 2^-10 at 0.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Back:
        return t * t * ((amplitude + 1) * t - amplitude);
    case Family::Bounce:
        return 1 - OutBounce(1 - t);
    case Family::Elastic:
        break;
    }
    return 1 - OutElastic(1 - t, amplitude, period > 0 ? period : 0.3f);
}

}  // namespace

float Evaluate(Ease ease, float t, float amplitude, float period) {
    if (ease == Ease::Linear) {
        return Clamp01(t);
    }
    // The eases come in threes, and the last two of each are mirror images of the first.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [=](float x) { return EaseIn(static_cast<Family>(index / 3), x, amplitude, period); };
    // OutQuad has index 4, so family 1 (Quad) and remainder 1: t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key later than `time`. Of several keys at one time the last becomes `from`, so
    // `span` is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are value per time, hence the factor `span`. The term is 0 at both keys, so the curve
    // still passes through them.
    const float slopes = span * t * (1 - t) * (from.outSlope * (1 - t) - next->inSlope * t);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + slopes;
}

}  // namespace PL
