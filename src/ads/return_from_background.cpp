/*
 * Turns the focus event into a request for an interstitial, either at once or after checks on
 * initialization, remote values, time away and open popups. The requests pass a null callback, so
 * no outcome comes back here.
 */
#include "ads/return_from_background.h"

#include "core/dev_log.h"
#include "core/time/pause_checker.h"
#include "remote/keys.h"

namespace PL {

InterstitialReturnFromBackground::InterstitialReturnFromBackground(const PauseChecker& pauseChecker,
                                                                   IAdsController& adsController, std::string placement)
    : returned(pauseChecker.focus.Connect([&adsController, placement = std::move(placement)] {
          adsController.ShowInterstitial(placement, nullptr);
      })) {}

// The handler captures `this`, so the object must stay where it is while connected. `setup` is
// declared before `returned` because the connection is made through it.
InterstitialReturnFromBackgroundWithDelay::InterstitialReturnFromBackgroundWithDelay(Setup given)
    : setup(std::move(given)), returned(setup.pauseChecker.focus.Connect([this] { TryToShowInterstitial(); })) {}

void InterstitialReturnFromBackgroundWithDelay::TryToShowInterstitial() {
    if (!setup.adsController.IsInitialized()) {
        DevLog::Info("AdsController not initialized");
    } else if (setup.remoteConfig[Keys::isInterstitialFromBackgroundEnabled] && IsEnoughTimeToShowInter() &&
               !setup.isBlockingPopupShowing()) {
        setup.adsController.ShowInterstitial(setup.placement, nullptr);
    }
}

bool InterstitialReturnFromBackgroundWithDelay::IsEnoughTimeToShowInter() const {
    // The limit itself counts: with a delay of 30, 29.9 seconds are too few and 30 are enough.
    return (setup.clock.Now() - setup.pauseChecker.PauseTime()).TotalSeconds() >= setup.delaySecondsToShow;
}

}  // namespace PL
