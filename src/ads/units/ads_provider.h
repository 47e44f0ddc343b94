#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/units/ad_unit.h"

namespace PL {

/// The seam between the ads core and an ad network. Every unit is created before `Initialize`, which calls back exactly
/// once. A provider may decline to create a unit by answering null.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual bool SupportsReserveAdChannel(Ad adType) const = 0;
    virtual void Initialize(Reply<bool> callback) = 0;
    virtual std::unique_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                          AdChannel channel) = 0;
    virtual std::unique_ptr<IRewardedAdUnit> CreateRewardedAdUnit(const std::string& adUnitId, AdChannel channel) = 0;
    virtual std::unique_ptr<IBannerAdUnit> CreateBannerAdUnit(const std::string& adUnitId, AdChannel channel) = 0;
    virtual void OpenDebugMenu() = 0;
    virtual void SetHasUserConsent(bool status) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestrictedUser) = 0;
};

Task<bool> InitializeAsync(IAdsProvider& provider);

/// Fetches what the units of one channel need before they load. The units load only when it calls back, so a preloader
/// drops a request only while an earlier one for the same format is still to release them.
class IAdsPreloader {
public:
    virtual ~IAdsPreloader() = default;

    virtual void Initialize(Reply<bool> callback) = 0;
    virtual void PreloadBanner(Reply<> adPreloaded) = 0;
    virtual void PreloadInterstitial(Reply<> adPreloaded) = 0;
    virtual void PreloadRewardedAd(Reply<> adPreloaded) = 0;
};

using AdsProviderFactory = std::function<std::unique_ptr<IAdsProvider>()>;
using AdsPreloaderFactory = std::function<std::unique_ptr<IAdsPreloader>(AdChannel)>;

}  // namespace PL
