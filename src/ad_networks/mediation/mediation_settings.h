#pragma once

#include <string>
#include <vector>

#include "ads/ads_config.h"

namespace PL {

/// The game's account with the mediation: its key, and one ad-unit id for each format and channel.
struct ApplovinStaticAdsSettings {
    /// The set that every run starts from.
    AdUnitsConfig GetAdUnits() const;

    void MapJson(JsonFields& f);

    std::string sdkKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string interstitialReserveAdUnitId;
    std::string rewardedReserveAdUnitId;
    std::string interstitialSecondAdUnitId;
    /// Loaded only while postbid is on, with a price floor above what the main units earn.
    std::string interstitialPostbidAdUnitId;
    std::string rewardedPostbidAdUnitId;
    bool startAdsMuted = true;
    /// How many seconds a revenue or click report waits for a creative id that has not come yet, if positive.
    float adReviewCreativeIdTimeout = -1;
};

/// The game's account with the network that bids ahead of the mediation.
struct AmazonAdsSettings {
    void MapJson(JsonFields& f);

    std::string amazonAppId;
    std::string interstitialSlotId;
    std::string rewardedSlotId;
    std::string bannerPhoneSlotId;
    std::string bannerTabletSlotId;
    std::vector<AdChannel> preloadedChannels{AdChannel::Main};
};

}  // namespace PL
