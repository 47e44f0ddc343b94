/*
 * Counts the holders of the busy area and raises `areaLeft` when the last one leaves; repeated
 * switching of one holder changes nothing.
 */
#include "ads/monetization_area.h"

#include <utility>

namespace PL {

void MonetizationAreaHandling::LeaveArea() {
    if (--areaCounter == 0) {
        areaLeft.Raise();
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
