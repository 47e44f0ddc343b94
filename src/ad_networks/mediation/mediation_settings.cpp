/*
 * Ties the account settings to their JSON keys and turns the mediation's ids into the ad-unit set
 * that the ads core works with.
 */
#include "ad_networks/mediation/mediation_settings.h"

#include "base/json.h"

namespace PL {

// The main and second units go in as lists of one, while the reserve, postbid and banner units are
// single ids.
AdUnitsConfig ApplovinStaticAdsSettings::GetAdUnits() const {
    return {.rewardedAdUnitIds = {rewardedAdUnitId},
            .interstitialAdUnitIds = {interstitialAdUnitId},
            .reserveRewardedAdUnitId = rewardedReserveAdUnitId,
            .reserveInterstitialAdUnitId = interstitialReserveAdUnitId,
            .postbidRewardedAdUnitId = rewardedPostbidAdUnitId,
            .postbidInterstitialAdUnitId = interstitialPostbidAdUnitId,
            .secondInterstitialAdUnitIds = {interstitialSecondAdUnitId},
            .bannerAdUnitId = bannerAdUnitId};
}

// The keys put the channel before the format and the fields do the reverse: "reserve_rewarded"
// belongs to rewardedReserveAdUnitId. A key that changes here no longer matches existing settings.
void ApplovinStaticAdsSettings::MapJson(JsonFields& f) {
    f("sdk_key", sdkKey);
    f("banner", bannerAdUnitId);
    f("interstitial", interstitialAdUnitId);
    f("rewarded", rewardedAdUnitId);
    f("reserve_interstitial", interstitialReserveAdUnitId);
    f("reserve_rewarded", rewardedReserveAdUnitId);
    f("second_interstitial", interstitialSecondAdUnitId);
    f("postbid_interstitial", interstitialPostbidAdUnitId);
    f("postbid_rewarded", rewardedPostbidAdUnitId);
    f("start_ads_muted", startAdsMuted);
    // Zero and negative values both mean that reports go out without waiting.
    f("ad_review_creative_id_timeout", adReviewCreativeIdTimeout);
}

void AmazonAdsSettings::MapJson(JsonFields& f) {
    f("app_id", amazonAppId);
    f("interstitial_slot", interstitialSlotId);
    f("rewarded_slot", rewardedSlotId);
    f("banner_phone_slot", bannerPhoneSlotId);
    f("banner_tablet_slot", bannerTabletSlotId);
    f("preloaded_channels", preloadedChannels);
}

}  // namespace PL
