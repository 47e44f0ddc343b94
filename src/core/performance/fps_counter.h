#pragma once

#include "base/scheduler.h"

namespace PL {

/// The average frame rate since the last reset, which analytics reports for each level.
class DebugFpsCounter {
public:
    explicit DebugFpsCounter(Scheduler& scheduler);

    /// 0 until a frame has been counted.
    float FPS() const { return levelTime > 0 ? static_cast<float>(levelFrameCount / levelTime) : 0; }
    void Reset();

    /// The game has no read-out on screen, so the service menu's switch changes nothing.
    bool IsCounterVisible() const { return false; }
    void ShowCounter(bool /*show*/) {}

private:
    double levelFrameCount = 0;
    double levelTime = 0;
    Connection everyFrame;
};

}  // namespace PL
