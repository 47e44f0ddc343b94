/*
 * Implements small scene helpers: lifting nodes in the sorting order, fading a sprite, stopping a
 * finished animator and rolling a ball. The fades share one tween, and the ball works from the
 * target's last position.
 */
#include "core/utils/scene_components.h"

#include <utility>

#include "engine/effects/animator.h"

namespace PL {

// The pointers must not be null. Each changer notes its node's order now, and Reset returns to
// that.
SortingOrderGroupChanger::SortingOrderGroupChanger(const std::vector<Node*>& renderers) {
    for (Node* renderer : renderers) {
        changers.emplace_back(*renderer);
    }
}

// Calls add up: an order of 3 raised twice by 5 is 13, and a reset gives 3.
void SortingOrderGroupChanger::Increase(int value) {
    for (auto& changer : changers) {
        changer.Increase(value);
    }
}

void SortingOrderGroupChanger::Reset() {
    for (auto& changer : changers) {
        changer.Reset();
    }
}

void SpriteView::ShowAnimated() {
    // Activated before the fade starts, while hiding deactivates only once the fade is complete.
    SetActive(true);
    mainTween.Kill();
    mainTween = TweenTo(color.a, 1, showAnimationDuration).OnComplete([this] { Show(); });
}

void SpriteView::HideAnimated() {
    mainTween.Kill();
    mainTween = TweenTo(color.a, 0, hideAnimationDuration).OnComplete([this] { Hide(); });
}

AnimationFinishDisabler::AnimationFinishDisabler(Node& parent, Animator& animator) : Node(parent), animator(animator) {
    Listen(animator.finished, [this] { OnAnimationFinished(); });
}

void AnimationFinishDisabler::OnAnimationFinished() {
    // The animator may be gone by now, so the handle is tested first.
    if (animator) {
        animator->Stop();
    }
}

BallRotateBehaviour::BallRotateBehaviour(Node& parent, Node& target, float radius, Vec3 axis)
    : Node(parent), target(target), radius(radius), axis(axis), lastPosition(target.position.x) {}

void BallRotateBehaviour::OnUpdate() {
    if (target) {
        // Distance over radius is the angle in radians, then turned into degrees: a move of 0.5
        // with radius 0.5 is about 57.3 degrees. The radius must not be 0.
        const float distance = target->position.x - std::exchange(lastPosition, target->position.x);
        rotation += axis * (distance / radius * 180 / pi);
    }
}

}  // namespace PL
