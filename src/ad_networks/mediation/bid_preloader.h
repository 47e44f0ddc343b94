#pragma once

#include "ad_networks/mediation/unit_support.h"
#include "ads/units/ads_provider.h"
#include "base/scope.h"
#include "sdk/ads/bids.h"

namespace PL {

/// Asks the second network for one bid for each format, and hands the bid or the error to the mediation before the
/// units first load. A preload made while that bid is under way is dropped: the load it would release is about to
/// happen anyway.
class AmazonAdsPreloader final : public IAdsPreloader {
public:
    AmazonAdsPreloader(IBidService& bids, const AmazonAdsSettings& adsSettings, MediationAccess access);

    void Initialize(Reply<bool> callback) override;
    void PreloadBanner(Reply<> adPreloaded) override;
    void PreloadInterstitial(Reply<> adPreloaded) override;
    void PreloadRewardedAd(Reply<> adPreloaded) override;

private:
    enum class State { NotPrepared, Preparing, Prepared };

    void Preload(Ad format, BidRequest request, const std::string& adUnitId, Reply<> adPreloaded);
    Task<> Bid(Ad format, BidRequest request, std::string adUnitId, Reply<> adPreloaded);
    State& StateOf(Ad format) { return states[static_cast<int>(format)]; }

    IBidService& bids;
    const AmazonAdsSettings& adsSettings;
    const MediationAccess access;
    State states[3]{};
    Scope scope;
};

/// Gives the listed channels a bid preloader and the others one that answers at once.
struct AmazonAdsPreloaderFactory {
    std::unique_ptr<IAdsPreloader> operator()(AdChannel channel) const;

    IBidService& bids;
    const AmazonAdsSettings& adsSettings;
    MediationAccess access;
};

}  // namespace PL
