/*
 * Listens to the ads controller's events and turns them into failure reports, crash report keys
 * and a count of impressions. The three classes share no state, and each holds its own
 * connections. Their handlers capture this, so an observer must stay at its address while it is
 * connected.
 */
#include "ads/ads_observers.h"

#include "ads/units/ad_unit.h"
#include "base/time_zone.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/persistence/preferences.h"
#include "sdk/crash_reporter.h"

namespace PL {

AdsFailureTracker::AdsFailureTracker(const IAdsController& adsController) {
    const auto report = [this](const std::string& placement, const AdCallbackResult&) { Report(placement); };
    connections +=
        adsController.anyAdErrorOccured.Connect([this](const std::string&, Ad format, IAdUnit* unit,
                                                       const AdFailure& failure) { Remember(format, unit, failure); });
    connections += adsController.interstitialDidFail.Connect(report);
    connections += adsController.rewardedDidFail.Connect(report);
    connections += adsController.interstitialDidShow.Connect([this] { ClearCache(); });
    connections += adsController.rewardedDidShow.Connect([this] { ClearCache(); });
}

void AdsFailureTracker::Remember(Ad adFormat, const IAdUnit* adUnit, const AdFailure& failure) {
    const auto isLoadFailure = [](const AdFailure& f) { return f.reason == AdFailureReason::FailedToLoad; };
    // Only a cached load failure can be replaced, and only by another kind. FailedToLoad followed
    // by Timeout leaves Timeout, Timeout followed by FailedToLoad also leaves Timeout, and of two
    // load failures the first stays.
    if (cachedFailState && (!isLoadFailure(cachedFailState->failure) || isLoadFailure(failure))) {
        return;
    }
    // Replaces the whole record, so that no channel or unit of the earlier failure remains when
    // the new one has no unit.
    cachedFailState = FailInfo{.failure = failure, .adFormat = adFormat, .mediation = failure.mediation};
    if (adUnit) {
        cachedFailState->adChannel = adUnit->channel;
        cachedFailState->adUnit = adUnit->adUnitId;
    }
}

void AdsFailureTracker::Report(const std::string& placement) {
    // Empties the cache before raising the event, so a listener that starts another request begins
    // with a clean one. With nothing cached, no report is made.
    if (auto info = std::exchange(cachedFailState, std::nullopt)) {
        info->placement = placement;
        onAdFailure.Raise(*info);
    }
}

AdsCrashlyticsReporter::AdsCrashlyticsReporter(const IAdsController& adsController, ICrashReporter& crashReporter)
    : crashReporter(crashReporter) {
    // The step's type is left open because interstitials and rewarded ads send different step
    // types to the same handler.
    const auto set = [this](auto /*step*/, IAdUnit* unit) { SetKeys(unit); };
    const auto clear = [this] { SetKeys(nullptr); };
    connections += adsController.interstitialStepStarted.Connect(set);
    connections += adsController.interstitialDidShow.Connect(clear);
    connections += adsController.interstitialDidFail.Connect(clear);
    connections += adsController.rewardedStepStarted.Connect(set);
    connections += adsController.rewardedDidShow.Connect(clear);
    connections += adsController.rewardedDidFail.Connect(clear);
}

void AdsCrashlyticsReporter::SetKeys(const IAdUnit* adUnit) {
    // A null unit, or one without loaded details, gives default details, which overwrite the keys
    // of the previous ad.
    const auto details = adUnit ? adUnit->LoadedAdDetails().value_or(AdDetails{}) : AdDetails{};
    crashReporter.SetCustomKey("ad_unit", details.adUnit);
    crashReporter.SetCustomKey("ad_network", details.network);
    crashReporter.SetCustomKey("ad_mediation", details.mediation);
}

ImpressionsAnalytics::ImpressionsAnalytics(IPreferences& preferences, const IAdsController& adsController,
                                           IAnalyticsTracker& analyticsTracker, const WallClock& clock)
    : preferences(preferences),
      analyticsTracker(analyticsTracker),
      clock(clock),
      connection(adsController.interstitialDidShow.Connect([this] { OnInterstitialDidShow(); })) {}

int ImpressionsAnalytics::DaysPassed() const {
    const auto installed = preferences.CleanInstallAppDate();
    return installed ? (clock.Now() - *installed).Days() : -1;
}

void ImpressionsAnalytics::OnInterstitialDidShow() {
    // Stored before it is read back for tracking, so the reported total includes this show: a
    // stored 9 is reported as 10.
    preferences.SetTotalInterstitialsShownCount(preferences.TotalInterstitialsShownCount() + 1);
    TrackIntersImpressionPerDays(analyticsTracker, preferences.TotalInterstitialsShownCount(), DaysPassed());
}

}  // namespace PL
