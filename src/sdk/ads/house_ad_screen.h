#pragma once

#include <functional>

#include "base/math.h"

namespace PL {

/// A playing tip over the whole screen.
struct FullscreenHouseAd {
    /// Counts the ads shown; each number has its tip.
    int serial = 0;
    /// A rewarded ad can be left at any time, an interstitial only once it has been watched.
    bool isRewarded = false;
    float secondsToWatch = 0;
    std::function<void()> onWatched;
    std::function<void()> onClicked;
    /// Called exactly once, and last.
    std::function<void()> onClosed;
};

/// Where the local mediation puts its ads.
class IHouseAdScreen {
public:
    virtual ~IHouseAdScreen() = default;

    /// Keeps all input from the game until the ad is closed.
    virtual void ShowFullscreen(FullscreenHouseAd ad) = 0;
    /// Replaces the banner that is showing.
    virtual void ShowBanner(int serial, Color background) = 0;
    virtual void HideBanner() = 0;
    /// In points, which in a window are pixels.
    virtual float BannerHeight() const = 0;
};

}  // namespace PL
