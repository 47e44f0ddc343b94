#pragma once

#include "base/scope.h"

namespace PL {

class Journal;

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

/// The answer to a request: an error, or the ticket for one launch.
struct ReviewInfo {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    int ticket = 0;
};

/// The store's review flow. Whether the player really sees a dialog is the store's decision, and is never told.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual Task<ReviewInfo> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

/// There is no store to review the game in, so it shows nothing and notes both steps in the journal, under "review".
class LocalReviewManager final : public IReviewManager {
public:
    LocalReviewManager(Scheduler& scheduler, Journal& journal) : journal(journal), scope(scheduler) {}

    Task<ReviewInfo> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    Journal& journal;
    int lastTicket = 0;
    Scope scope;
};

}  // namespace PL
