/*
 * Turns the local notification the player answered into one analytics event, with the reason
 * looked up from the push type. A type without a reason is logged as a warning and sends no event.
 */
#include "device/push_analytics.h"

#include "api/analytics/analytics_data.h"
#include "api/analytics/analytics_tracker.h"
#include "core/dev_log.h"

namespace PL {
namespace {

ParameterText PushOpenReason(PushType type) {
    switch (type) {
    case PushType::DayZeroRetention:
        return "return_d0";
    case PushType::DayOneRetention:
        return "not_active_1_day";
    case PushType::DayThreeRetention:
        return "not_active_3_days";
    case PushType::DaySevenRetention:
        return "not_active_7_days";
    case PushType::DayFourteenRetention:
        return "not_active_14_days";
    case PushType::LeaderboardMasterOfColor:
        return "rating_competition_win";
    case PushType::LeaderboardReclaimLeadership:
        return "rating_place_lose";
    case PushType::Default:
        break;
    }
    // Default leaves the switch by break, and a value outside the enumeration matches no case, so
    // both end here. The empty result is what makes the caller drop the event.
    return std::nullopt;
}

}  // namespace

void TrackLocalPushOpen(IAnalyticsTracker& tracker, PushType lastRespondedPush, ParameterText position) {
    const auto reason = PushOpenReason(lastRespondedPush);
    if (!reason) {
        DevLog::Warn("Unknown push type {}", static_cast<int>(lastRespondedPush));
        return;
    }
    // The push type parameter is fixed to the local value, so this function suits local
    // notifications only.
    tracker.NewEvent(tracker.Data().eventPushOpen)
        .Add(AnalyticsData::paramReason, reason)
        .Add(AnalyticsData::paramPosition, position)
        .Add(AnalyticsData::paramPushType, AnalyticsData::valueLocal)
        .Track();
}

}  // namespace PL
