/*
 * Shows two interstitials in a row and answers the request with one result. The base class runs
 * the frame: curtain up, first step, one frame of pause, second step, then completion, reply and
 * curtain down. Subclasses decide which unit each step uses, either the first of a channel or the
 * one the selection picks. Each step leaves its result and unit in its own outcome, and everything
 * after the steps reads only these two outcomes.
 */
#include "ads/commands/double_interstitial_commands.h"

#include "ads/ads_debug.h"
#include "base/enum.h"

namespace PL {
namespace {

std::string_view GetStepName(DoubleInterstitialCommand::Step step) {
    return step == DoubleInterstitialCommand::Step::ShowFirstAd ? "first" : "second";
}

}  // namespace

DoubleInterstitialCommandBase::DoubleInterstitialCommandBase(ShowRequest request, IListener& listener,
                                                             StrategyFlags strategy)
    : ShowCommand(std::move(request)), listener(listener), strategy(strategy), scope(scheduler) {}

Task<> DoubleInterstitialCommandBase::Execute() {
    AdsDebug::Log("show double interstitial, placement={}", LoggedPlacement());
    const MonetizationScope busy(monetizationAreaHandling);
    co_await Survive(RunSteps());
    if (first.result.success && second.result.success) {
        AdsDebug::Log("double interstitial was shown, time={}", scheduler.Now(Clock::Unscaled));
    } else if (first.result.success || second.result.success) {
        LogOnlyOneShown();
    }
    // The listener hears of both results before the caller gets its single one, and the curtain
    // drops last.
    listener.OnComplete(placement, first.result, second.result);
    // The second result wins if it succeeded. If only the first ad was shown, the caller still
    // gets a success; if both failed, it gets the failure of the first step.
    Reply(second.result.success ? second.result : first.result);
    listener.SetCurtain(false);
}

Task<> DoubleInterstitialCommandBase::RunSteps() {
    listener.SetCurtain(true);
    co_await ShowForFirstStep();
    // Sent once per step, after any reserve attempt, so it carries the final unit and result of
    // the step.
    listener.OnStepCompleted(Step::ShowFirstAd, first.unit, first.result);
    co_await scope.NextFrame();
    co_await ShowForSecondStep();
    listener.OnStepCompleted(Step::ShowSecondAd, second.unit, second.result);
}

// May run twice for the first step, once for the main unit and once for the reserve. Each run
// announces its unit and reports its own failure.
Task<> DoubleInterstitialCommandBase::ShowFromUnitAndReportIfFailure(IFullscreenAdUnit* adUnit, Step step) {
    listener.OnStepStarted(step, adUnit);
    auto& outcome = OutcomeOf(step);
    // Filled in before the ready check, so a unit that is not ready still leaves a failure and its
    // pointer behind. On a reserve attempt this replaces the outcome of the main unit.
    outcome = {AdCallbackResult::NotReady(), adUnit};
    if (IsReady(adUnit)) {
        outcome.result = co_await ShowAsync(*adUnit, placement);
    } else {
        AdsDebug::Log("{} interstitial not ready", GetStepName(step));
    }
    if (!outcome.result.success) {
        listener.OnError(placement, adUnit, outcome.result.failure);
    }
}

void DoubleInterstitialCommandBase::LogStep(const IAdUnit* adUnit, Step step) const {
    AdsDebug::Log("show {} interstitial, placement={}, unit={}", GetStepName(step), LoggedPlacement(),
                  AdsDebug::IdOf(adUnit, "null"));
}

DoubleInterstitialCommand::DoubleInterstitialCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request,
                                                     StrategyFlags strategy)
    : DoubleInterstitialCommandBase(std::move(request), listener, strategy), adUnits(adUnits) {}

// The reserve is tried only after the main unit failed. If it fails as well, its failure becomes
// the result of the step.
Task<> DoubleInterstitialCommand::ShowForFirstStep() {
    co_await ShowFirstOf(AdChannel::Main, Step::ShowFirstAd);
    if (!first.result.success && CanFallbackToReserve()) {
        // CanFallbackToReserve has just found this unit ready, so it can be dereferenced for the
        // log.
        auto* reserve = adUnits.First(Ad::Interstitial, AdChannel::Reserve);
        AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
        AdsDebug::Log("show interstitial, placement={}, unit={}", LoggedPlacement(), reserve->adUnitId);
        co_await ShowFromUnitAndReportIfFailure(reserve, Step::ShowFirstAd);
    }
}

