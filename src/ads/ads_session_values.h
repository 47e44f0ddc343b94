/*
 * Holds the state behind IAdsSessionValues: the last show of each fullscreen ad type and the
 * counts of triggers and skips. Event methods change it, const getters read it, and both take the
 * time from one scheduler. Counters that the event methods change but this class does not declare
 * are inherited from the interface.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "api/ads/ads_session_values.h"

namespace PL {

class Scheduler;

class AdsSessionValues final : public IAdsSessionValues {
public:
    // The scheduler is kept by reference and must outlive this object.
    explicit AdsSessionValues(const Scheduler& scheduler) : scheduler(scheduler) {}

    int TriggerCount() const override { return triggerCount; }
    int TotalConsecutiveSkips() const override { return totalConsecutiveSkips; }
    double GetTimeSinceAppStart() const override;
    double GetLastTimeAdWasShown(Ad adType) const override;
    double SecondsSinceLastShow(Ad adType) const override;
    // Returns an empty string before the first show, and throws for a type that LastShow does not
    // support.
    std::string GetLastShownAdPlacement(Ad adType) const override { return LastShow(adType).placement; }
    int GetConsecutiveSkips(const std::string& placement) const override;
    int GetInterstitialTriggerCount(const std::string& placement) const override;

    void Reset() override;
    void InterstitialTriggered(const std::string& placement) override;
    void InterstitialDidRequest(const std::string& placement) override;
    void InterstitialSkipped(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void RewardedAdShown(const std::string& placement) override;
    void DoubleInterstitialShown(const std::string& placement) override;

private:
    struct Show {
        /// In unscaled ticks of the scheduler; nothing before the first show, as if every cooldown had passed.
        std::optional<int64_t> ticks;
        std::string placement;
    };

    const Show& LastShow(Ad adType) const;

    const Scheduler& scheduler;
    Show lastInterstitial;
    Show lastRewarded;
    // Real-clock ticks, unlike those in Show. Until Reset runs this is 0, so the session time
    // counts from the zero of the clock.
    int64_t appStartTicks = 0;
    std::map<std::string, int> triggeredAdPlacements;
    // A request erases the entry of its placement, so a missing entry means no running streak.
    std::map<std::string, int> consecutiveSkipsPerPlacement;
    int triggerCount = 0;
    int totalConsecutiveSkips = 0;
};

}  // namespace PL
