/*
 * Builds ready-made tweens: the two node effects chain timed steps into one sequence that ends
 * where the node should rest, and the last writes each step straight into the caller's variable.
 */
#include "core/utils/tween_extensions.h"

#include "engine/scene/node.h"

namespace PL {

Sequence DOBounceScaleInSequence(Node& node, float duration, Vec3 initialValue, float strength) {
    return node.NewSequence()
        .Append(node.ScaleTo(initialValue * (1 + strength), duration / 2))
        .Append(node.ScaleTo(initialValue, duration / 2));
}

Sequence DOLocalTopHit(Node& node, float stepDuration, float strength, Ease easing) {
    const Vec3 rest = node.position;
    // From a height of 10 with a strength of 2, the node goes to 12, then 6, then 10, taking three
    // times `stepDuration`.
    const auto sequence = node.NewSequence()
                              .Append(node.TweenTo(node.position.y, rest.y + strength, stepDuration))
                              .Append(node.TweenTo(node.position.y, rest.y - 2 * strength, stepDuration))
                              .Append(node.MoveTo(rest, stepDuration));
    // The copy of `rest` puts the node back exactly; `node` is held by reference and must outlive
    // the sequence.
    sequence.SetEase(easing).OnComplete([&node, rest] { node.position = rest; });
    return sequence;
}

Tween DOMaterialValue(Scope& owner, float& value, float from, float to, float duration,
                      std::function<void()> onCompleted) {
    return owner.TweenValue(from, to, duration, [&value](float step) { value = step; })
        .OnComplete(std::move(onCompleted));
}

}  // namespace PL
