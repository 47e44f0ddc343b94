/*
 * Plays the entrance by setting each part to its starting pose and springing it to rest, with
 * on-demand rendering held until the springs are due to end.
 */
#include "screens/finish/finish_view_animation.h"

#include "core/performance/on_demand_rendering.h"

namespace PL {
namespace {

constexpr float springDuration = 1;
constexpr float springPeriod = 0.5f;
constexpr float fadeDuration = 0.25f;

// The part's own position is overwritten, so its resting place belongs on its parent.
void Drop(Widget& part, float height, float amplitude) {
    part.SetAt({0, height});
    part.MoveTo(Vec2(0), springDuration).SetEase(Ease::OutElastic, amplitude, springPeriod);
}

// Growth ends at scale 1; any other resting scale belongs on the parent.
void Grow(Widget& part, float amplitude) {
    part.scale = Vec3(0);
    part.ScaleTo(1, springDuration).SetEase(Ease::OutElastic, amplitude, springPeriod);
}

void FadeIn(Widget& part) {
    part.opacity = 0;
    part.FadeTo(1, fadeDuration);
}

}  // namespace

void UIFinishViewAnimation::OnEnable() {
    running = rendering.Hold();
    Grow(parts.background, 0.1f);
    Drop(parts.background, 30, 0.7f);
    Drop(parts.title, 90, 0.7f);
    Drop(parts.button, 90, 0.7f);
    Drop(parts.reward, 60, 0.7f);
    FadeIn(parts.title);
    FadeIn(parts.button);
    for (Widget* element : parts.animateMoveElements) {
        Drop(*element, 90, 0.6f);
    }
    for (Widget* element : parts.animateScaleElements) {
        Grow(*element, 0.7f);
    }
    // Kept in a member so that OnDisable can complete it early.
    demandTween = DelayedCall(springDuration, [this] { running.Release(); }).SetUnscaled();
}

}  // namespace PL
