/*
 * Remembers, for the ad logic, when and where the last interstitial and rewarded ad were shown,
 * and how often placements were triggered or skipped. Ad events write this state through the
 * recording methods, and the getters derive ages and counts from it. Show times come from the
 * unscaled clock and the session start from the real clock, so the two kinds of tick must not be
 * subtracted from each other.
 */
#include "ads/ads_session_values.h"

#include <limits>
#include <stdexcept>

#include "base/scheduler.h"

namespace PL {
namespace {

// A placement with no record counts as 0, and looking it up adds no entry to the map.
int CountOf(const std::map<std::string, int>& counts, const std::string& placement) {
    const auto found = counts.find(placement);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

double AdsSessionValues::GetTimeSinceAppStart() const {
    return Scheduler::ToSeconds(scheduler.NowTicks(Clock::Real) - appStartTicks);
}

double AdsSessionValues::GetLastTimeAdWasShown(Ad adType) const {
    const auto& ticks = LastShow(adType).ticks;
    // With no show yet this is the lowest finite double, so a caller that compares times finds any
    // real show later than it.
    return ticks ? Scheduler::ToSeconds(*ticks) : std::numeric_limits<double>::lowest();
}

double AdsSessionValues::SecondsSinceLastShow(Ad adType) const {
    const auto& ticks = LastShow(adType).ticks;
    return ticks ? Scheduler::ToSeconds(scheduler.NowTicks(Clock::Unscaled) - *ticks)
                 : std::numeric_limits<double>::infinity();
}

int AdsSessionValues::GetConsecutiveSkips(const std::string& placement) const {
    return CountOf(consecutiveSkipsPerPlacement, placement);
}

int AdsSessionValues::GetInterstitialTriggerCount(const std::string& placement) const {
    return CountOf(triggeredAdPlacements, placement);
}

// Clears the last shows and restarts the session time, while the trigger and skip counts carry on.
void AdsSessionValues::Reset() {
    lastInterstitial = {};
    lastRewarded = {};
    appStartTicks = scheduler.NowTicks(Clock::Real);
    postbidConsecutiveInterstitialShows = 0;
    postbidConsecutiveRewardShows = 0;
}

void AdsSessionValues::InterstitialTriggered(const std::string& placement) {
    ++triggeredAdPlacements[placement];
    ++triggerCount;
    triggeredAdPlacement = placement;
}

void AdsSessionValues::InterstitialDidRequest(const std::string& placement) {
    // Ends the streak of this placement and the total streak, but not those of other placements.
    // After two skips at "a" and one at "b" the total is 3; a request at "a" leaves "b" at 1 and
    // the total at 0.
    consecutiveSkipsPerPlacement.erase(placement);
    totalConsecutiveSkips = 0;
}

void AdsSessionValues::InterstitialSkipped(const std::string& placement) {
    ++consecutiveSkipsPerPlacement[placement];
    ++totalConsecutiveSkips;
}

void AdsSessionValues::InterstitialShown(const std::string& placement) {
    lastInterstitial = {scheduler.NowTicks(Clock::Unscaled), placement};
    ++interstitialsSinceLastDouble;
}

void AdsSessionValues::RewardedAdShown(const std::string& placement) {
    lastRewarded = {scheduler.NowTicks(Clock::Unscaled), placement};
}

void AdsSessionValues::DoubleInterstitialShown(const std::string& placement) {
    // A double is recorded as a single show, so its age is measured from this one moment.
    lastInterstitial = {scheduler.NowTicks(Clock::Unscaled), placement};
    interstitialsSinceLastDouble = 0;
}

const AdsSessionValues::Show& AdsSessionValues::LastShow(Ad adType) const {
    if (adType == Ad::Interstitial) {
        return lastInterstitial;
    }
    if (adType == Ad::Rewarded) {
        return lastRewarded;
    }
    // Only interstitials and rewarded ads have a record, so a banner ends up here.
    throw std::out_of_range("adType: not supported");
}

}  // namespace PL
