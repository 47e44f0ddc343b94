/*
 * Runs a double interstitial inside a rewarded request. DoubleInterstitialFallback owns the nested
 * command and acts as its listener, passing steps and errors to the rewarded listener and the
 * curtain to the double-interstitial listener. When the nested command replies, the callback built
 * by the owning rewarded command calls TryRecover with the result and the last attempted unit.
 */
#include "ads/commands/double_fallback_commands.h"

namespace PL {

DoubleInterstitialFallback::DoubleInterstitialFallback(const Setup& setup, ShowRequest request, bool usePostbid)
    : rewardedListener(setup.rewardedListener), doubleInterstitialListener(setup.doubleInterstitialListener) {
    const auto hasSeveral = [&](AdChannel channel) { return setup.adUnits.GetInterstitials(channel).size() > 1; };
    // The listener base is private, so the conversion has to happen inside this class; make_unique
    // could not convert *this by itself.
    IListener& self = *this;
    // One channel with two or more units is enough to need the selection. Two postbid units beside
    // single main and second units count only with usePostbid.
    if (hasSeveral(AdChannel::SecondInter) || hasSeveral(AdChannel::Main) ||
        (usePostbid && hasSeveral(AdChannel::Postbid))) {
        command = std::make_unique<MultiUnitDoubleInterstitialCommand>(
            setup.multiUnitSelection, self, std::move(request), setup.doubleInterstitialStrategy,
            AdShowContext::UsagePurpose::RewardedAd);
    } else {
        command = std::make_unique<DoubleInterstitialCommand>(setup.adUnits, self, std::move(request),
                                                              setup.doubleInterstitialStrategy);
    }
}

void DoubleInterstitialFallback::SetCurtain(bool enable) {
    doubleInterstitialListener.SetCurtain(enable);
}

void DoubleInterstitialFallback::OnStepStarted(Step /*step*/, IAdUnit* adUnit) {
    // Both ads appear to the rewarded listener as the same substep, told apart only by their unit.
    rewardedListener.OnStepStarted(RewardedStep::ShowDoubleInterstitialSubstep, adUnit);
}

void DoubleInterstitialFallback::OnStepCompleted(Step /*step*/, IAdUnit* adUnit, const AdCallbackResult& /*result*/) {
    // Steps complete before the nested command replies, so the owner's callback finds the unit
    // already stored. The second step overwrites the first.
    lastAttemptedInterUnit = adUnit;
}

void DoubleInterstitialFallback::OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) {
    rewardedListener.OnError(placement, Ad::Interstitial, adUnit, failure);
}

// The request has been moved into the base by the time the fallback is built, so its parts are
// read back from base members. The callback touches the fallback only when the nested command
// replies, after construction is over.
RewardedWithDoubleInterstitialFallbackCommand::RewardedWithDoubleInterstitialFallbackCommand(
    const DoubleInterstitialFallback::Setup& setup, ShowRequest request, Options options)
    : RewardedCommand(setup.adUnits, setup.rewardedListener, std::move(request), options),
      fallback(setup,
               {scheduler, monetizationAreaHandling, placement,
                [this](const AdCallbackResult& recovery) { TryRecover(recovery, fallback.LastAttemptedInterUnit()); }},
               strategy.usePostbid) {}

bool RewardedWithDoubleInterstitialFallbackCommand::CanFallbackToInterstitial(AdChannel channel) const {
    if (channel == AdChannel::SecondInter) {
        // The second-interstitial channel needs both flags; other channels keep the rule of the
        // base class.
        return strategy.fallbackToInterstitials && strategy.useDoubleInterstitials;
    }
    return RewardedCommand::CanFallbackToInterstitial(channel);
}

MultiUnitRewardedWithDoubleInterstitialFallbackCommand::MultiUnitRewardedWithDoubleInterstitialFallbackCommand(
    const DoubleInterstitialFallback::Setup& setup, ShowRequest request, Options options)
    : MultiUnitRewardedCommand(setup.multiUnitSelection, setup.rewardedListener, std::move(request), options),
      fallback(setup,
               {scheduler, monetizationAreaHandling, placement,
                [this](const AdCallbackResult& recovery) { TryRecover(recovery, fallback.LastAttemptedInterUnit()); }},
               strategy.usePostbid) {}

}  // namespace PL
