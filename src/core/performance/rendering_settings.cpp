/*
 * Turns the performance group into a cap on the render width and two on-or-off choices, at once if
 * the group is known, otherwise when it is announced.
 */
#include "core/performance/rendering_settings.h"

#include <stdexcept>

#include "core/performance/performance_service.h"
#include "engine/platform/display.h"

namespace PL {
namespace {

constexpr int lowRenderWidth = 720;

}  // namespace

bool AndroidRenderingSettings::IsFxaaAvailable() const {
    return performanceService.CurrentGroup() == PerformanceGroup::High;
}

bool AndroidRenderingSettings::IsShadowsAvailable() const {
    return performanceService.CurrentGroup() == PerformanceGroup::High;
}

void AndroidRenderingSettings::Configure() {
    if (const auto group = performanceService.CurrentGroup(); group != PerformanceGroup::NotDetermined) {
        Apply(group);
    } else {
        groupListener = performanceService.groupChanged.Connect([this](PerformanceGroup found) { Apply(found); });
    }
}

void AndroidRenderingSettings::Apply(PerformanceGroup group) {
    // NotDetermined must not pass, since the choice below would treat it as High and lift the cap.
    if (group != PerformanceGroup::Low && group != PerformanceGroup::High) {
        throw std::out_of_range("group");
    }
    display.maxRenderWidth = group == PerformanceGroup::Low ? std::optional(lowRenderWidth) : std::nullopt;
    // Raised last, so listeners find the new width in place.
    settingsChanged.Raise();
}

}  // namespace PL
