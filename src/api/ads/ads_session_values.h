#pragma once

#include <string>

#include "api/ads/ad_result.h"

namespace PL {

/// The advertising facts of this run that the show rules and the postbid logic read. Nothing of it is saved.
class IAdsSessionValues {
public:
    virtual ~IAdsSessionValues() = default;

    virtual int TriggerCount() const = 0;
    virtual int TotalConsecutiveSkips() const = 0;
    virtual double GetTimeSinceAppStart() const = 0;
    /// In unscaled seconds; the lowest double before the first show. Banners have no such time.
    virtual double GetLastTimeAdWasShown(Ad adType) const = 0;
    /// Unscaled seconds since the last show, exact to the frame, so that a cooldown of 10 s is over 10 s after it and
    /// not a hair before; infinite before the first show.
    virtual double SecondsSinceLastShow(Ad adType) const = 0;
    virtual std::string GetLastShownAdPlacement(Ad adType) const = 0;
    virtual int GetConsecutiveSkips(const std::string& placement) const = 0;
    virtual int GetInterstitialTriggerCount(const std::string& placement) const = 0;

    /// Forgets the last shows and the postbid streaks; the request counts stay.
    virtual void Reset() = 0;
    virtual void InterstitialTriggered(const std::string& placement) = 0;
    virtual void InterstitialDidRequest(const std::string& placement) = 0;
    virtual void InterstitialSkipped(const std::string& placement) = 0;
    virtual void InterstitialShown(const std::string& placement) = 0;
    virtual void RewardedAdShown(const std::string& placement) = 0;
    virtual void DoubleInterstitialShown(const std::string& placement) = 0;

    int session = 0;  ///< Written by the analytics session counter.
    int interstitialsSinceLastDouble = 0;
    std::string triggeredAdPlacement;
    int postbidConsecutiveInterstitialShows = 0;
    int postbidConsecutiveRewardShows = 0;
};

}  // namespace PL
