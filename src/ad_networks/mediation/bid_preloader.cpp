/*
 * Fetches one bid per ad format and attaches the outcome to the format's ad unit in the mediation,
 * then releases the caller who wants to load. Each format moves one way, from not prepared through
 * preparing to prepared, and that state decides whether a call starts a bid, is ignored or is
 * answered at once. A failed bid also ends as prepared, so it holds up no load and is not asked
 * for again.
 */
#include "ad_networks/mediation/bid_preloader.h"

#include <algorithm>

#include "ads/ads_debug.h"
#include "ads/units/no_ads_provider.h"
#include "api/ads/await_callback.h"

namespace PL {
namespace {

BidRequest VideoRequest(const std::string& slotId) {
    return {BidRequest::Kind::Video, slotId, 320, 480};
}

// Rewarded outcomes match no branch and leave no log line.
void LogOutcome(Ad format, const BidError* error) {
    if (format == Ad::Banner && error) {
        AdsDebug::LogWarning("Failed to load amazon banner with message: {}", error->message);
    } else if (format == Ad::Banner) {
        AdsDebug::Log("Amazon banner loaded");
    } else if (format == Ad::Interstitial && error) {
        AdsDebug::LogWarning("Failed to load amazon interstitial with message {}", error->message);
    } else if (format == Ad::Interstitial) {
        AdsDebug::Log("Loaded amazon interstitial");
    }
}

}  // namespace

AmazonAdsPreloader::AmazonAdsPreloader(IBidService& bids, const AmazonAdsSettings& adsSettings, MediationAccess access)
    : bids(bids), adsSettings(adsSettings), access(access), scope(access.scheduler) {}

// The reply is given at once and does not wait for the bid service to finish starting.
void AmazonAdsPreloader::Initialize(Reply<bool> callback) {
    bids.Initialize(adsSettings.amazonAppId);
    bids.SetMediationNetwork(AdsConstants::platformApplovin);
    if (callback) {
        callback(true);
    }
}

void AmazonAdsPreloader::PreloadBanner(Reply<> adPreloaded) {
    const auto request = access.mediation.IsTablet()
                             ? BidRequest{BidRequest::Kind::Banner, adsSettings.bannerTabletSlotId, 728, 90}
                             : BidRequest{BidRequest::Kind::Banner, adsSettings.bannerPhoneSlotId, 320, 50};
    Preload(Ad::Banner, request, access.settings.bannerAdUnitId, std::move(adPreloaded));
}

void AmazonAdsPreloader::PreloadInterstitial(Reply<> adPreloaded) {
    Preload(Ad::Interstitial, VideoRequest(adsSettings.interstitialSlotId), access.settings.interstitialAdUnitId,
            std::move(adPreloaded));
}

void AmazonAdsPreloader::PreloadRewardedAd(Reply<> adPreloaded) {
    Preload(Ad::Rewarded, VideoRequest(adsSettings.rewardedSlotId), access.settings.rewardedAdUnitId,
            std::move(adPreloaded));
}

void AmazonAdsPreloader::Preload(Ad format, BidRequest request, const std::string& adUnitId, Reply<> adPreloaded) {
    if (StateOf(format) == State::NotPrepared) {
        // Set before the task starts, so that a second call finds the bid under way and cannot
        // start another.
        StateOf(format) = State::Preparing;
        scope.Run(Bid(format, std::move(request), adUnitId, std::move(adPreloaded)));
    } else if (StateOf(format) == State::Prepared) {
        adPreloaded();
    }
}

// The arguments are taken by value because the task outlives the call that started it. A string
// reference could dangle after the first wait.
Task<> AmazonAdsPreloader::Bid(Ad format, BidRequest request, std::string adUnitId, Reply<> adPreloaded) {
    const auto outcome = co_await AwaitCallback<BidOutcome>([&](auto answer) { bids.RequestBid(request, answer); });
    // Null when the outcome is a bid. The pointer leads into the local outcome, which the
    // coroutine keeps across the next wait, so the log can still use it.
    const auto* error = std::get_if<BidError>(&outcome);
    // The key tells the mediation which of the two kinds of outcome it gets. This has to come
    // before the reply, which lets the unit load.
    access.mediation.SetLocalExtraParameter(adUnitId, error ? "amazon_ad_error" : "amazon_ad_response", outcome);
    co_await scope.NextFrame();
    LogOutcome(format, error);
    // Prepared before the caller hears of it, which may ask again.
    StateOf(format) = State::Prepared;
    adPreloaded();
}

std::unique_ptr<IAdsPreloader> AmazonAdsPreloaderFactory::operator()(AdChannel channel) const {
    if (std::ranges::count(adsSettings.preloadedChannels, channel) > 0) {
        return std::make_unique<AmazonAdsPreloader>(bids, adsSettings, access);
    }
    return std::make_unique<NoopAdsPreloader>();
}

}  // namespace PL
