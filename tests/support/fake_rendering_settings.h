#pragma once

#include "core/performance/on_demand_rendering.h"
#include "core/performance/rendering_settings.h"

namespace PL {

/// A machine of either grade that counts the animations which keep frames coming, also below zero.
struct FakeRenderingSettings final : IRenderingSettings, IOnDemandRendering {
    bool IsFxaaAvailable() const override { return high; }
    bool IsShadowsAvailable() const override { return high; }
    void Configure() override {}
    void StartAnimation() override { ++animations; }
    void StopAnimation() override { --animations; }
    void Reset() override { animations = 0; }

    bool high = true;
    int animations = 0;
};

}  // namespace PL
