/*
 * Tokens move a running count up and down, and a callback made each frame turns that count into a
 * display interval of 1 or 2.
 */
#include "core/performance/on_demand_rendering.h"

#include <algorithm>
#include <utility>

#include "base/scheduler.h"
#include "engine/platform/display.h"

namespace PL {

AnimationToken::AnimationToken(IOnDemandRendering& rendering) : rendering(&rendering) {
    rendering.StartAnimation();
}

AnimationToken& AnimationToken::operator=(AnimationToken&& other) noexcept {
    if (this != &other) {
        Release();
        rendering = std::exchange(other.rendering, nullptr);
    }
    return *this;
}

void AnimationToken::Release() {
    if (auto* held = std::exchange(rendering, nullptr)) {
        held->StopAnimation();
    }
}

OnDemandRenderingService::OnDemandRenderingService(Scheduler& scheduler, Display& display)
    : display(display), everyFrame(scheduler.EveryFrame([this] { Update(); })) {}

void OnDemandRenderingService::StopAnimation() {
    // Reset can zero the count while tokens are still held, and their later releases would
    // otherwise take it to -1.
    animationCounter = std::max(animationCounter - 1, 0);
}

void OnDemandRenderingService::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    // Update leaves the interval alone while disabled, so full rate is restored here.
    display.renderFrameInterval = 1;
}

void OnDemandRenderingService::Update() {
    if (isEnabled && display.WillRenderFrame()) {
        display.renderFrameInterval = animationCounter == 0 ? 2 : 1;
    }
}

}  // namespace PL
