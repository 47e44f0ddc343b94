#pragma once

#include <functional>
#include <string>

#include "api/ads/ads_controller.h"
#include "base/time_zone.h"

namespace PL {

class IRemoteConfigValues;
class PauseChecker;

/// Asks for an interstitial whenever the player comes back from the background.
class InterstitialReturnFromBackground {
public:
    InterstitialReturnFromBackground(const PauseChecker& pauseChecker, IAdsController& adsController,
                                     std::string placement);

private:
    Connection returned;
};

/// Asks for an interstitial when the player comes back after a while, if the remote values allow it and no popup is
/// open. The show rules still have the last word.
class InterstitialReturnFromBackgroundWithDelay {
public:
    struct Setup {
        const PauseChecker& pauseChecker;
        const WallClock& clock;
        const IRemoteConfigValues& remoteConfig;
        IAdsController& adsController;
        std::function<bool()> isBlockingPopupShowing;
        std::string placement;
        double delaySecondsToShow = 30;
    };

    explicit InterstitialReturnFromBackgroundWithDelay(Setup setup);

private:
    void TryToShowInterstitial();
    bool IsEnoughTimeToShowInter() const;

    Setup setup;
    Connection returned;
};

}  // namespace PL
