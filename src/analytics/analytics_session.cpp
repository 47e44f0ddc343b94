/*
 * Keeps the session number in step between the stored preferences, the ad rules and the reported
 * events. Construction counts and saves the launch, and `Initialize` reports it later, once the
 * tracker can send. After that, a pause notes the time and a return compares it with the clock to
 * decide whether a new session begins.
 */
#include "analytics/analytics_session.h"

#include <algorithm>
#include <limits>

#include "api/ads/ads_session_values.h"
#include "api/analytics/analytics_data.h"
#include "api/analytics/analytics_tracker.h"
#include "base/scheduler.h"
#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {
namespace {

// The clock is a sum of frames, so an absence of exactly five minutes may measure a hair less.
constexpr double clockTolerance = 1e-6;

}  // namespace

AnalyticsSession::AnalyticsSession(const Scheduler& scheduler, IPrefsPersistence& prefsPersistence,
                                   IAdsSessionValues& adsSessionValues, IAnalyticsTracker& analytics)
    : session(prefsPersistence.LoadInt(sessionKey, 0)),
      scheduler(scheduler),
      prefsPersistence(prefsPersistence),
      adsSessionValues(adsSessionValues),
      analytics(analytics) {
    CountSession();
    SaveSession();
}

void AnalyticsSession::Initialize() {
    isInitialized = true;
    analytics.SessionStartEvent(session, AnalyticsData::valueNew).Track();
}

void AnalyticsSession::SaveSession() {
    adsSessionValues.session = session;
    prefsPersistence.Save(sessionKey, session);
}

void AnalyticsSession::OnPause() {
    pausedTime = scheduler.Now(Clock::Real);
    DevLog::Info(LogCategory::Analytics, "[App] PAUSED");
}

void AnalyticsSession::OnReturn() {
    // Before `Initialize` a return counts nothing, so no restored session is reported ahead of the
    // launch itself.
    if (!isInitialized) {
        return;
    }
    const double now = scheduler.Now(Clock::Real);
    DevLog::Info(LogCategory::Analytics, "[App] FOCUSED, time={}, paused={}, delta={}", now, pausedTime,
                 now - pausedTime);
    // Paused at 100 and back at 400, the player has been away for 300 seconds and begins a new
    // session; back at 399, the old one goes on.
    if (now - pausedTime + clockTolerance >= newSessionPauseDurationSec) {
        CountSession();
        analytics.SessionStartEvent(session, AnalyticsData::valueRestored).Track();
        SaveSession();
    }
}

void AnalyticsSession::CountSession() {
    // The clamp repairs a negative stored number and prevents overflow: -5 becomes 1, 7 becomes 8,
    // and the largest `int` stays as it is.
    session = std::clamp(session, 0, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace PL
