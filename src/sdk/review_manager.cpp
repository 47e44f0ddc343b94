/*
 * Hands out tickets counted from 1 and lets a launch pass only if its ticket lies in the range
 * handed out so far.
 */
#include "sdk/review_manager.h"

#include "sdk/journal.h"

namespace PL {

Task<ReviewInfo> LocalReviewManager::RequestReviewFlow() {
    journal.Write("review", "request");
    co_await scope.NextFrame();
    co_return ReviewInfo{.ticket = ++lastTicket};
}

Task<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow(ReviewInfo info) {
    co_await scope.NextFrame();
    // A default ReviewInfo carries ticket 0 and is refused here, before a launch is journalled.
    if (info.ticket < 1 || info.ticket > lastTicket) {
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    }
    journal.Write("review", "launch");
    co_return ReviewErrorCode::NoError;
}

}  // namespace PL
