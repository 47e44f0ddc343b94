#pragma once

#include <optional>

#include "api/ads/ads_controller.h"

namespace PL {

class IAnalyticsTracker;
class ICrashReporter;
class IPreferences;
class WallClock;

/// Condenses the errors of one request into a single report, raised when the request has failed. The first error wins,
/// except that a load failure gives way to a later failure of another kind. One cache serves both formats.
class AdsFailureTracker {
public:
    using FailInfo = AdFailureInfo;

    explicit AdsFailureTracker(const IAdsController& adsController);

    void ClearCache() { cachedFailState.reset(); }

    Event<const FailInfo&> onAdFailure;

private:
    void Remember(Ad adFormat, const IAdUnit* adUnit, const AdFailure& failure);
    void Report(const std::string& placement);

    std::optional<FailInfo> cachedFailState;
    Connections connections;
};

/// Keeps the ad on screen in the crash report's keys, so that a crash during an ad names its unit and network.
class AdsCrashlyticsReporter {
public:
    AdsCrashlyticsReporter(const IAdsController& adsController, ICrashReporter& crashReporter);

private:
    void SetKeys(const IAdUnit* adUnit);

    ICrashReporter& crashReporter;
    Connections connections;
};

/// Counts the interstitials shown since the installation, and reports the milestones among them.
class ImpressionsAnalytics {
public:
    ImpressionsAnalytics(IPreferences& preferences, const IAdsController& adsController,
                         IAnalyticsTracker& analyticsTracker, const WallClock& clock);

    /// Whole days since the installation, or -1 when its date is not known.
    int DaysPassed() const;

private:
    void OnInterstitialDidShow();

    IPreferences& preferences;
    IAnalyticsTracker& analyticsTracker;
    const WallClock& clock;
    Connection connection;
};

}  // namespace PL
