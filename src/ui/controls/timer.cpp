/*
 * A countdown label that formats what a getter returns, once inside Setup and then on every tick
 * of its timer.
 */
#include "ui/controls/timer.h"

#include <utility>

#include <fmt/core.h>

#include "core/time/time_extensions.h"
#include "engine/scene/scene.h"

namespace PL {

void UITimer::Setup(std::function<TimeSpan()> getValue, bool playAccentAnimation) {
    // Stored before the first Tick, which calls it at once and raises onTick within Setup.
    getTimerValue = std::move(getValue);
    timer.StartTickRoutine([this] { Tick(); });
    Tick();
    if (accentBadge) {
        accentBadge->SetActive(playAccentAnimation);
    }
}

void UITimer::Tick() {
    const auto fixedWidth = [this](int number) { return fmt::format("<mspace={}em>{}</mspace>", monospace, number); };
    SetText(TimeExtensions::GetShortTimeFormat(GetScene().strings, getTimerValue(), fixedWidth));
    onTick.Raise();
}

}  // namespace PL
