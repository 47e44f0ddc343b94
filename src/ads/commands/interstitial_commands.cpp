/*
 * Shows one interstitial for a request, with a reserve unit to fall back on. The base class holds
 * the busy area while the steps run, then logs a success, informs the listener and replies to the
 * caller. The steps communicate through result and resultUnit, which must always be set as a pair,
 * because the log and the listener take them together. One subclass tries the first unit of each
 * channel in turn, the other lets the selection choose.
 */
#include "ads/commands/interstitial_commands.h"

#include "ads/ads_debug.h"

namespace PL {

InterstitialCommandBase::InterstitialCommandBase(ShowRequest request, IListener& listener, StrategyFlags strategy)
    : ShowCommand(std::move(request)), listener(listener), strategy(strategy) {}

Task<> InterstitialCommandBase::Execute() {
    {
        // The inner block ends the busy scope before the listener and the caller are told, so
        // their code runs with it already released. The double interstitial replies while still
        // holding it.
        const MonetizationScope busy(monetizationAreaHandling);
        co_await Survive(RunSteps());
    }
    if (result.success) {
        LogShown();
    }
    listener.OnComplete(placement, resultUnit, result);
    Reply(result);
}

InterstitialCommand::InterstitialCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request,
                                         StrategyFlags strategy)
    : InterstitialCommandBase(std::move(request), listener, strategy), adUnits(adUnits) {}

// The order is postbid if enabled, then main, then reserve, and the first success ends it. A
// postbid failure is not reported by itself, since the main attempt overwrites it; a single error
// covers both.
Task<> InterstitialCommand::RunSteps() {
    AdsDebug::Log("show interstitial, placement={}, channel={}", LoggedPlacement(), ToLogString(AdChannel::Main));
    if (strategy.usePostbid) {
        co_await ShowFirstOf(AdChannel::Postbid, Step::ShowPostbid);
    }
    if (!result.success) {
        co_await ShowFirstOf(AdChannel::Main, Step::ShowMain);
    }
    if (result.success) {
        co_return;
    }
    // Reported before the reserve is tried, so the listener can hear of an error in a request that
    // succeeds in the end.
    listener.OnError(placement, resultUnit, result.failure);
    if (CanFallbackToReserve()) {
        auto* reserve = adUnits.First(Ad::Interstitial, AdChannel::Reserve);
        listener.OnStepStarted(Step::ShowReserve, reserve);
        co_await FallbackToReserve(*reserve);
    }
}

Task<> InterstitialCommand::ShowFirstOf(AdChannel channel, Step step) {
    auto* unit = adUnits.First(Ad::Interstitial, channel);
    listener.OnStepStarted(step, unit);
    // A unit without an ad is asked all the same: its answer tells why it has none.
    result = unit ? co_await ShowAsync(*unit, placement) : AdCallbackResult::NotReady();
    // Stored even when null, so a failure is reported with the unit it belongs to.
    resultUnit = unit;
}

bool InterstitialCommand::CanFallbackToReserve() const {
    return strategy.fallbackToReserve && IsReady(adUnits.First(Ad::Interstitial, AdChannel::Reserve));
}

Task<> InterstitialCommand::FallbackToReserve(IFullscreenAdUnit& adUnit) {
    AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
    AdsDebug::Log("show interstitial, placement={}, unit={}", LoggedPlacement(), adUnit.adUnitId);
    // Kept apart from result until it succeeds. If the reserve fails too, the listener hears of
    // that failure, but the caller still gets the one from the main attempt.
    const auto recovery = co_await ShowAsync(adUnit, placement);
    if (recovery.success) {
        result = recovery;
        resultUnit = &adUnit;
    } else {
        listener.OnError(placement, &adUnit, recovery.failure);
    }
}

void InterstitialCommand::LogShown() const {
    // Runs only after a success, which requires a shown unit, so resultUnit is not null here.
    AdsDebug::Log("interstitial was shown, time={}, unit={}", scheduler.Now(Clock::Unscaled), resultUnit->adUnitId);
}

MultiUnitInterstitialCommand::MultiUnitInterstitialCommand(const MultiUnitSelection& multiUnits, IListener& listener,
                                                           ShowRequest request, StrategyFlags strategy)
    : InterstitialCommandBase(std::move(request), listener, strategy), multiUnits(multiUnits) {}

// The error is sent once, at the end, and only if the reserve did not help either. It carries the
// unit and failure of the main attempt.
Task<> MultiUnitInterstitialCommand::RunSteps() {
    co_await ShowMain();
    if (!result.success && strategy.fallbackToReserve) {
        co_await FallbackToReserve();
    }
    if (!result.success) {
        listener.OnError(placement, resultUnit, result.failure);
    }
}

Task<> MultiUnitInterstitialCommand::ShowMain() {
    auto* unit = multiUnits.SelectMainWithPostbid(Ad::Interstitial, AdShowContext::Interstitial(placement));
    // Set before the ready check, so that a unit that is not ready, or a null one, still
    // accompanies the failure.
    resultUnit = unit;
    if (!IsReady(unit)) {
        AdsDebug::Log("interstitial not ready");
        result = AdCallbackResult::NotReady();
        co_return;
    }
    // Announced only once the unit is known to be ready, unlike in InterstitialCommand, where the
    // step starts before any check.
    listener.OnStepStarted(Step::ShowMain, unit);
    AdsDebug::Log("show interstitial, placement={}, channel={}, unit={}", LoggedPlacement(), ToLogString(unit->channel),
                  unit->adUnitId);
    result = co_await ShowAsync(*unit, placement);
}

Task<> MultiUnitInterstitialCommand::FallbackToReserve() {
    AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
    auto* unit = multiUnits.Select(Ad::Interstitial, AdChannel::Reserve, AdShowContext::Interstitial(placement));
    // Leaves result and resultUnit as the main attempt set them, so the request ends with that
    // failure.
    if (!IsReady(unit)) {
        co_return;
    }
    AdsDebug::Log("show reserve interstitial, placement={}, unit={}", LoggedPlacement(), unit->adUnitId);
    listener.OnStepStarted(Step::ShowReserve, unit);
    const auto recovery = co_await ShowAsync(*unit, placement);
    // A failed reserve attempt is dropped here without a report of its own.
    if (recovery.success) {
        result = recovery;
        resultUnit = unit;
    }
}

void MultiUnitInterstitialCommand::LogShown() const {
    AdsDebug::Log("interstitial was shown, time={}, unit={}, channel={}", scheduler.Now(Clock::Unscaled),
                  resultUnit->adUnitId, ToLogString(resultUnit->channel));
}

}  // namespace PL
