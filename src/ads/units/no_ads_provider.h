#pragma once

#include "ads/units/ads_provider.h"

namespace PL {

/// Runs the game without an ad network: its units are always ready, and every show is completed before `Show` returns.
class NoAdsProvider final : public IAdsProvider {
public:
    bool SupportsReserveAdChannel(Ad) const override { return false; }
    void Initialize(Reply<bool> callback) override;
    std::unique_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                  AdChannel channel) override;
    std::unique_ptr<IRewardedAdUnit> CreateRewardedAdUnit(const std::string& adUnitId, AdChannel channel) override;
    std::unique_ptr<IBannerAdUnit> CreateBannerAdUnit(const std::string& adUnitId, AdChannel channel) override;
    void OpenDebugMenu() override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
};

/// The preloader of a channel that takes no bids: it answers at once.
class NoopAdsPreloader final : public IAdsPreloader {
public:
    void Initialize(Reply<bool> callback) override;
    void PreloadBanner(Reply<> adPreloaded) override;
    void PreloadInterstitial(Reply<> adPreloaded) override;
    void PreloadRewardedAd(Reply<> adPreloaded) override;
};

}  // namespace PL
