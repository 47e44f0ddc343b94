/*
 * Drives a real ads controller over scripted units and turns its events and answers into one line
 * of text that a test compares as a whole. Tests script the units and change the config first,
 * then call Start(), which hands the config to the controller, and TraceEvents() if they want more
 * than the answers. Notes gather in a single trace in the order they happen, and TakeTrace() hands
 * them over.
 */
#pragma once

#include <fmt/core.h>

#include "ads/ads_session_values.h"
#include "base/enum.h"
#include "support/scripted_ads.h"
#include "support/service_fixture.h"

namespace PL {

inline std::string Outcome(const AdCallbackResult& result) {
    return result.success ? "ok" : EnumName(result.failure.reason);
}

inline AdCallbackResult DisplayFailure() {
    return AdCallbackResult::FromFailure({AdFailureReason::FailedToDisplay});
}

/// The real controller over scripted units, with a trace of everything it tells.
class AdsFixture : public ServiceFixture {
protected:
    bool Start() {
        auto started = InitializeAsync(ads, config);
        return started.Result();
    }

    /// Writes the answer into the trace, with a mark if the busy counter is still held.
    AdCallback Answer() {
        return [this](const AdCallbackResult& result) {
            // The counter is read while the callback runs, so the mark tells whether the answer
            // came before or after the controller let go of it.
            Note("answer {}{}", Outcome(result), ads.IsAdsBusy() ? " busy" : "");
        };
    }

    void TraceEvents() {
        // The step enums differ between the events, hence the auto parameter; a step without a
        // unit is written as "-".
        const auto step = [this](auto name, IAdUnit* unit) {
            Note("{} {}", EnumName(name), unit ? unit->adUnitId : "-");
        };
        const auto failed = [this](const std::string&, const AdCallbackResult& result) {
            Note("failed {}", Outcome(result));
        };
        scope.Listen(ads.interstitialStepStarted, step);
        scope.Listen(ads.doubleInterstitialStepStarted, step);
        scope.Listen(ads.rewardedStepStarted, step);
        scope.Listen(ads.interstitialDidFail, failed);
        scope.Listen(ads.rewardedDidFail, failed);
        scope.Listen(ads.interstitialDidShow, [this] { Note("shown"); });
        scope.Listen(ads.doubleInterstitialsDidShow, [this] { Note("both shown"); });
        scope.Listen(ads.rewardedWillShow, [this] { Note("will show"); });
        scope.Listen(ads.rewardedDidShow,
                     [this](const std::string&, const AdCallbackResult& result) { Note("shown {}", Outcome(result)); });
        scope.Listen(ads.doubleInterstitialCurtainAction, [this](bool on) { Note("curtain {:d}", on); });
        scope.Listen(ads.rewardLoadingAction, [this](bool on) { Note("spinner {:d}", on); });
        scope.Listen(ads.anyAdErrorOccured, [this](const std::string&, Ad ad, IAdUnit* unit, const AdFailure& failure) {
            Note("error {} {} {}", ToLogString(ad), unit ? unit->adUnitId : "-", EnumName(failure.reason));
        });
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        trace.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Empties the trace, so the next check sees only what was noted since this one.
    std::string TakeTrace() { return Join(std::exchange(trace, {}), ", "); }

    std::vector<std::string> trace;
    AdScripts units;
    FakeAdsConditions conditions;
    AdsControllerConfig config{.adUnits = OneUnitEach()};
    AdsSessionValues session{scheduler};
    // Built from the members above and destroyed before them; scope comes last, so it goes first,
    // while the controller still exists.
    FullAdsController ads{{scheduler, device, session, units.Factory(), {}, &conditions}};
    Scope scope{scheduler};
};

}  // namespace PL
