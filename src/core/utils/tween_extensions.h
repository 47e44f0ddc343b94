#pragma once

#include <functional>

#include "base/math.h"
#include "base/tween.h"

namespace PL {

class Node;
class Scope;

/// Swells to `1 + strength` times `initialValue` and comes back to it.
Sequence DOBounceScaleInSequence(Node& node, float duration, Vec3 initialValue, float strength);

/// Jolts the node up by `strength`, down to twice that below its place, and back.
Sequence DOLocalTopHit(Node& node, float stepDuration, float strength, Ease easing);

/// Animates a number of a node's look, such as a sprite's `dissolve`. `value` must live as long as `owner`.
Tween DOMaterialValue(Scope& owner, float& value, float from, float to, float duration,
                      std::function<void()> onCompleted = {});

}  // namespace PL
