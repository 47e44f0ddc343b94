#pragma once

#include "ads/commands/show_command.h"
#include "ads/selection/multi_unit_selection.h"
#include "ads/units/ad_units.h"
#include "api/ads/ads_controller.h"

namespace PL {

/// The frame of a single interstitial. It leaves the busy area before it reports, so that the callback may ask for the
/// next ad at once. Its steps never wait for a load.
class InterstitialCommandBase : public ShowCommand {
public:
    using Step = InterstitialStep;

    struct StrategyFlags {
        bool fallbackToReserve = false;
        bool usePostbid = false;
    };

    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnComplete(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) = 0;
        virtual void OnStepStarted(Step step, IAdUnit* adUnit) = 0;
        virtual void OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) = 0;
    };

    Task<> Execute() final;

protected:
    InterstitialCommandBase(ShowRequest request, IListener& listener, StrategyFlags strategy);

    virtual Task<> RunSteps() = 0;
    virtual void LogShown() const = 0;

    IListener& listener;
    const StrategyFlags strategy;
    AdCallbackResult result;
    IAdUnit* resultUnit = nullptr;
};

/// Shows the first unit of the main list, and the first reserve unit when that fails.
class InterstitialCommand final : public InterstitialCommandBase {
public:
    InterstitialCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request, StrategyFlags strategy);

private:
    Task<> RunSteps() override;
    void LogShown() const override;
    Task<> ShowFirstOf(AdChannel channel, Step step);
    bool CanFallbackToReserve() const;
    Task<> FallbackToReserve(IFullscreenAdUnit& adUnit);

    const AdUnits& adUnits;
};

/// Lets the selection choose among several main and postbid units. It reports an error only when the reserve channel
/// did not rescue the request.
class MultiUnitInterstitialCommand final : public InterstitialCommandBase {
public:
    MultiUnitInterstitialCommand(const MultiUnitSelection& multiUnits, IListener& listener, ShowRequest request,
                                 StrategyFlags strategy);

private:
    Task<> RunSteps() override;
    void LogShown() const override;
    Task<> ShowMain();
    Task<> FallbackToReserve();

    const MultiUnitSelection& multiUnits;
};

}  // namespace PL
