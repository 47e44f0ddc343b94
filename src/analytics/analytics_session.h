#pragma once

#include <string_view>

namespace PL {

class IAdsSessionValues;
class IAnalyticsTracker;
class IPrefsPersistence;
class Scheduler;

/// Counts and reports sessions. One begins with every launch, and with every return after five minutes away.
class AnalyticsSession {
public:
    static constexpr std::string_view sessionKey = "user_session";
    static constexpr double newSessionPauseDurationSec = 300;

    /// Counts this launch at once, so that the ad rules know the session before anything is reported.
    AnalyticsSession(const Scheduler& scheduler, IPrefsPersistence& prefsPersistence,
                     IAdsSessionValues& adsSessionValues, IAnalyticsTracker& analytics);

    void Initialize();
    void SaveSession();
    /// The pause checker's: a pause, and a return from the background after one.
    void OnPause();
    void OnReturn();

    int session = 0;

private:
    void CountSession();

    const Scheduler& scheduler;
    IPrefsPersistence& prefsPersistence;
    IAdsSessionValues& adsSessionValues;
    IAnalyticsTracker& analytics;
    double pausedTime = 0;
    bool isInitialized = false;
};

}  // namespace PL
