/*
 * Runs the life of a fullscreen ad as a cycle: request, load, show, and request again. Mediation
 * callbacks drive it, filtered by ad-unit id, and the virtual hooks let the rewarded unit add its
 * load queue and its reward. A failed load comes back to the request after the backoff delay and a
 * finished show comes back at once, unless autoload is off, when the cycle stops. At most one show
 * callback is held at a time, and it is taken out of the unit before it is answered.
 */
#include "ad_networks/mediation/fullscreen_units.h"

#include <utility>

#include "ads/ads_debug.h"
#include "ads/mediation_failures.h"

namespace PL {

// The mediation raises one event per format for all its units, so records with another id are
// dropped here and the handlers need no check of their own.
template <class Interface>
template <class Record, class... Rest, class Handler>
void ApplovinFullscreenUnit<Interface>::Follow(const Event<const Record&, Rest...>& event, Handler handler) {
    scope.Listen(event, [this, handler](const Record& record, Rest... rest) {
        if (record.adUnitId == this->adUnitId) {
            handler(record, rest...);
        }
    });
}

template <class Interface>
ApplovinFullscreenUnit<Interface>::ApplovinFullscreenUnit(std::string adUnitId, AdChannel channel,
                                                          MediationAccess access)
    : Interface(std::move(adUnitId), channel),
      access(access),
      format(this->type == Ad::Rewarded ? MediationFormat::Rewarded : MediationFormat::Interstitial),
      scope(access.scheduler) {
    const auto& callbacks = access.mediation.Callbacks(format);
    Follow(callbacks.loaded, [this](const MediationAdInfo& ad) { OnLoaded(ad); });
    Follow(callbacks.loadFailed, [this](const MediationErrorInfo& error) { OnLoadFailed(error); });
    // The result is worked out when the ad closes, not when this is connected, so it sees a reward
    // that came during the show.
    Follow(callbacks.hidden, [this](const MediationAdInfo&) { FinishShow(this->shown, ResultOfClosedAd()); });
    Follow(callbacks.displayFailed, [this](const MediationErrorInfo& error, const MediationAdInfo& ad) {
        FinishShow(this->showFailed, DisplayFailureResult(error, ad));
    });
    FollowReports();
}

template <class Interface>
void ApplovinFullscreenUnit<Interface>::FollowReports() {
    const auto& callbacks = access.mediation.Callbacks(format);
    Follow(callbacks.creativeIdGenerated, [this](const MediationAdInfo&, const std::string& id) {
        adReviewCreativeId = id;
        AdsDebug::Log("ad review creative id generated: {}", id);
    });
    // Zero revenue is reported and negative revenue is dropped. The lambda copies the ad, since
    // the report may run after this callback has returned.
    Follow(callbacks.revenuePaid, [this](const MediationAdInfo& ad) {
        if (ad.revenue >= 0) {
            WhenCreativeIdIsDue([this, ad] {
                this->revenuePaid.Raise(ToRevenuePaidInfo(ad, this->type, placement, adReviewCreativeId));
            });
        }
    });
    Follow(callbacks.clicked, [this](const MediationAdInfo& ad) {
        WhenCreativeIdIsDue(
            [this, ad] { this->clicked.Raise(ToClickInfo(ad, this->type, placement, adReviewCreativeId)); });
    });
}

// Runs the report now if the creative id is known or the timeout is not positive, and otherwise
// after the full timeout. With a timeout of 3 and no id, the report goes out 3 seconds later, even
// if the id comes after 1. The report reads the id when it runs, so it carries one that came
// meanwhile.
template <class Interface>
void ApplovinFullscreenUnit<Interface>::WhenCreativeIdIsDue(Scope::Callback report) {
    const float timeout = access.settings.adReviewCreativeIdTimeout;
    if (adReviewCreativeId.empty() && timeout > 0) {
        scope.After(timeout, std::move(report), Clock::Real);
    } else {
        report();
    }
}

template <class Interface>
bool ApplovinFullscreenUnit<Interface>::IsReady() const {
    return access.mediation.IsReady(format, this->adUnitId);
}

template <class Interface>
bool ApplovinFullscreenUnit<Interface>::SetPriceFloor(std::optional<double> cpi) {
    floor.Set(cpi);
    return true;
}

// Readiness is asked of the mediation before and after the request, because clearing the stored
// details does not change its answer. False therefore means that nothing was ready to burn, or
// that the loaded ad is still ready under the new floor.
template <class Interface>
bool ApplovinFullscreenUnit<Interface>::Burn() {
    if (!IsReady()) {
        return false;
    }
    this->Load();
    return !IsReady();
}

template <class Interface>
void ApplovinFullscreenUnit<Interface>::RequestLoad() {
    this->loadedAdDetails.reset();
    this->isAlive = true;
    // The id belongs to the last ad. If it stayed, the next ad's reports would go out under it
    // without waiting.
    adReviewCreativeId.clear();
    floor.Send(access.mediation, this->adUnitId);
    access.mediation.Load(format, this->adUnitId);
}

template <class Interface>
void ApplovinFullscreenUnit<Interface>::OnLoaded(const MediationAdInfo& ad) {
    retryState.RecordSuccessfulAttempt();
    this->loadedAdDetails = ToAdDetails(ad);
    OnAdArrived();
    this->loaded.Raise(*this);
}

template <class Interface>
void ApplovinFullscreenUnit<Interface>::OnLoadFailed(const MediationErrorInfo& error) {
    // Recorded first, because the rewarded unit builds its failure from this state and the delay
    // below must count this attempt.
    retryState.RecordFailedAttempt(error.code);
    const auto failure = OnAdMissed(error.code);
    this->loadFailed.Raise(*this, failure);
    Reload(retryState.NextDelay());
}

template <class Interface>
void ApplovinFullscreenUnit<Interface>::Show(const std::string& newPlacement, AdCallback callback) {
    if (!this->IsReady()) {
        // The answer is the last load failure, or plain not ready if none is recorded. No show
        // event is raised, and a callback already held stays in place.
        callback(retryState.FailedResult());
        return;
    }
    // An answer may ask again, so this goes on until nobody waits.
    while (const auto superseded = std::exchange(cachedCallback, nullptr)) {
        superseded(AdCallbackResult::Busy());
    }
    // The reward flag must be cleared before the ad is on screen, or an earlier reward would count
    // for this show.
    OnShowStarting();
    cachedCallback = std::move(callback);
    placement = newPlacement;
    access.mediation.Show(format, this->adUnitId, placement);
}

// Ends a show, whether the ad closed or failed to display. Callback and placement are moved to
// locals first, so listeners already find the unit free for another show. The event goes out
// before the caller's answer, and the next load is asked for last.
template <class Interface>
void ApplovinFullscreenUnit<Interface>::FinishShow(ShowEvent& event, const AdCallbackResult& result) {
    const auto callback = std::exchange(cachedCallback, nullptr);
    const auto shownPlacement = std::exchange(placement, {});
    event.Raise(*this, shownPlacement, result);
    callback(result);
    Reload(std::nullopt);
}

// With autoload off, the unit is marked as no longer alive and the hook lets it answer those still
// waiting. A delay is given after a failed load and none after a show, which loads again at once.
template <class Interface>
void ApplovinFullscreenUnit<Interface>::Reload(std::optional<double> delay) {
    if (!this->autoload) {
        this->isAlive = false;
        OnStopped();
    } else if (delay) {
        scope.After(*delay, [this] { this->Load(); });
    } else {
        this->Load();
    }
}

// The member bodies are visible only in this file, so each interface the header declares extern
// must be instantiated here.
template class ApplovinFullscreenUnit<IInterstitialAdUnit>;
template class ApplovinFullscreenUnit<IRewardedAdUnit>;

ApplovinInterstitialProvider::ApplovinInterstitialProvider(std::string adUnitId, AdChannel channel,
                                                           MediationAccess access)
    : ApplovinFullscreenUnit(std::move(adUnitId), channel, access) {}

void ApplovinInterstitialProvider::Load() {
    RequestLoad();
}

AdFailure ApplovinInterstitialProvider::OnAdMissed(int errorCode) {
    return LoadFailure(errorCode, AdFailureReason::NotReady);
}

ApplovinRewardedAdProvider::ApplovinRewardedAdProvider(std::string id, AdChannel channel, MediationAccess access)
    : ApplovinFullscreenUnit(std::move(id), channel, access) {
    // The parameter is called id so that adUnitId means the member here. The parameter has already
    // been moved from.
    AdsDebug::Log("Creating Applovin rewarded ad provider for {}", adUnitId);
    Follow(access.mediation.Callbacks(format).rewardReceived,
           [this](const MediationAdInfo&, const std::string& reward) {
               AdsDebug::Log("rewarded ad received reward, {}", reward);
               isRewarded = true;
           });
}

bool ApplovinRewardedAdProvider::IsReady() const {
    return ApplovinFullscreenUnit::IsReady() && !isNotReadyDebug;
}

// Queues the callback, if there is one, and starts a request only when none is running. Of two
// calls in a row, the first finds the flag false and sends the request, and the second just waits
// for the same ad.
void ApplovinRewardedAdProvider::Load(AdCallback callback) {
    if (callback) {
        cachedLoadCallbacks.push_back(std::move(callback));
    }
    if (!std::exchange(isLoading, true)) {
        RequestLoad();
    }
}

// Only the waiting callers are released. The request goes on and the flag stays set, so a later
// call joins it.
void ApplovinRewardedAdProvider::StopLoading() {
    AnswerLoadCallbacks(AdCallbackResult::FromFailure(AdFailure::Timeout()));
}

void ApplovinRewardedAdProvider::OnAdArrived() {
    // Cleared before the answers, since a caller may ask for another load from its callback.
    isLoading = false;
    AnswerLoadCallbacks(AdCallbackResult::Completed());
}

// The waiting callers are not answered here. With autoload on they stay queued through the
// retries, and with it off the stop that follows answers them.
AdFailure ApplovinRewardedAdProvider::OnAdMissed(int /*errorCode*/) {
    isLoading = false;
    return retryState.FailedResult().failure;
}

AdCallbackResult ApplovinRewardedAdProvider::ResultOfClosedAd() const {
    return isRewarded ? AdCallbackResult::Completed() : AdCallbackResult::Dismissed();
}

void ApplovinRewardedAdProvider::OnStopped() {
    AnswerLoadCallbacks(retryState.FailedResult());
}

void ApplovinRewardedAdProvider::AnswerLoadCallbacks(const AdCallbackResult& result) {
    // The list is swapped for an empty one first, so a callback that queues a new one does not
    // change the list being walked.
    for (const auto& callback : std::exchange(cachedLoadCallbacks, {})) {
        callback(result);
    }
}

}  // namespace PL
