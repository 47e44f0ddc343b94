/*
 * Answers bid requests from the settings, after a delay on the real clock. A request is journalled
 * at once, but its outcome is decided when the delay ends, so a connection lost meanwhile turns
 * the bid into an error.
 */
#include "sdk/ads/local_bid_service.h"

#include <fmt/core.h>

#include "engine/services/device.h"
#include "sdk/journal.h"

namespace PL {

LocalBidService::LocalBidService(Scheduler& scheduler, const Device& device, Journal& journal,
                                 const HouseAdsSettings& settings)
    : device(device), journal(journal), settings(settings), scope(scheduler) {}

void LocalBidService::RequestBid(BidRequest request, std::function<void(const BidOutcome&)> answer) {
    journal.Write("mediation", "bid",
                  {{"slot", request.slotId},
                   {"size", fmt::format("{}x{}", request.width, request.height)},
                   {"for", mediationNetwork}});
    scope.After(
        settings.bidDelay,
        [this, request = std::move(request), answer = std::move(answer)] { answer(Decide(request)); }, Clock::Real);
}

BidOutcome LocalBidService::Decide(const BidRequest& request) const {
    // The first cause found is the one reported: missing ids come before the network, and the
    // network before the fill switch.
    if (!isInitialized || request.slotId.empty()) {
        return BidError{"The app id or the slot is missing"};
    }
    if (!device.IsOnline()) {
        return BidError{"No network"};
    }
    if (!settings.fill) {
        return BidError{"No bid"};
    }
    return BidResponse{request.slotId, settings.bidPrice};
}

}  // namespace PL
