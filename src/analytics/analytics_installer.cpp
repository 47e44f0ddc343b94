/*
 * Wires the analytics objects together and connects them to the engine's pause, focus and quit
 * signals. The first installer builds the services, the back ends and the tracker; the second
 * borrows them to relay the attribution id and count sessions. Events reach the back ends only
 * once the second installer's `Initialize` has run.
 */
#include "analytics/analytics_installer.h"

#include "core/time/pause_checker.h"
#include "engine/engine.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

// `trackOriginalImpression` matters only while `trackImpressions` is on; with that off, the plain
// tracker is made and the second setting is not read.
std::unique_ptr<FirebaseRevenueTracker> MakeRevenueTracker(const AnalyticsSettings& settings,
                                                           IAnalyticsService& service) {
    if (!settings.trackImpressions) {
        return std::make_unique<FirebaseRevenueTracker>(service);
    }
    return std::make_unique<FirebaseImpressionRevenueTracker>(service, settings.trackOriginalImpression);
}

}  // namespace

// Members are built in the order of their declaration, and later ones refer to earlier ones: the
// event trackers hold their revenue trackers, and `tracker` holds plain pointers to both back
// ends. A declaration moved in the header could hand out a member that is not built yet.
AnalyticsInstaller::AnalyticsInstaller(Engine& engine, Journal& journal, ICrashReporter& crashReporter)
    : settings(AnalyticsSettings::Load(engine.settings)),
      service(engine.scheduler, journal),
      attribution(engine.scheduler, journal, engine.device.dataDirectory, engine.random.Next()),
      firebaseInit(service, crashReporter, engine.device),
      firebaseRevenueTracker(MakeRevenueTracker(settings, service)),
      firebaseEventTracker(service, *firebaseRevenueTracker),
      adjustRevenueTracker(attribution),
      adjustEventTracker(attribution, adjustRevenueTracker),
      levelStats(engine.scheduler, engine.store, settings.autoSavePeriod),
      tracker(settings.data, levelStats, engine.device, {&firebaseEventTracker, &adjustEventTracker}) {
    // The handlers reach `tracker` through `this`. `connections` is declared last and so is
    // destroyed first, before the tracker that they use.
    connections +=
        engine.pauseChanged.Connect([this](bool paused) { tracker.StatsTracker().OnApplicationPause(paused); });
    connections += engine.quitting.Connect([this] { tracker.StatsTracker().OnApplicationQuit(); });
}

AnalyticsSessionInstaller::AnalyticsSessionInstaller(Engine& engine, AnalyticsInstaller& analytics,
                                                     const PauseChecker& pauseChecker, IPrefsPersistence& persistence,
                                                     IAdsSessionValues& adsSessionValues, IMediation& mediation)
    : tracker(analytics.tracker),
      adjustIdConfig(engine.store, analytics.service, [&mediation](const std::string& id) { mediation.SetUserId(id); }),
      adjustConfigurator(engine.scheduler, analytics.attribution, adjustIdConfig, analytics.settings.appToken),
      session(engine.scheduler, persistence, adsSessionValues, tracker) {
    connections += pauseChecker.pause.Connect([this] { session.OnPause(); });
    connections += pauseChecker.focus.Connect([this] { session.OnReturn(); });
}

void AnalyticsSessionInstaller::Initialize() {
    // The order matters. A cached id is published first, so that it is set before the session is
    // reported. The tracker must precede the session, whose start event would otherwise find no
    // back ends.
    adjustIdConfig.Initialize();
    tracker.Initialize();
    session.Initialize();
}

}  // namespace PL
