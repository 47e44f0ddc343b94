#pragma once

#include <functional>
#include <string>

#include "api/ads/ads_controller.h"
#include "base/time_zone.h"

namespace PL {

class IRemoteConfigValues;

/// Tells when the game gets the focus back after a pause. Losing only the focus, as to a system dialog, does not count.
class ReturnWatcher {
public:
    struct Signals {
        const Event<bool>& pauseChanged;
        const Event<bool>& focusChanged;
    };

    ReturnWatcher(Signals signals, std::function<void()> onReturn);

private:
    bool wasPaused = false;
    Connections connections;
};

/// Asks for an interstitial whenever the player comes back from the background.
class InterstitialReturnFromBackground {
public:
    InterstitialReturnFromBackground(ReturnWatcher::Signals signals, IAdsController& adsController,
                                     std::string placement);

private:
    ReturnWatcher watcher;
};

/// Asks for an interstitial when the player comes back after a while, if the remote values allow it and no popup is
/// open. The show rules still have the last word.
class InterstitialReturnFromBackgroundWithDelay {
public:
    struct Setup {
        ReturnWatcher::Signals signals;
        const WallClock& clock;
        const IRemoteConfigValues& remoteConfig;
        IAdsController& adsController;
        std::function<bool()> isBlockingPopupShowing;
        std::string placement;
        double delaySecondsToShow = 30;
    };

    explicit InterstitialReturnFromBackgroundWithDelay(Setup setup);

private:
    void SavePauseTime() { pauseTime = setup.clock.Now(); }
    void TryToShowInterstitial();
    bool IsEnoughTimeToShowInter() const;

    Setup setup;
    DateTime pauseTime;
    Connection pauseChanged;
    ReturnWatcher watcher;
};

}  // namespace PL
