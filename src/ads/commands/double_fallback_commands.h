#pragma once

#include <memory>

#include "ads/commands/double_interstitial_commands.h"
#include "ads/commands/rewarded_commands.h"

namespace PL {

/// A double interstitial as a step of a rewarded request: it tells its progress to the rewarded listener.
class DoubleInterstitialFallback final : private DoubleInterstitialCommand::IListener {
public:
    struct Setup {
        const AdUnits& adUnits;
        const MultiUnitSelection& multiUnitSelection;
        RewardedCommand::IListener& rewardedListener;
        DoubleInterstitialCommand::IListener& doubleInterstitialListener;
        InterstitialCommand::StrategyFlags doubleInterstitialStrategy;
    };

    /// The request's callback gets the outcome of the two ads.
    DoubleInterstitialFallback(const Setup& setup, ShowRequest request, bool usePostbid);

    Task<> Execute() { return command->Execute(); }
    IAdUnit* LastAttemptedInterUnit() const { return lastAttemptedInterUnit; }

private:
    using Step = DoubleInterstitialCommand::Step;

    void SetCurtain(bool enable) override;
    void OnStepStarted(Step step, IAdUnit* adUnit) override;
    void OnStepCompleted(Step step, IAdUnit* adUnit, const AdCallbackResult& result) override;
    void OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) override;
    void OnComplete(const std::string&, const AdCallbackResult&, const AdCallbackResult&) override {}

    RewardedCommand::IListener& rewardedListener;
    DoubleInterstitialCommand::IListener& doubleInterstitialListener;
    IAdUnit* lastAttemptedInterUnit = nullptr;
    std::unique_ptr<IShowAdsCommand> command;
};

/// Shows a double interstitial in place of the main interstitial fallback. The reserve interstitial still follows.
class RewardedWithDoubleInterstitialFallbackCommand final : public RewardedCommand {
public:
    RewardedWithDoubleInterstitialFallbackCommand(const DoubleInterstitialFallback::Setup& setup, ShowRequest request,
                                                  Options options);

private:
    Task<> FallBackToDoubleInterstitial() override { return fallback.Execute(); }
    bool CanFallbackToInterstitial(AdChannel channel) const override;

    DoubleInterstitialFallback fallback;
};

/// Shows a double interstitial in place of both interstitial fallbacks.
class MultiUnitRewardedWithDoubleInterstitialFallbackCommand final : public MultiUnitRewardedCommand {
public:
    MultiUnitRewardedWithDoubleInterstitialFallbackCommand(const DoubleInterstitialFallback::Setup& setup,
                                                           ShowRequest request, Options options);

private:
    Task<> FallBackToDoubleInterstitial() override { return fallback.Execute(); }

    DoubleInterstitialFallback fallback;
};

}  // namespace PL
