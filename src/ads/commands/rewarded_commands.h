#pragma once

#include <optional>

#include "ads/commands/show_command.h"
#include "ads/selection/multi_unit_selection.h"
#include "ads/units/ad_units.h"
#include "api/ads/ads_controller.h"

namespace PL {

struct Device;

/// The frame of a rewarded request. `result` becomes a success only through a show, never through a load, so nothing
/// that cuts the steps short can give a reward for free. The callback runs while the busy area is still held, which
/// keeps an interstitial from following straight after the reward.
class RewardedCommandBase : public ShowCommand {
public:
    using Step = RewardedStep;

    struct StrategyFlags {
        bool fallbackToReserve = false;
        bool fallbackToInterstitials = false;
        bool usePostbid = false;
        bool useDoubleInterstitials = false;
    };

    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnLoadStarted() = 0;
        virtual void OnLoadEnded() = 0;
        /// Told at most once, before the first show.
        virtual void OnWillShow(const std::string& placement) = 0;
        virtual void OnFail(const std::string& placement, const AdCallbackResult& result) = 0;
        /// Also told of an ad that was closed before its reward.
        virtual void OnSuccess(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) = 0;
        virtual void OnStepStarted(Step step, IAdUnit* adUnit) = 0;
        virtual void OnError(const std::string& placement, Ad adType, IAdUnit* adUnit, const AdFailure& failure) = 0;
    };

    struct Options {
        const Device& device;
        /// The limit of the load, in scaled seconds.
        std::optional<float> timeoutSpan;
        StrategyFlags strategy;
    };

    Task<> Execute() final;

protected:
    using RewardedUnits = AdUnits::List<IRewardedAdUnit>;

    RewardedCommandBase(ShowRequest request, IListener& listener, Options options);

    virtual Task<> RunSteps() = 0;
    /// Gives true when an ad is ready, and otherwise stores and reports the failure.
    virtual Task<bool> LoadMainRewarded() = 0;
    virtual Task<> FallBackToDoubleInterstitial();

    /// An ad that the player closed early was shown too: it earns nothing, but no fallback follows it.
    static bool IsSuccessfulShow(const AdCallbackResult& outcome) { return outcome.success || outcome.IsDismissed(); }
    bool IsOpen() const { return !IsSuccessfulShow(result); }

    Task<bool> LoadBehindSpinner();
    std::optional<AdCallbackResult> RefuseIfOffline() const;
    /// Loads all units at once and gives the first outcome.
    Task<AdCallbackResult> LoadAny(RewardedUnits units);
    void ReportWillShow();
    void TryRecover(const AdCallbackResult& recovery, IAdUnit* adUnit);

    IListener& listener;
    const StrategyFlags strategy;
    AdCallbackResult result;
    IAdUnit* resultUnit = nullptr;

private:
    void Report();

    const Device& device;
    const std::optional<float> timeoutSpan;
    bool haveReportedWillShow = false;
};

/// Loads and shows the first main rewarded unit, then walks a fixed chain of fallbacks. Only the main step loads; the
/// others show what they already have.
class RewardedCommand : public RewardedCommandBase {
public:
    RewardedCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request, Options options);

protected:
    virtual bool CanFallbackToInterstitial(AdChannel channel) const;

private:
    Task<> RunSteps() final;
    Task<bool> LoadMainRewarded() final;
    Task<AdCallbackResult> Load(IRewardedAdUnit* adUnit);
    Task<> ShowPostbidRewarded();
    Task<> ShowMainRewarded();
    Task<> FallbackToInterstitials();
    Task<> FallbackTo(Ad format, AdChannel channel, Step step);
    Task<AdCallbackResult> Show(IFullscreenAdUnit* adUnit);

    const AdUnits& adUnits;
};

/// Loads all permitted main units and lets the selection choose what to show. It falls back to interstitials only:
/// there is no step for the reserve rewarded unit.
class MultiUnitRewardedCommand : public RewardedCommandBase {
public:
    MultiUnitRewardedCommand(const MultiUnitSelection& multiUnits, IListener& listener, ShowRequest request,
                             Options options);

private:
    Task<> RunSteps() final;
    Task<bool> LoadMainRewarded() final;
    Task<AdCallbackResult> LoadRewarded(RewardedUnits units);
    Task<> FallbackToMainInterstitial();
    Task<> FallbackToReserveInterstitial();
    Task<> Show(IFullscreenAdUnit& unit, Step step);

    const MultiUnitSelection& multiUnits;
    const AdShowContext context;
};

}  // namespace PL
