#pragma once

#include "api/ads/ad_result.h"

namespace PL {

struct MediationAdInfo;
struct MediationErrorInfo;

// The mediation's answers as the game's records. Its error codes decide the reason, so these live where the
// mediation can be seen, and the records themselves know nothing of it.

RevenueWaterfallInfo WaterfallInfoOf(const MediationAdInfo& adInfo);
RevenueWaterfallInfo WaterfallInfoOf(const MediationErrorInfo& errorInfo);

/// `reason` holds unless the code means "no connection" or "no fill".
AdFailure LoadFailure(int errorCode, AdFailureReason reason);
AdFailure DisplayFailure(const MediationErrorInfo& errorInfo, const MediationAdInfo& adInfo);

inline AdCallbackResult LoadFailureResult(int errorCode, AdFailureReason reason) {
    return AdCallbackResult::FromFailure(LoadFailure(errorCode, reason));
}

inline AdCallbackResult DisplayFailureResult(const MediationErrorInfo& errorInfo, const MediationAdInfo& adInfo) {
    return AdCallbackResult::FromFailure(DisplayFailure(errorInfo, adInfo));
}

}  // namespace PL
