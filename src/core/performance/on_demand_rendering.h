#pragma once

#include "base/event.h"

namespace PL {

class Display;
class Scheduler;

/// Lets animations declare that they run. While none does, the engine draws only every second frame.
class IOnDemandRendering {
public:
    virtual ~IOnDemandRendering() = default;

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
    virtual void Reset() = 0;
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
