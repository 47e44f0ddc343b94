#pragma once

#include <functional>

#include "core/time/time_range.h"
#include "engine/canvas/label.h"

namespace PL {

/// A label that shows a remaining time in its two largest units, and asks for it again every second.
class UITimer final : public Label {
public:
    UITimer(Node& parent, const Props& props, const WallClock& clock) : Label(parent, props), timer(scheduler, clock) {}

    /// Ticks once inside the call.
    void Setup(std::function<TimeSpan()> getValue, bool playAccentAnimation);

    /// The width of every digit in ems, so that the text doesn't jitter.
    float monospace = 0.57f;
    /// Optional: shown while the time deserves attention.
    Handle<Node> accentBadge;
    Event<> onTick;

protected:
    void OnDestroy() override { timer.Dispose(); }

private:
    void Tick();

    std::function<TimeSpan()> getTimerValue;
    TimeRange timer;
};

}  // namespace PL
