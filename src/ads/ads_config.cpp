/*
 * Answers which unit ids belong to a format and channel and which channels are in use, and binds
 * the settings to their JSON names. At the start the controller calls Validate, then asks
 * UsesChannel before it fetches the ids of an optional channel with GetAdUnitIds. The id lists can
 * still hold blank entries, so each id has to pass IsValidAdUnitId before a unit is made from it.
 */
#include "ads/ads_config.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"
#include "base/text.h"

namespace PL {
namespace {

// Contains and Set both go through this member pointer, so reading and writing cannot disagree on
// the field. A value outside the three formats throws.
bool DisableAdTypes::* FlagOf(Ad adFormat) {
    switch (adFormat) {
    case Ad::Banner:
        return &DisableAdTypes::banner;
    case Ad::Interstitial:
        return &DisableAdTypes::interstitial;
    case Ad::Rewarded:
        return &DisableAdTypes::rewarded;
    }
    throw std::out_of_range("adFormat");
}

}  // namespace

bool AdUnitsConfig::IsValidAdUnitId(std::string_view id) {
    return !IsBlank(id);
}

std::optional<std::string_view> AdUnitsConfig::Validate() const {
    // Only the first lack is reported, and only main units and the banner are required. The text
    // returned is a literal, so the view stays valid.
    if (bannerAdUnitId.empty()) {
        return "Banner ad unit is required";
    }
    if (interstitialAdUnitIds.empty()) {
        return "Interstitial ad unit is required";
    }
    if (rewardedAdUnitIds.empty()) {
        return "Rewarded ad unit is required";
    }
    return std::nullopt;
}

std::vector<std::string> AdUnitsConfig::GetAdUnitIds(Ad adType, AdChannel adChannel) const {
    // The channel is ignored for a banner, which has a single id.
    if (adType == Ad::Banner) {
        return {bannerAdUnitId};
    }
    const bool isRewarded = adType == Ad::Rewarded;
    switch (adChannel) {
    case AdChannel::Main:
        return isRewarded ? rewardedAdUnitIds : interstitialAdUnitIds;
    case AdChannel::Reserve:
        // A single id becomes a list of one even when it is empty, so the caller must filter it.
        return {isRewarded ? reserveRewardedAdUnitId : reserveInterstitialAdUnitId};
    case AdChannel::Postbid:
        return {isRewarded ? postbidRewardedAdUnitId : postbidInterstitialAdUnitId};
    case AdChannel::SecondInter:
        // Rewarded ads have no second channel: that request leaves the switch and ends in the
        // throw below.
        if (!isRewarded) {
            return secondInterstitialAdUnitIds;
        }
    }
    throw std::invalid_argument("this format has no such channel");
}

std::vector<std::string> AdUnitsConfig::EnumerateAllAdUnitIds() const {
    std::vector ids{bannerAdUnitId, reserveInterstitialAdUnitId, reserveRewardedAdUnitId, postbidInterstitialAdUnitId,
                    postbidRewardedAdUnitId};
    for (const auto* list : {&interstitialAdUnitIds, &secondInterstitialAdUnitIds, &rewardedAdUnitIds}) {
        ids.insert(ids.end(), list->begin(), list->end());
    }
    // Drops the ids that are not set; duplicates stay. With banner "b", interstitials "i1" and
    // "i2" and the rest empty, seven entries shrink to three.
    std::erase_if(ids, [](const std::string& id) { return !IsValidAdUnitId(id); });
    return ids;
}

void AdUnitsConfig::MapJson(JsonFields& f) {
    f("rewarded", rewardedAdUnitIds);
    f("interstitial", interstitialAdUnitIds);
    f("reserve_rewarded", reserveRewardedAdUnitId);
    f("reserve_interstitial", reserveInterstitialAdUnitId);
    f("postbid_rewarded", postbidRewardedAdUnitId);
    f("postbid_interstitial", postbidInterstitialAdUnitId);
    f("second_interstitial", secondInterstitialAdUnitIds);
    f("banner", bannerAdUnitId);
}

void PostbidConfig::MapJson(JsonFields& f) {
    f("enabled", enabled);
    f("coefficient", postbidCoefficient);
    f("consecutive_show_limit", consecutiveShowLimit);
    f("reduction_percentage", reductionPercentage);
    f("rewarded_reduction_limit", rewardedReductionLimit);
    f("interstitial_reduction_limit", interstitialReductionLimit);
    f("default_rewarded_price_floor", defaultRewardedPriceFloor);
    f("default_interstitial_price_floor", defaultInterstitialPriceFloor);
}

bool AdsControllerConfig::UsesChannel(AdChannel channel) const {
    switch (channel) {
    case AdChannel::Main:
        return true;
    case AdChannel::Reserve:
        return useReserveAdChannel;
    case AdChannel::Postbid:
        return postbid.enabled;
    case AdChannel::SecondInter:
        // Two features draw on these units, so either one is enough to have them built and
        // preloaded.
        return useDoubleInterstitials || canFallbackToDoubleInterstitial;
    }
    // Reached only by a value outside the enum, which counts as unused.
    return false;
}

void AdsControllerConfig::MapJson(JsonFields& f) {
    f("postbid", postbid);
    f("use_reserve_ad_channel", useReserveAdChannel);
    f("can_fallback_to_interstitial", canFallbackToInterstitial);
    f("can_fallback_to_double_interstitial", canFallbackToDoubleInterstitial);
    f("reserve_interstitial_preload_delay", reserveInterstitialPreloadDelay);
    f("reserve_rewarded_preload_delay", reserveRewardedPreloadDelay);
    f("use_double_interstitials", useDoubleInterstitials);
    f("second_interstitial_preload_delay", secondInterstitialPreloadDelay);
    f("ad_units_preload_interval", adUnitsPreloadInterval);
    f("banner_refresh_rate", bannerRefreshRate);
}

bool DisableAdTypes::Contains(Ad adFormat) const {
    return this->*FlagOf(adFormat);
}

void DisableAdTypes::Set(Ad adFormat, bool disabled) {
    this->*FlagOf(adFormat) = disabled;
}

void DisableAdTypes::MapJson(JsonFields& f) {
    f("banner", banner);
    f("interstitial", interstitial);
    f("rewarded", rewarded);
}

}  // namespace PL
