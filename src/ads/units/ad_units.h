#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ads/units/ad_unit.h"

namespace PL {

/// Owns the ad units, in one list for each format and channel. A list keeps the order of the ids in the configuration,
/// which is the order of loading. Asking for a pair that cannot exist, such as a reserve banner, is a programming
/// error.
class AdUnits {
public:
    template <class Unit>
    using List = std::vector<Unit*>;

    IInterstitialAdUnit& SetInterstitial(AdChannel channel, std::unique_ptr<IInterstitialAdUnit> unit);
    IRewardedAdUnit& SetRewarded(AdChannel channel, std::unique_ptr<IRewardedAdUnit> unit);
    IBannerAdUnit& SetBanner(std::unique_ptr<IBannerAdUnit> unit);

    const List<IInterstitialAdUnit>& GetInterstitials(AdChannel channel) const;
    const List<IRewardedAdUnit>& GetRewardedAds(AdChannel channel) const;
    List<IFullscreenAdUnit> GetFullscreenAds(Ad format, AdChannel channel) const;
    List<IAdUnit> Get(Ad format, AdChannel channel) const;
    List<IFullscreenAdUnit> AllFullscreenAdUnits() const;

    /// These three answer null when there is no such unit. Ids are compared ignoring case.
    IBannerAdUnit* Banner() const { return banner; }
    IFullscreenAdUnit* First(Ad format, AdChannel channel) const;
    IAdUnit* FindUnit(std::string_view adUnitId) const;

    bool IsReady(Ad format, AdChannel channel) const;
    bool HasMultiUnits() const;

private:
    std::vector<std::unique_ptr<IAdUnit>> owned;
    List<IInterstitialAdUnit> interstitials[4];
    List<IRewardedAdUnit> rewarded[3];
    IBannerAdUnit* banner = nullptr;
};

}  // namespace PL
