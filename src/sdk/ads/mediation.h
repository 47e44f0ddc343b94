#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "sdk/ads/bids.h"

namespace PL {

enum class MediationFormat { Banner, Interstitial, Rewarded };

enum class BannerPosition { BottomCenter };

namespace MediationErrorCode {
inline constexpr int noFill = 204;
inline constexpr int networkError = -1000;
inline constexpr int networkTimeout = -1001;
inline constexpr int noNetwork = -1009;
inline constexpr int notInitialized = -5200;
inline constexpr int invalidAdUnit = -5603;
inline constexpr int adAlreadyShowing = -23;
inline constexpr int adNotReady = -24;
inline constexpr int displayFailed = -4205;

std::string_view Name(int code);
}  // namespace MediationErrorCode

/// The extra parameters that the mediation understands.
namespace MediationParameter {
/// US dollars for a thousand impressions.
inline constexpr const char* bidFloor = "jC7Fp";
inline constexpr const char* bannerRefreshSeconds = "ad_refresh_seconds";
}  // namespace MediationParameter

/// The networks that were asked for one ad, with the time each took. Latencies are milliseconds.
struct MediationWaterfall {
    struct Response {
        std::string networkName;
        int64_t latency = 0;
    };

    std::string name;
    std::string testName;
    int64_t latency = 0;
    std::vector<Response> responses;
};

struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  ///< US dollars; negative when it is not known.
    MediationWaterfall waterfall;
};

struct MediationErrorInfo {
    std::string adUnitId;
    int code = 0;
    std::string message;
    std::optional<MediationWaterfall> waterfall;
};

struct MediationConfiguration {
    bool isSuccessfullyInitialized = false;
};

/// What the mediation reports about the ads of one format. Every unit of the format hears all of it.
struct MediationCallbacks {
    Event<const MediationAdInfo&> loaded;
    Event<const MediationErrorInfo&> loadFailed;
    Event<const MediationAdInfo&> displayed;
    Event<const MediationErrorInfo&, const MediationAdInfo&> displayFailed;
    Event<const MediationAdInfo&> hidden;
    Event<const MediationAdInfo&, const std::string&> rewardReceived;
    Event<const MediationAdInfo&> revenuePaid;
    Event<const MediationAdInfo&> clicked;
    Event<const MediationAdInfo&, const std::string&> creativeIdGenerated;
};

/// The service that finds ads and puts them on screen.
///
/// Nothing above it has a time-out, so it answers everything exactly once and never inside the call: a start with
/// `initialized`, a load with `loaded` or `loadFailed`, a show with `hidden` or `displayFailed`. A reward comes before
/// `hidden`.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void Initialize(std::vector<std::string> adUnitIds) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual bool IsVerboseLogging() const = 0;
    virtual void ShowDebugger() = 0;
    virtual bool IsTablet() const = 0;

    virtual void SetExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    /// Hands a bid to the unit's next auctions.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, BidOutcome value) = 0;

    virtual void Load(MediationFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(MediationFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    /// From now on the banner loads and refreshes by itself. What was set before the creation is kept.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    /// In density-independent points, for a banner as wide as the screen.
    virtual float AdaptiveBannerHeight() const = 0;

    MediationCallbacks& Callbacks(MediationFormat format) { return callbacks[static_cast<int>(format)]; }

    Event<const MediationConfiguration&> initialized;

private:
    MediationCallbacks callbacks[3];
};

}  // namespace PL
