#include "ads/monetization_area.h"

#include <utility>

#include "base/scheduler.h"

namespace PL {

void MonetizationAreaHandling::LeaveArea() {
    if (--areaCounter == 0) {
        // Scopes leave in their destructors, where nothing may be thrown.
        scheduler.Guard([this] { areaLeft.Raise(); });
    }
}

void MonetizationArea::Activate() {
    if (!std::exchange(isActive, true)) {
        handler.EnterArea();
    }
}

void MonetizationArea::Deactivate() {
    if (std::exchange(isActive, false)) {
        handler.LeaveArea();
    }
}

}  // namespace PL
