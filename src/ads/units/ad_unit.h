#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/ads/ad_result.h"
#include "base/event.h"
#include "base/task.h"

namespace PL {

/// The ad that a unit holds.
struct AdDetails {
    std::string adUnit{};
    std::string network{};
    std::optional<double> revenue{};
    std::string revenueCurrency{};
    std::string mediation{};
};

/// One paid impression.
struct RevenuePaidInfo {
    Ad ad = Ad::Banner;
    double revenue = 0;
    std::string currency{};
    std::string placement{};
    std::string network{};
    std::string adUnitIdentifier{};
    RevenueWaterfallInfo waterfallInfo{};
    std::string mediation{};
    std::string adReviewCreativeId{};
    std::string networkPlacementId{};
};

struct ClickInfo {
    Ad ad = Ad::Banner;
    std::string placement;
    std::string network;
    std::string networkPlacementId;
    std::string adReviewCreativeId;
    std::string mediation;
};

/// One ad-unit id of a network, in one format and channel. It lives as long as the ads controller.
class IAdUnit {
public:
    IAdUnit(std::string adUnitId, Ad type, AdChannel channel)
        : adUnitId(std::move(adUnitId)), type(type), channel(channel) {}
    IAdUnit(const IAdUnit&) = delete;
    IAdUnit& operator=(const IAdUnit&) = delete;
    virtual ~IAdUnit() = default;

    /// Names the implementation in log lines.
    virtual std::string_view ClassName() const = 0;
    virtual bool IsReady() const = 0;
    /// The outcome comes as `loaded` or `loadFailed`.
    virtual void Load() = 0;
    /// Discards the loaded ad; false when the unit cannot.
    virtual bool Burn();
    /// Sets or clears the least price, in US dollars for one impression, of the next loads; false when the unit cannot.
    virtual bool SetPriceFloor(std::optional<double> cpi);

    const std::optional<AdDetails>& LoadedAdDetails() const { return loadedAdDetails; }
    /// True from a load until the unit stops reloading by itself.
    bool IsAlive() const { return isAlive; }

    const std::string adUnitId;
    const Ad type;
    const AdChannel channel;

    Event<const RevenuePaidInfo&> revenuePaid;
    Event<IAdUnit&> loaded;
    Event<IAdUnit&, const AdFailure&> loadFailed;

protected:
    std::optional<AdDetails> loadedAdDetails;
    bool isAlive = false;
};

class IBannerAdUnit : public IAdUnit {
public:
    IBannerAdUnit(std::string adUnitId, AdChannel channel) : IAdUnit(std::move(adUnitId), Ad::Banner, channel) {}

    virtual void Show(const std::string& placement) = 0;
    virtual void Hide() = 0;
    virtual void SetRefreshRate(double seconds) = 0;

    Event<IAdUnit&, const std::string&, const AdCallbackResult&> bannerLoadFailed;
};

class IFullscreenAdUnit : public IAdUnit {
public:
    using IAdUnit::IAdUnit;

    /// Calls back exactly once, after `shown` or `showFailed`, or at once when there is nothing to show. Nobody above
    /// has a time-out for it.
    virtual void Show(const std::string& placement, AdCallback callback) = 0;

    /// Whether the unit loads its next ad by itself after a show or a failed load.
    bool autoload = true;

    Event<const ClickInfo&> clicked;
    Event<IAdUnit&, const std::string&, const AdCallbackResult&> shown;
    Event<IAdUnit&, const std::string&, const AdCallbackResult&> showFailed;
};

class IInterstitialAdUnit : public IFullscreenAdUnit {
public:
    IInterstitialAdUnit(std::string adUnitId, AdChannel channel)
        : IFullscreenAdUnit(std::move(adUnitId), Ad::Interstitial, channel) {}
};

class IRewardedAdUnit : public IFullscreenAdUnit {
public:
    IRewardedAdUnit(std::string adUnitId, AdChannel channel)
        : IFullscreenAdUnit(std::move(adUnitId), Ad::Rewarded, channel) {}

    void Load() final { Load(nullptr); }
    /// Starts a load or joins the running one. While `autoload` is on, the callback may wait through failed attempts.
    virtual void Load(AdCallback callback) = 0;
    /// Answers every waiting load callback at once; the load itself goes on.
    virtual void StopLoading() = 0;

    /// A switch for testers that makes the unit report that it is not ready.
    bool isNotReadyDebug = false;
};

Task<AdCallbackResult> ShowAsync(IFullscreenAdUnit& unit, std::string placement);
Task<AdCallbackResult> LoadAsync(IRewardedAdUnit& unit);

/// Format, channel and what is known of the loaded ad, for log lines.
std::string GetLogDetails(const IAdUnit& adUnit);

inline bool IsReady(const IAdUnit* unit) {
    return unit != nullptr && unit->IsReady();
}

}  // namespace PL
