#pragma once

#include "ads/commands/interstitial_commands.h"

namespace PL {

/// The frame of two interstitials shown back to back behind a curtain. The second is tried whatever became of the
/// first. The callback runs while the curtain is still up and the busy area still held.
class DoubleInterstitialCommandBase : public ShowCommand {
public:
    using StrategyFlags = InterstitialCommandBase::StrategyFlags;

    enum class Step { ShowFirstAd, ShowSecondAd };

    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void SetCurtain(bool enable) = 0;
        virtual void OnStepStarted(Step step, IAdUnit* adUnit) = 0;
        virtual void OnStepCompleted(Step step, IAdUnit* adUnit, const AdCallbackResult& result) = 0;
        virtual void OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) = 0;
        virtual void OnComplete(const std::string& placement, const AdCallbackResult& firstResult,
                                const AdCallbackResult& secondResult) = 0;
    };

    Task<> Execute() final;

protected:
    struct Outcome {
        AdCallbackResult result;
        IAdUnit* unit = nullptr;
    };

    DoubleInterstitialCommandBase(ShowRequest request, IListener& listener, StrategyFlags strategy);

    virtual Task<> ShowForFirstStep() = 0;
    virtual Task<> ShowForSecondStep() = 0;
    virtual void LogOnlyOneShown() const = 0;

    /// Announces the unit, shows it if it is ready, stores the step's outcome and reports a failure.
    Task<> ShowFromUnitAndReportIfFailure(IFullscreenAdUnit* adUnit, Step step);
    void LogStep(const IAdUnit* adUnit, Step step) const;
    Outcome& OutcomeOf(Step step) { return step == Step::ShowFirstAd ? first : second; }

    IListener& listener;
    const StrategyFlags strategy;
    Outcome first;
    Outcome second;

private:
    Task<> RunSteps();

    Scope scope;
};

/// Takes the first unit of the main, reserve and second-interstitial lists.
class DoubleInterstitialCommand final : public DoubleInterstitialCommandBase {
public:
    DoubleInterstitialCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request, StrategyFlags strategy);

private:
    Task<> ShowForFirstStep() override;
    Task<> ShowForSecondStep() override;
    void LogOnlyOneShown() const override;
    bool CanFallbackToReserve() const;
    Task<> ShowFirstOf(AdChannel channel, Step step);

    const AdUnits& adUnits;
};

/// Lets the selection choose the units, judged for `usagePurpose`.
class MultiUnitDoubleInterstitialCommand final : public DoubleInterstitialCommandBase {
public:
    MultiUnitDoubleInterstitialCommand(const MultiUnitSelection& multiUnits, IListener& listener, ShowRequest request,
                                       StrategyFlags strategy, AdShowContext::UsagePurpose usagePurpose);

private:
    Task<> ShowForFirstStep() override;
    Task<> ShowForSecondStep() override;
    void LogOnlyOneShown() const override;
    bool CanFallbackToReserve() const;
    Task<> ShowSelected(IFullscreenAdUnit* adUnit, Step step);

    const MultiUnitSelection& multiUnits;
    const AdShowContext context;
};

}  // namespace PL
