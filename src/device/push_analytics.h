#pragma once

#include "api/analytics/analytic_event.h"
#include "api/device/push_type.h"

namespace PL {

class IAnalyticsTracker;

/// Reports the notification that brought the player back.
void TrackLocalPushOpen(IAnalyticsTracker& tracker, PushType lastRespondedPush, ParameterText position);

}  // namespace PL
