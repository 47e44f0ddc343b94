#pragma once

#include "base/scope.h"
#include "sdk/ads/bids.h"
#include "sdk/ads/house_ads_settings.h"

namespace PL {

class Journal;
struct Device;

/// Bids the price of the settings for every slot. Requests go to the journal under "mediation", as "bid".
class LocalBidService final : public IBidService {
public:
    LocalBidService(Scheduler& scheduler, const Device& device, Journal& journal, const HouseAdsSettings& settings);

    void Initialize(std::string appId) override { isInitialized = !appId.empty(); }
    void SetMediationNetwork(std::string name) override { mediationNetwork = std::move(name); }
    void RequestBid(BidRequest request, std::function<void(const BidOutcome&)> answer) override;

private:
    BidOutcome Decide(const BidRequest& request) const;

    const Device& device;
    Journal& journal;
    const HouseAdsSettings& settings;
    bool isInitialized = false;
    std::string mediationNetwork;
    Scope scope;
};

}  // namespace PL
