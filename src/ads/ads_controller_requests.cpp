// Serving requests, and turning what their commands report into events and counters.
#include "ads/ads_controller.h"
#include "ads/ads_debug.h"
#include "ads/commands/double_fallback_commands.h"

namespace PL {
namespace {

// Takes the command by value, so that the coroutine's frame owns it across every suspension. A
// reference would dangle as soon as Start returned.
Task<> ExecuteAndDrop(std::unique_ptr<IShowAdsCommand> command) {
    co_await command->Execute();
}

}  // namespace

// Each path either answers the callback or leaves that to a started command: Completed when the
// format is disabled, NotReady before initialization, Busy inside a monetization area, and Skipped
// when the conditions refuse.
void AdsController::ShowInterstitial(const std::string& requestedPlacement, AdCallback adCallback) {
    if (const auto answer = AnswerWithoutAd(Ad::Interstitial)) {
        adCallback(*answer);
        return;
    }
    // A listener or the callback may destroy the caller's text.
    const std::string placement = requestedPlacement;
    // Raised before the busy check and the conditions, so it announces a request and does not
    // promise an ad.
    Notify(interstitialWillShow, placement);
    if (IsAdsBusy()) {
        RefuseAsBusy(Ad::Interstitial, placement, adCallback);
        AdsDebug::Log("can't show interstitial while in monetization area, placement={}", AdsDebug::OrNull(placement));
        return;
    }
    // Recorded before the decision, so a request that the conditions then refuse counts as
    // triggered too. One refused as busy does not.
    sessionValues.InterstitialTriggered(placement);
    // The callback is copied into the request and not moved, because the other branch still has to
    // call it when no command comes back.
    if (auto command = DecideInterstitial({scheduler, monetizationAreaHandling, placement, adCallback})) {
        Start(std::move(command));
    } else {
        adCallback(AdCallbackResult::Skipped());
        AdsDebug::Log("skip interstitial show, conditions are not met, placement={}", placement);
    }
}

// Null tells ShowInterstitial to answer Skipped. An exception while the command is being built
// ends the same way as one from a condition, and the caller can still answer because it kept its
// own copy of the callback.
std::unique_ptr<IShowAdsCommand> AdsController::DecideInterstitial(ShowRequest request) noexcept {
    // The conditions include the plugins'. One that fails counts as a no, since the request must still be answered.
    try {
        // The condition is evaluated before either branch, so the placement is read before the
        // request is moved from.
        return IsInterstitialPossibleToShow(request.placement) ? CreateInterstitialCommand(std::move(request))
                                                               : nullptr;
    } catch (...) {
        scheduler.Report(std::current_exception());
        return nullptr;
    }
}

// Unlike an interstitial, a rewarded ad is asked for by the player, so no show conditions are
// consulted and no request is skipped here.
void AdsController::LoadAndShowRewardedAd(const std::string& requestedPlacement, float timeout, AdCallback adCallback) {
    // Has to come first: the strategy below dereferences config and postbidController, which can
    // be empty before initialization.
    if (const auto answer = AnswerWithoutAd(Ad::Rewarded)) {
        adCallback(*answer);
        return;
    }
    const std::string placement = requestedPlacement;
    if (IsAdsBusy()) {
        AdsDebug::Log("can't show rewarded ad while in monetization area, placement={}", AdsDebug::OrNull(placement));
        RefuseAsBusy(Ad::Rewarded, placement, adCallback);
        return;
    }
    const RewardedCommand::StrategyFlags strategy{.fallbackToReserve = ShouldUseReserveAdChannel(Ad::Rewarded),
                                                  .fallbackToInterstitials = config->canFallbackToInterstitial,
                                                  .usePostbid = postbidController->ShouldUsePostbid(Ad::Rewarded),
                                                  .useDoubleInterstitials = config->canFallbackToDoubleInterstitial};
    // A negative timeout becomes an empty option, while zero stays a value: 30 gives 30, 0 gives 0
    // and -1 gives none. The callback can be moved here because no later path in this method needs
    // it.
    ExecuteRewardedCommand({scheduler, monetizationAreaHandling, placement, std::move(adCallback)},
                           {device, timeout >= 0 ? std::optional(timeout) : std::nullopt, strategy});
}

// An empty result lets the request go on, and a value is its final answer, given without raising
// an event. The format is tested first, so a disabled format gets Completed even before
// initialization.
std::optional<AdCallbackResult> AdsController::AnswerWithoutAd(Ad format) const {
    if (!IsAdFormatEnabled(format)) {
        return AdCallbackResult::Completed();
    }
    // The game goes on after a failed start, and its screens still ask.
    return isInitialized ? std::nullopt : std::optional(AdCallbackResult::NotReady());
}

// The callback comes last, so the listeners have heard of the refusal before the caller can react
// with another request.
void AdsController::RefuseAsBusy(Ad format, const std::string& placement, const AdCallback& adCallback) {
    const auto busy = AdCallbackResult::Busy();
    // The error must be raised before the failure event. AdsFailureTracker caches the first and
    // reports on the second, so in the reverse order it would find nothing to report. The unit is
    // null because none was chosen.
    Notify(anyAdErrorOccured, placement, format, nullptr, busy.failure);
    Notify(format == Ad::Rewarded ? rewardedDidFail : interstitialDidFail, placement, busy);
    adCallback(busy);
}

// Worked out anew for each request, so a changed answer from the postbid controller applies from
// the next one. Rewarded requests use it too, for their fallback to double interstitials.
InterstitialCommand::StrategyFlags AdsController::InterstitialStrategy() const {
    return {.fallbackToReserve = ShouldUseReserveAdChannel(Ad::Interstitial),
            .usePostbid = postbidController->ShouldUsePostbid(Ad::Interstitial)};
}

// The setting is read first, so the conditions are not asked at all while double interstitials are
// switched off.
bool AdsController::CanShowDoubleInterstitial(const std::string& placement) const {
    return config->useDoubleInterstitials && adsConditions.CanShowDoubleInterstitial(placement);
}

// Two questions choose among four commands: whether a double show is allowed, and whether there
// are several units to choose from. With two Main units and no double show the result is
// MultiUnitInterstitialCommand. With one Main unit, one SecondInter unit, no postbid and a double
// show allowed, it is DoubleInterstitialCommand.
std::unique_ptr<IShowAdsCommand> AdsController::CreateInterstitialCommand(ShowRequest request) {
    const auto strategy = InterstitialStrategy();
    const bool needsSelection = strategy.usePostbid || adUnits.GetInterstitials(AdChannel::Main).size() > 1;
    if (CanShowDoubleInterstitial(request.placement)) {
        // The conversion has to happen here. The listener bases are protected, so make_unique
        // could not convert the controller to one of them itself.
        DoubleInterstitialCommand::IListener& listener = *this;
        // The second channel matters only to a double show, so its units are counted here and not
        // in needsSelection.
        if (needsSelection || adUnits.GetInterstitials(AdChannel::SecondInter).size() > 1) {
            return std::make_unique<MultiUnitDoubleInterstitialCommand>(
                Selection(), listener, std::move(request), strategy, AdShowContext::UsagePurpose::DoubleInterstitial);
        }
        return std::make_unique<DoubleInterstitialCommand>(adUnits, listener, std::move(request), strategy);
    }
    InterstitialCommand::IListener& listener = *this;
    if (needsSelection) {
        return std::make_unique<MultiUnitInterstitialCommand>(Selection(), listener, std::move(request), strategy);
    }
    return std::make_unique<InterstitialCommand>(adUnits, listener, std::move(request), strategy);
}

// The double interstitial fallback is decided first and postbid only after it. Without that
// fallback, a single Main unit with postbid gives MultiUnitRewardedCommand, and the same unit
// without postbid gives RewardedCommand. The fallback to single interstitials chooses no branch
// and just travels in the options.
void AdsController::ExecuteRewardedCommand(ShowRequest request, RewardedCommand::Options options) {
    RewardedCommand::IListener& listener = *this;
    const bool hasSeveralMainUnits = adUnits.GetRewardedAds(AdChannel::Main).size() > 1;
    if (options.strategy.useDoubleInterstitials) {
        // The single command tries a postbid unit first by itself, so only several main units need a selection.
        const DoubleInterstitialFallback::Setup setup{adUnits, Selection(), listener, *this, InterstitialStrategy()};
        if (hasSeveralMainUnits) {
            Start(std::make_unique<MultiUnitRewardedWithDoubleInterstitialFallbackCommand>(setup, std::move(request),
                                                                                           options));
        } else {
            Start(std::make_unique<RewardedWithDoubleInterstitialFallbackCommand>(setup, std::move(request), options));
        }
    } else if (options.strategy.usePostbid || hasSeveralMainUnits) {
        Start(std::make_unique<MultiUnitRewardedCommand>(Selection(), listener, std::move(request), options));
    } else {
        Start(std::make_unique<RewardedCommand>(adUnits, listener, std::move(request), options));
    }
}

void AdsController::Start(std::unique_ptr<IShowAdsCommand> command) {
    scope.Run(ExecuteAndDrop(std::move(command)));
}

// The cheap tests run first, so the conditions are asked only when a show is otherwise possible.
// An exception from a condition passes through to the caller, which is why DecideInterstitial
// wraps this call. Whether a unit is loaded is not tested.
bool AdsController::IsInterstitialPossibleToShow(const std::string& placement) const {
    return isInitialized && IsAdFormatEnabled(Ad::Interstitial) && !IsAdsBusy() &&
           adsConditions.CanShowInterstitial(placement);
}

// Stops at the first ready channel. SecondInter is not among those asked, so a loaded second
// interstitial alone does not count as ready.
bool AdsController::IsAnyReady(Ad format) const {
    for (const auto channel : {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid}) {
        if (isInitialized && adUnits.IsReady(format, channel)) {
            AdsDebug::Log("is {} ready=true, channel={}", ToLogString(format), ToLogString(channel));
            return true;
        }
    }
    AdsDebug::Log("is {} ready=false", ToLogString(format));
    return false;
}

void AdsController::ShowBanner(const std::string& placement) {
    if (IsAdFormatEnabled(Ad::Banner) && Banner()) {
        // Stored only when the banner can be shown, so a call made too early is not remembered.
        // UpdateBannerVisibility passes this very string, and assigning a std::string to itself is
        // harmless.
        bannerPlacement = placement;
        AdsDebug::Log("show banner, placement={}", AdsDebug::OrNull(placement));
        Banner()->Show(placement);
    }
}

// Has no format check, so a banner that is already on screen can still be hidden after its format
// was disabled.
void AdsController::HideBanner() {
    if (Banner()) {
        AdsDebug::Log("hide banner");
        Banner()->Hide();
    }
}

void AdsController::UpdateBannerVisibility() {
    if (isBannerEnabled) {
        ShowBanner(bannerPlacement);
    } else {
        HideBanner();
    }
}

// A call before initialization is logged as an error, while a missing banner unit after it is
// accepted silently.
void AdsController::SetBannerRefreshRate(double seconds) {
    if (!isInitialized) {
        AdsDebug::LogError("Can't set banner refresh rate until ads controller is initialized");
    } else if (Banner()) {
        AdsDebug::Log("Set banner refresh rate");
        Banner()->SetRefreshRate(seconds);
    }
}

void AdsController::OnStepStarted(InterstitialStep step, IAdUnit* adUnit) {
    Notify(interstitialStepStarted, step, adUnit);
}

// This overload carries no format because a plain interstitial command has just one. The rewarded
// overload passes its own, since a rewarded request may fall back to interstitials.
void AdsController::OnError(const std::string& placement, IAdUnit* adUnit, const AdFailure& failure) {
    OnAdError(placement, Ad::Interstitial, adUnit, failure);
}

void AdsController::OnComplete(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) {
    OnInterstitialCommandComplete(placement, adUnit, result);
}

void AdsController::OnInterstitialCommandComplete(const std::string& placement, IAdUnit* /*adUnit*/,
                                                  const AdCallbackResult& result) {
    // The counter moves before the event, so listeners already read the new value. A skipped
    // result raises neither event.
    if (result.success) {
        sessionValues.InterstitialShown(placement);
        Notify(interstitialDidShow, placement);
    } else if (!result.IsSkipped()) {
        Notify(interstitialDidFail, placement, result);
    }
}

void AdsController::SetCurtain(bool enable) {
    Notify(doubleInterstitialCurtainAction, enable);
}

void AdsController::OnStepStarted(DoubleInterstitialCommand::Step step, IAdUnit* adUnit) {
    Notify(doubleInterstitialStepStarted, step, adUnit);
}

void AdsController::OnStepCompleted(DoubleInterstitialCommand::Step /*step*/, IAdUnit* /*adUnit*/,
                                    const AdCallbackResult& result) {
    // The step's report carries no placement, so it comes from the session values. It is copied so
    // that a listener which changes them cannot alter the text during the event.
    const std::string placement = sessionValues.triggeredAdPlacement;
    if (result.success) {
        Notify(interstitialDidShow, placement);
    } else {
        Notify(interstitialDidFail, placement, result);
    }
}

void AdsController::OnComplete(const std::string& placement, const AdCallbackResult& first,
                               const AdCallbackResult& second) {
    OnDoubleInterstitialComplete(placement, first, second);
}

// Raises no event for a single success, since OnStepCompleted has already announced the steps. A
// shown first ad with a failed second counts as one interstitial, and two plain failures leave the
// counters alone.
void AdsController::OnDoubleInterstitialComplete(const std::string& placement, const AdCallbackResult& first,
                                                 const AdCallbackResult& second) {
    if (first.success && second.success) {
        sessionValues.DoubleInterstitialShown(placement);
        Notify(doubleInterstitialsDidShow, placement);
    } else if (first.success || second.success || first.IsSkipped() || second.IsSkipped()) {
        sessionValues.InterstitialShown(placement);
    }
}

void AdsController::OnLoadStarted() {
    Notify(rewardLoadingAction, true);
}

void AdsController::OnLoadEnded() {
    Notify(rewardLoadingAction, false);
}

void AdsController::OnWillShow(const std::string& placement) {
    Notify(rewardedWillShow, placement);
}

void AdsController::OnFail(const std::string& placement, const AdCallbackResult& result) {
    OnRewardedDidFail(placement, result);
}

void AdsController::OnRewardedDidFail(const std::string& placement, const AdCallbackResult& result) {
    Notify(rewardedDidFail, placement, result);
}

void AdsController::OnSuccess(const std::string& placement, IAdUnit* adUnit, const AdCallbackResult& result) {
    OnRewardedSucceed(placement, adUnit, result);
}

void AdsController::OnRewardedSucceed(const std::string& placement, IAdUnit* /*adUnit*/,
                                      const AdCallbackResult& result) {
    // Only a success is counted, but the event below is raised with any result, so listeners have
    // to look at the result themselves.
    if (result.success) {
        sessionValues.RewardedAdShown(placement);
        AdsDebug::Log("rewarded ad was shown, time={}", scheduler.Now(Clock::Unscaled));
    }
    Notify(rewardedDidShow, placement, result);
}

void AdsController::OnStepStarted(RewardedStep step, IAdUnit* adUnit) {
    Notify(rewardedStepStarted, step, adUnit);
}

void AdsController::OnError(const std::string& placement, Ad adType, IAdUnit* adUnit, const AdFailure& failure) {
    OnAdError(placement, adType, adUnit, failure);
}

// Dismissed and Skipped are outcomes and not errors. Filtering them here also keeps them out of
// the AdsFailureTracker's cache.
void AdsController::OnAdError(const std::string& placement, Ad format, IAdUnit* adUnit, const AdFailure& failure) {
    if (failure.reason != AdFailureReason::Dismissed && failure.reason != AdFailureReason::Skipped) {
        Notify(anyAdErrorOccured, placement, format, adUnit, failure);
    }
}

}  // namespace PL