bool DoubleInterstitialCommand::CanFallbackToReserve() const {
    return strategy.fallbackToReserve && IsReady(adUnits.First(Ad::Interstitial, AdChannel::Reserve));
}

Task<> DoubleInterstitialCommand::ShowForSecondStep() {
    return ShowFirstOf(AdChannel::SecondInter, Step::ShowSecondAd);
}

// Not a coroutine itself: the unit is picked and logged during the call, and the caller awaits the
// returned task.
Task<> DoubleInterstitialCommand::ShowFirstOf(AdChannel channel, Step step) {
    auto* unit = adUnits.First(Ad::Interstitial, channel);
    LogStep(unit, step);
    return ShowFromUnitAndReportIfFailure(unit, step);
}

void DoubleInterstitialCommand::LogOnlyOneShown() const {
    const auto channel = first.result.success ? AdChannel::Main : AdChannel::SecondInter;
    // Exactly one step succeeded when this runs, so the reason is taken from the other one.
    const auto& failure = (first.result.success ? second : first).result.failure;
    AdsDebug::Log(
        "double interstitial was shown but only one worked out, time={}, success channel={}, fail reason={}, "
        "errorCode={}",
        scheduler.Now(Clock::Unscaled), EnumName(channel), EnumName(failure.reason), failure.errorCode);
}

// The context is built from the base's placement, because the request has already been moved into
// the base.
MultiUnitDoubleInterstitialCommand::MultiUnitDoubleInterstitialCommand(const MultiUnitSelection& multiUnits,
                                                                       IListener& listener, ShowRequest request,
                                                                       StrategyFlags strategy,
                                                                       AdShowContext::UsagePurpose usagePurpose)
    : DoubleInterstitialCommandBase(std::move(request), listener, strategy),
      multiUnits(multiUnits),
      context{placement, usagePurpose} {}

Task<> MultiUnitDoubleInterstitialCommand::ShowForFirstStep() {
    // Postbid units compete with the main ones in a single selection, so there is no separate
    // postbid step here.
    co_await ShowSelected(multiUnits.SelectMainWithPostbid(Ad::Interstitial, context), Step::ShowFirstAd);
    if (!first.result.success && CanFallbackToReserve()) {
        AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
        auto* reserve = multiUnits.Select(Ad::Interstitial, AdChannel::Reserve, AdShowContext::Interstitial(placement));
        co_await ShowSelected(reserve, Step::ShowFirstAd);
    }
}

// Asks with the same interstitial context that the selection of the reserve then uses, so the
// check and the choice follow the same conditions.
bool MultiUnitDoubleInterstitialCommand::CanFallbackToReserve() const {
    return strategy.fallbackToReserve &&
           multiUnits.IsReady(Ad::Interstitial, AdChannel::Reserve, AdShowContext::Interstitial(placement));
}

Task<> MultiUnitDoubleInterstitialCommand::ShowForSecondStep() {
    return ShowSelected(multiUnits.Select(Ad::Interstitial, AdChannel::SecondInter, context), Step::ShowSecondAd);
}

// With no unit selected, the listener gets neither a start nor an error for this attempt. The
// outcome is still overwritten with not-ready and a null unit, so nothing of an earlier attempt
// remains.
Task<> MultiUnitDoubleInterstitialCommand::ShowSelected(IFullscreenAdUnit* adUnit, Step step) {
    LogStep(adUnit, step);
    if (adUnit) {
        co_await ShowFromUnitAndReportIfFailure(adUnit, step);
    } else {
        OutcomeOf(step) = {AdCallbackResult::NotReady()};
    }
}

void MultiUnitDoubleInterstitialCommand::LogOnlyOneShown() const {
    // The unit comes from the step that succeeded, and a step can succeed only by showing a unit,
    // so the pointer is not null.
    AdsDebug::Log("double interstitial was shown but only one worked out, time={}, unit={}",
                  scheduler.Now(Clock::Unscaled), (first.result.success ? first : second).unit->adUnitId);
}

}  // namespace PL
