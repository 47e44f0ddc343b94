/*
 * Serves a rewarded request in two variants that share one frame. The frame holds the busy area,
 * runs the variant's steps, tells the listener the outcome and then answers the caller. The steps
 * talk to each other through `result` and `resultUnit`: after a step `IsOpen` reads `result`, and
 * a fallback is tried only while no ad has been shown. A load never marks the request as won; it
 * only decides whether the main show is worth trying and which failure is kept. Both variants load
 * through `LoadBehindSpinner` and `LoadAny`, but choose their units and walk their fallbacks
 * differently.
 */
#include "ads/commands/rewarded_commands.h"

#include <algorithm>

#include "ads/ads_debug.h"
#include "base/enum.h"
#include "engine/services/device.h"

namespace PL {

// The device is kept by reference and has to outlive the command, while the flags and the time
// limit are copied.
RewardedCommandBase::RewardedCommandBase(ShowRequest request, IListener& listener, Options options)
    : ShowCommand(std::move(request)),
      listener(listener),
      strategy(options.strategy),
      device(options.device),
      timeoutSpan(options.timeoutSpan) {}

Task<> RewardedCommandBase::Execute() {
    const MonetizationScope busy(monetizationAreaHandling);
    // An exception ends the steps here and goes no further, so the two calls below still run with
    // whatever `result` held at that moment.
    co_await Survive(RunSteps());
    Report();
    Reply(result);
}

void RewardedCommandBase::Report() {
    const auto unit = AdsDebug::IdOf(resultUnit, "none");
    if (IsSuccessfulShow(result)) {
        AdsDebug::Log("rewarded ad succeeded, placement={}, unit={}", placement, unit);
        listener.OnSuccess(placement, resultUnit, result);
    } else {
        AdsDebug::Log("rewarded ad failed, reason={}, placement={}, unit={}", ToLogString(result.failure.reason),
                      placement, unit);
        listener.OnFail(placement, result);
    }
}

// Does nothing by default and leaves `result` as it was. A subclass has to override it for this
// step to show anything.
Task<> RewardedCommandBase::FallBackToDoubleInterstitial() {
    co_return;
}

Task<bool> RewardedCommandBase::LoadBehindSpinner() {
    // Not a destructor's job: a command that is dropped at shutdown must call nobody.
    bool isLoaded = false;
    std::exception_ptr error;
    try {
        listener.OnLoadStarted();
        // Replaces a failure that a postbid show may have left. It also stands after a good load,
        // until a show overwrites it, so a request that stops in between is answered as not ready.
        result = AdCallbackResult::NotReady();
        isLoaded = co_await LoadMainRewarded();
    } catch (...) {
        // Kept instead of leaving at once, so that `OnLoadEnded` is told on this path too, even
        // when `OnLoadStarted` itself threw. The rethrow below then ends the steps.
        error = std::current_exception();
    }
    listener.OnLoadEnded();
    if (error) {
        std::rethrow_exception(error);
    }
    co_return isLoaded;
}

// An empty answer means the load may go on. Both variants ask only after they have found no ready
// ad, so an ad that is already loaded can still be shown offline.
std::optional<AdCallbackResult> RewardedCommandBase::RefuseIfOffline() const {
    if (device.IsOnline()) {
        return std::nullopt;
    }
    AdsDebug::Log("can't show rewarded ad while internet not reachable, placement={}", LoggedPlacement());
    return AdCallbackResult::FromFailure(AdFailure::NoConnection());
}

Task<AdCallbackResult> RewardedCommandBase::LoadAny(RewardedUnits units) {
    // The limit has three cases. Zero returns here without loading anything; 5 gives the units
    // five scaled seconds; an empty limit is not equal to zero, so it goes on and waits without a
    // deadline. The later tests of `timeoutSpan` therefore ask only whether there is a limit.
    if (timeoutSpan == 0) {
        co_return AdCallbackResult::NotReady();
    }
    AdsDebug::Log("load rewarded, channel={}", ToLogString(AdChannel::Main));
    // Empty for the deadline. The slower units answer into it long after this command has gone.
    const Completion<std::optional<AdCallbackResult>> firstOutcome;
    Scope watch(scheduler);
    if (timeoutSpan) {
        watch.After(*timeoutSpan, [firstOutcome] { firstOutcome.Set(std::nullopt); });
    }
    for (auto* unit : units) {
        if (!timeoutSpan) {
            // A unit retries for ever without calling back, and here no deadline would end the wait.
            watch.Listen(unit->loadFailed, [firstOutcome](IAdUnit&, const AdFailure& failure) {
                firstOutcome.Set(AdCallbackResult::FromFailure(failure));
            });
        }
        unit->Load([firstOutcome](const AdCallbackResult& outcome) { firstOutcome.Set(outcome); });
    }
    // A failure is an outcome too: without a deadline, the first unit to fail ends the wait
    // although others may still be loading.
    if (const auto outcome = co_await firstOutcome) {
        co_return *outcome;
    }
    // Only the deadline stops the units. After an outcome the slower ones are left to load on.
    std::ranges::for_each(units, &IRewardedAdUnit::StopLoading);
    co_return AdCallbackResult::FromFailure(AdFailure::Timeout());
}

void RewardedCommandBase::ReportWillShow() {
    // The flag is set before the call, so a listener that throws or reaches back in is not told a
    // second time.
    if (!std::exchange(haveReportedWillShow, true)) {
        listener.OnWillShow(placement);
    }
}

// A failed recovery changes neither `result` nor `resultUnit`. If the main ad failed for one
// reason and the reserve ad for another, the caller hears the first.
void RewardedCommandBase::TryRecover(const AdCallbackResult& recovery, IAdUnit* adUnit) {
    const auto type = adUnit ? ToLogString(adUnit->type) : "none";
    const auto channel = adUnit ? ToLogString(adUnit->channel) : "none";
    if (IsSuccessfulShow(recovery)) {
        AdsDebug::Log("recovery succeed, placement={}, ad={}, channel={}", placement, type, channel);
        result = recovery;
        resultUnit = adUnit;
    } else {
        AdsDebug::Log("recovery failed, reason={}, placement={}, ad={}, channel={}",
                      ToLogString(recovery.failure.reason), placement, type, channel);
    }
}

RewardedCommand::RewardedCommand(const AdUnits& adUnits, IListener& listener, ShowRequest request, Options options)
    : RewardedCommandBase(std::move(request), listener, options), adUnits(adUnits) {}

// Without `fallbackToInterstitials` every channel is refused. `SecondInter` is refused here in any
// case, so the double interstitial runs only when a subclass overrides this.
bool RewardedCommand::CanFallbackToInterstitial(AdChannel channel) const {
    return strategy.fallbackToInterstitials &&
           (channel == AdChannel::Main || (channel == AdChannel::Reserve && strategy.fallbackToReserve) ||
            (channel == AdChannel::Postbid && strategy.usePostbid));
}

Task<> RewardedCommand::RunSteps() {
    if (strategy.usePostbid) {
        co_await ShowPostbidRewarded();
    }
    if (IsOpen()) {
        listener.OnStepStarted(Step::LoadMainRewarded, adUnits.First(Ad::Rewarded, AdChannel::Main));
        // A failed load skips only the main show; the fallbacks below still get their turn.
        if (co_await LoadBehindSpinner()) {
            co_await ShowMainRewarded();
        }
    }
    if (IsOpen() && strategy.fallbackToReserve) {
        co_await FallbackTo(Ad::Rewarded, AdChannel::Reserve, Step::ShowReserveRewarded);
    }
    co_await FallbackToInterstitials();
}

Task<> RewardedCommand::FallbackToInterstitials() {
    if (IsOpen() && CanFallbackToInterstitial(AdChannel::Postbid)) {
        co_await FallbackTo(Ad::Interstitial, AdChannel::Postbid, Step::ShowPostbidInterstitial);
    }
    // The double interstitial takes the place of the main one and does not precede it. If it
    // leaves the request open, the main interstitial is still skipped and the reserve one is tried
    // next.
    if (IsOpen() && CanFallbackToInterstitial(AdChannel::SecondInter)) {
        co_await FallBackToDoubleInterstitial();
    } else if (IsOpen() && CanFallbackToInterstitial(AdChannel::Main)) {
        co_await FallbackTo(Ad::Interstitial, AdChannel::Main, Step::ShowMainInterstitial);
    }
    if (IsOpen() && CanFallbackToInterstitial(AdChannel::Reserve)) {
        co_await FallbackTo(Ad::Interstitial, AdChannel::Reserve, Step::ShowReserveInterstitial);
    }
}

Task<bool> RewardedCommand::LoadMainRewarded() {
    const auto& units = adUnits.GetRewardedAds(AdChannel::Main);
    auto* unit = units.empty() ? nullptr : units.front();
    const auto outcome = co_await Load(unit);
    // Stored for a failed load as well, and possibly null. `ShowMainRewarded` relies on it, as it
    // sets only `result`.
    resultUnit = unit;
    if (!outcome.success) {
        result = outcome;
        listener.OnError(placement, Ad::Rewarded, unit, outcome.failure);
        AdsDebug::Log("failed to load rewarded ad, reason=timeout, placement={}, unit={}", placement,
                      AdsDebug::IdOf(unit, "none"));
    }
    co_return outcome.success;
}

Task<AdCallbackResult> RewardedCommand::Load(IRewardedAdUnit* adUnit) {
    if (adUnit == nullptr) {
        co_return AdCallbackResult::NotReady();
    }
    if (adUnit->IsReady()) {
        AdsDebug::Log("rewarded ad is already loaded, placement={}, channel={}", placement,
                      ToLogString(adUnit->channel));
        // Here `Completed` means no more than "loaded". `LoadMainRewarded` copies only failures
        // into `result`, so this cannot pass for an earned reward.
        co_return AdCallbackResult::Completed();
    }
    if (const auto refusal = RefuseIfOffline()) {
        co_return *refusal;
    }
    co_return co_await LoadAny({adUnit});
}

Task<> RewardedCommand::ShowPostbidRewarded() {
    auto* unit = adUnits.First(Ad::Rewarded, AdChannel::Postbid);
    listener.OnStepStarted(Step::ShowPostbidRewarded, unit);
    AdsDebug::Log("showing postbid rewarded ad, placement={}", placement);
    // Written straight into `result`, failure included: this step runs first, so there is no
    // earlier reason to preserve.
    result = co_await Show(unit);
    resultUnit = unit;
    if (IsOpen()) {
        listener.OnError(placement, Ad::Rewarded, unit, result.failure);
        AdsDebug::Log("failed to show rewarded ad, reason={}, placement={}, channel=postbid",
                      ToLogString(result.failure.reason), placement);
    }
}

Task<> RewardedCommand::ShowMainRewarded() {
    auto* unit = adUnits.First(Ad::Rewarded, AdChannel::Main);
    listener.OnStepStarted(Step::ShowMainRewarded, unit);
    result = co_await Show(unit);
    if (IsOpen()) {
        listener.OnError(placement, Ad::Rewarded, unit, result.failure);
        AdsDebug::Log("failed to show rewarded ad, reason={}, placement={}, channel=main unit={}",
                      ToLogString(result.failure.reason), placement, unit->adUnitId);
    }
}

Task<> RewardedCommand::FallbackTo(Ad format, AdChannel channel, Step step) {
    auto* unit = adUnits.First(format, channel);
    listener.OnStepStarted(step, unit);
    // With no such unit the listener has heard of the step but gets no error, and the earlier
    // failure stands.
    if (unit == nullptr) {
        co_return;
    }
    AdsDebug::Log("recovering rewarded ad with {} {} unit, placement={}, unit={}", ToLogString(channel),
                  ToLogString(format), placement, unit->adUnitId);
    const auto recovery = co_await Show(unit);
    if (!IsSuccessfulShow(recovery)) {
        listener.OnError(placement, format, unit, recovery.failure);
    }
    TryRecover(recovery, unit);
}

Task<AdCallbackResult> RewardedCommand::Show(IFullscreenAdUnit* adUnit) {
    if (!IsReady(adUnit)) {
        co_return AdCallbackResult::NotReady();
    }
    // Comes after the readiness check, so a request that finds nothing to show never announces a
    // show.
    ReportWillShow();
    AdsDebug::Log("show {}, placement={}, channel={}", ToLogString(adUnit->type), LoggedPlacement(),
                  ToLogString(adUnit->channel));
    co_return co_await ShowAsync(*adUnit, placement);
}

// The context reads the member `placement`, which the base has filled by then; `request` has
// already been moved from.
MultiUnitRewardedCommand::MultiUnitRewardedCommand(const MultiUnitSelection& multiUnits, IListener& listener,
                                                   ShowRequest request, Options options)
    : RewardedCommandBase(std::move(request), listener, options),
      multiUnits(multiUnits),
      context(AdShowContext::RewardedAd(placement)) {}

Task<> MultiUnitRewardedCommand::RunSteps() {
    listener.OnStepStarted(Step::LoadMainRewarded, nullptr);
    // Even after a failed load a postbid unit may hold an ad.
    co_await LoadBehindSpinner();
    auto* unit = multiUnits.SelectMainWithPostbid(Ad::Rewarded, context);
    if (IsReady(unit)) {
        co_await Show(*unit, Step::ShowMainRewarded);
    } else {
        AdsDebug::Log("rewarded ad not ready");
        // Nothing was shown, but the selected unit is still recorded. `result` keeps the load's
        // failure, or not ready if the load went well.
        resultUnit = unit;
    }
    if (!IsOpen() || !strategy.fallbackToInterstitials) {
        co_return;
    }
    // Unlike in `RewardedCommand`, the double interstitial replaces the reserve step as well as
    // the main one.
    if (strategy.useDoubleInterstitials) {
        co_await FallBackToDoubleInterstitial();
        co_return;
    }
    co_await FallbackToMainInterstitial();
    if (IsOpen() && strategy.fallbackToReserve) {
        co_await FallbackToReserveInterstitial();
    }
}

Task<bool> MultiUnitRewardedCommand::LoadMainRewarded() {
    RewardedUnits units;
    for (auto* unit : multiUnits.GetPermittedUnits(Ad::Rewarded, AdChannel::Main, context)) {
        // The cast is unchecked: it relies on the selection giving nothing but rewarded units for
        // `Ad::Rewarded`.
        units.push_back(static_cast<IRewardedAdUnit*>(unit));
    }
    const auto outcome = co_await LoadRewarded(units);
    if (!outcome.success) {
        result = outcome;
        listener.OnError(placement, Ad::Rewarded, units.empty() ? nullptr : units.front(), outcome.failure);
        AdsDebug::Log("failed to load rewarded ad, reason=timeout, placement={}, channel=main", placement);
    }
    co_return outcome.success;
}

Task<AdCallbackResult> MultiUnitRewardedCommand::LoadRewarded(RewardedUnits units) {
    if (units.empty()) {
        co_return AdCallbackResult::NotReady();
    }
    // One ready unit is enough, and then none of the others is asked to load.
    if (const auto ready = std::ranges::find_if(units, &IRewardedAdUnit::IsReady); ready != units.end()) {
        AdsDebug::Log("rewarded ad is already loaded, placement={}, unit={}", placement, (*ready)->adUnitId);
        co_return AdCallbackResult::Completed();
    }
    if (const auto refusal = RefuseIfOffline()) {
        co_return *refusal;
    }
    // Gives up early only if every unit has the flag. With two of three flagged, all three go to
    // `LoadAny`.
    if (std::ranges::all_of(units, &IRewardedAdUnit::isNotReadyDebug)) {
        co_return AdCallbackResult::NotReady();
    }
    co_return co_await LoadAny(units);
}

// If the selected unit is not ready, the listener hears neither a step nor an error, and `result`
// stays as it was.
Task<> MultiUnitRewardedCommand::FallbackToMainInterstitial() {
    AdsDebug::Log("falling back to interstitial");
    auto* unit = multiUnits.SelectMainWithPostbid(Ad::Interstitial, context);
    if (IsReady(unit)) {
        co_await Show(*unit, Step::ShowMainInterstitial);
    } else {
        AdsDebug::Log("interstitial fallback not ready");
    }
}

Task<> MultiUnitRewardedCommand::FallbackToReserveInterstitial() {
    AdsDebug::Log("falling back to reserve interstitial");
    auto* unit = multiUnits.Select(Ad::Interstitial, AdChannel::Reserve, context);
    if (IsReady(unit)) {
        co_await Show(*unit, Step::ShowReserveInterstitial);
    } else {
        AdsDebug::Log("reserve interstitial fallback not ready");
    }
}

// The caller has to check that the unit is ready. Suppose the main rewarded show fails and the
// player then closes a fallback interstitial early: `result` first takes the failure, then the
// dismissal with the interstitial as its unit, and the request ends in `OnSuccess`.
Task<> MultiUnitRewardedCommand::Show(IFullscreenAdUnit& unit, Step step) {
    listener.OnStepStarted(step, &unit);
    ReportWillShow();
    AdsDebug::Log("show {}, placement={}, unit={}", ToLogString(unit.type), LoggedPlacement(), unit.adUnitId);
    const auto outcome = co_await ShowAsync(unit, placement);
    // A failed fallback must not hide why the rewarded ad itself failed.
    if (IsSuccessfulShow(outcome) || step == Step::ShowMainRewarded) {
        result = outcome;
        resultUnit = &unit;
    }
    if (!IsSuccessfulShow(outcome)) {
        listener.OnError(placement, Ad::Rewarded, &unit, outcome.failure);
        AdsDebug::Log("failed to show {}, reason={}, placement={}, unit={}", EnumName(unit.type),
                      ToLogString(outcome.failure.reason), placement, unit.adUnitId);
    }
}

}  // namespace PL
