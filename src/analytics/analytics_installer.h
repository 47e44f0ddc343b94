#pragma once

#include <memory>

#include "analytics/adjust_event_tracker.h"
#include "analytics/adjust_id_config.h"
#include "analytics/analytics_session.h"
#include "analytics/analytics_settings.h"
#include "analytics/firebase_event_tracker.h"
#include "analytics/firebase_init.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"

namespace PL {

class Engine;
class PauseChecker;
class IMediation;

/// The tracker with its back ends, for the whole run. The start-up awaits `firebaseInit.Initialize()`.
struct AnalyticsInstaller {
    /// Throws SettingsError.
    AnalyticsInstaller(Engine& engine, Journal& journal, ICrashReporter& crashReporter);

    const AnalyticsSettings settings;
    LocalAnalyticsService service;
    LocalAttributionService attribution;
    FirebaseInit firebaseInit;
    std::unique_ptr<FirebaseRevenueTracker> firebaseRevenueTracker;
    FirebaseEventTracker firebaseEventTracker;
    AdjustRevenueTracker adjustRevenueTracker;
    AdjustEventTracker adjustEventTracker;
    LevelStats levelStats;
    BasicEventTracker tracker;
    Connections connections;
};

/// The side of analytics that informs the ads. They need the tracker in turn, so this is built after them.
struct AnalyticsSessionInstaller {
    AnalyticsSessionInstaller(Engine& engine, AnalyticsInstaller& analytics, const PauseChecker& pauseChecker,
                              IPrefsPersistence& persistence, IAdsSessionValues& adsSessionValues,
                              IMediation& mediation);

    /// The start-up's step: publishes the attribution id, starts the tracker and reports the session.
    void Initialize();

    BasicEventTracker& tracker;
    AdjustIdConfig adjustIdConfig;
    AdjustConfigurator adjustConfigurator;
    AnalyticsSession session;
    Connections connections;
};

}  // namespace PL
