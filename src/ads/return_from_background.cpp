#include "ads/return_from_background.h"

#include "core/dev_log.h"
#include "remote/keys.h"

namespace PL {

ReturnWatcher::ReturnWatcher(Signals signals, std::function<void()> onReturn) {
    connections += signals.pauseChanged.Connect([this](bool paused) { wasPaused = wasPaused || paused; });
    connections += signals.focusChanged.Connect([this, onReturn = std::move(onReturn)](bool focused) {
        if (focused && std::exchange(wasPaused, false)) {
            onReturn();
        }
    });
}

InterstitialReturnFromBackground::InterstitialReturnFromBackground(ReturnWatcher::Signals signals,
                                                                   IAdsController& adsController, std::string placement)
    : watcher(signals, [&adsController, placement = std::move(placement)] {
          adsController.ShowInterstitial(placement, nullptr);
      }) {}

InterstitialReturnFromBackgroundWithDelay::InterstitialReturnFromBackgroundWithDelay(Setup given)
    : setup(std::move(given)), watcher(setup.signals, [this] { TryToShowInterstitial(); }) {
    pauseChanged = setup.signals.pauseChanged.Connect([this](bool paused) {
        if (paused) {
            SavePauseTime();
        }
    });
}

void InterstitialReturnFromBackgroundWithDelay::TryToShowInterstitial() {
    if (!setup.adsController.IsInitialized()) {
        DevLog::Info("AdsController not initialized");
    } else if (setup.remoteConfig[Keys::isInterstitialFromBackgroundEnabled] && IsEnoughTimeToShowInter() &&
               !setup.isBlockingPopupShowing()) {
        setup.adsController.ShowInterstitial(setup.placement, nullptr);
    }
}

bool InterstitialReturnFromBackgroundWithDelay::IsEnoughTimeToShowInter() const {
    return (setup.clock.Now() - pauseTime).TotalSeconds() >= setup.delaySecondsToShow;
}

}  // namespace PL
