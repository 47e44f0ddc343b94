#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ads/ad_result.h"

namespace PL {

class JsonFields;

/// The ad-unit ids of one run.
struct AdUnitsConfig {
    std::vector<std::string> rewardedAdUnitIds{};
    std::vector<std::string> interstitialAdUnitIds{};
    std::string reserveRewardedAdUnitId{};
    std::string reserveInterstitialAdUnitId{};
    std::string postbidRewardedAdUnitId{};
    std::string postbidInterstitialAdUnitId{};
    std::vector<std::string> secondInterstitialAdUnitIds{};
    std::string bannerAdUnitId{};

    static bool IsValidAdUnitId(std::string_view id);

    /// What the set lacks, or nothing when the ads can start with it. Blank ids pass: they cost only their own unit.
    std::optional<std::string_view> Validate() const;
    std::vector<std::string> GetAdUnitIds(Ad adType, AdChannel adChannel) const;
    std::vector<std::string> EnumerateAllAdUnitIds() const;

    void MapJson(JsonFields& f);
};

/// Postbid units load with a price floor above what the main units just earned. The default value is "disabled".
struct PostbidConfig {
    bool enabled = false;
    double postbidCoefficient = 0;  ///< The floor is this many times the best main revenue.
    int consecutiveShowLimit = 0;   ///< After so many postbid shows in a row, postbid only backs the main units up.
    float reductionPercentage = 0;  ///< The fraction taken off the floor by each postbid no-fill.
    double rewardedReductionLimit = 0;
    double interstitialReductionLimit = 0;
    std::optional<double> defaultRewardedPriceFloor{};
    std::optional<double> defaultInterstitialPriceFloor{};

    void MapJson(JsonFields& f);
};

/// Which channels, fallbacks and delays the ads controller uses. Times are seconds. One object is shared by everyone
/// who reads or changes it during a run.
struct AdsControllerConfig {
    AdUnitsConfig adUnits{};  ///< Put together at each start, so it is not read from the settings.
    PostbidConfig postbid{};
    bool useReserveAdChannel = false;
    bool canFallbackToInterstitial = false;
    bool canFallbackToDoubleInterstitial = false;
    float reserveInterstitialPreloadDelay = 3;
    float reserveRewardedPreloadDelay = 5;
    bool useDoubleInterstitials = false;
    float secondInterstitialPreloadDelay = 3;
    float adUnitsPreloadInterval = 5;
    std::optional<float> bannerRefreshRate{};  ///< Left to the network when missing.

    bool UsesChannel(AdChannel channel) const;

    void MapJson(JsonFields& f);
};

/// The formats that are off while ads are switched off.
struct DisableAdTypes {
    bool banner = false;
    bool interstitial = false;
    bool rewarded = false;

    bool Contains(Ad adFormat) const;
    void Set(Ad adFormat, bool disabled);

    void MapJson(JsonFields& f);
};

}  // namespace PL
