#pragma once

#include <memory>
#include <utility>

#include "base/event.h"
#include "base/tween.h"

namespace PL {

class Display;
class IOnDemandRendering;
class Scheduler;

/// One animation that runs, as the on-demand rendering counts it: from its making until it is released or dies, so
/// that an animation killed, completed or destroyed with its owner is let go of alike, and exactly once.
class [[nodiscard]] AnimationToken {
public:
    AnimationToken() = default;
    explicit AnimationToken(IOnDemandRendering& rendering);
    AnimationToken(AnimationToken&& other) noexcept : rendering(std::exchange(other.rendering, nullptr)) {}
    AnimationToken& operator=(AnimationToken&& other) noexcept;
    ~AnimationToken() { Release(); }

    void Release();

private:
    IOnDemandRendering* rendering = nullptr;
};

/// Lets animations declare that they run. While none does, the engine draws only every second frame.
class IOnDemandRendering {
public:
    virtual ~IOnDemandRendering() = default;

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
    virtual void Reset() = 0;

    /// Counts an animation until the token goes.
    AnimationToken Hold() { return AnimationToken(*this); }
    /// Counts `tween` until it is over, however it ends.
    Tween Track(const Tween& tween) { return tween.Holding(std::make_shared<AnimationToken>(*this)); }
};

/// Counts the running animations and sets the display's frame interval by them.
class OnDemandRenderingService final : public IOnDemandRendering {
public:
    OnDemandRenderingService(Scheduler& scheduler, Display& display);

    void StartAnimation() override { ++animationCounter; }
    void StopAnimation() override;
    void Reset() override { animationCounter = 0; }

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled);

private:
    void Update();

    Display& display;
    int animationCounter = 0;
    bool isEnabled = true;
    Connection everyFrame;
};

}  // namespace PL
