#pragma once

#include <optional>
#include <string>

#include "ad_networks/mediation/mediation_settings.h"
#include "ads/units/ad_unit.h"
#include "sdk/ads/mediation.h"

namespace PL {

class Scheduler;

/// What every unit of the mediation works with.
struct MediationAccess {
    Scheduler& scheduler;
    IMediation& mediation;
    const ApplovinStaticAdsSettings& settings;
};

/// Doubles a wait with each failure in a row, from 1 second up to 64.
class ExponentialBackoff {
public:
    static constexpr double delayBase = 2;
    static constexpr int delayMaxPower = 6;

    double NextDelay() const;
    void RecordFailedAttempt() { ++failedAttempts; }
    void RecordSuccessfulAttempt() { failedAttempts = 0; }

private:
    int failedAttempts = 0;
};

/// The failed loads of one unit since its last fill.
class ApplovinRetryState {
public:
    double NextDelay() const { return backoff.NextDelay(); }
    /// The answer for someone who wants an ad that the unit does not have.
    AdCallbackResult FailedResult() const;
    void RecordFailedAttempt(int code);
    void RecordSuccessfulAttempt();

private:
    ExponentialBackoff backoff;
    std::optional<int> errorCode;
};

/// A unit's price floor. The game thinks in dollars for one impression, the mediation in dollars for a thousand.
class MediationPriceFloor {
public:
    void Set(std::optional<double> cpi);
    /// Without a floor nothing is sent, so the mediation keeps the last one it was given.
    void Send(IMediation& mediation, const std::string& adUnitId) const;

private:
    std::optional<double> cpm;
};

AdDetails ToAdDetails(const MediationAdInfo& adInfo);
/// In both, `placement` stands in when the record names none.
RevenuePaidInfo ToRevenuePaidInfo(const MediationAdInfo& adInfo, Ad ad, const std::string& placement,
                                  const std::string& adReviewCreativeId);
ClickInfo ToClickInfo(const MediationAdInfo& adInfo, Ad ad, const std::string& placement,
                      const std::string& adReviewCreativeId);

}  // namespace PL
