#include "app/project_context.h"

#include "engine/engine.h"

namespace PL {

ProjectContext::ProjectContext(Engine& engine, Journal& journal, ICrashReporter& crashReporter)
    : engine(engine),
      journal(journal),
      crashReporter(crashReporter),
      appSettings(LoadAppSettings(engine.settings)),
      persistence(engine.store, engine.clock),
      preferences(persistence, engine.clock, engine.device.application.version),
      appVersionMigration(persistence, engine.device.application.version),
      undoMigration(persistence, preferences),
      statsMigration(persistence, preferences),
      timeSource(engine.clock),
      pauseChecker(engine.scheduler, timeSource, engine.pauseChanged, engine.focusChanged),
      assetProvider(engine.scheduler),
      gameplaySettings(engine.settings.Get<GameplaySettings>("gameplay")),
      performance(engine.device, engine.settings.Get<PerformanceSettings>("performance")),
      rendering(performance, engine.display),
      shim(engine.device, engine.files, engine.random.Next()),
      analytics(engine, journal, crashReporter),
      remote(engine, pauseChecker, shim, analytics.service, appVersionMigration),
      ads(engine, {journal, crashReporter, preferences, gameContext, remote.remoteConfig, analytics.tracker}),
      analyticsSession(engine, analytics, pauseChecker, persistence, ads.sessionValues, ads.mediation),
      audio(engine, journal, persistence, preferences),
      pushes({engine, journal, preferences, timeSource}),
      storageNotices(engine, audio.feedback, audio.sound),
      skins(engine, preferences, remote.remoteConfig, assetProvider, gameplaySettings.Settings()),
      reskin(engine, remote.remoteConfig, timeSource),
      consent({engine, persistence, preferences, analytics.tracker, ads.controller,
               [this] { remote.networking.UpdateDeviceInfo(); }}),
      dailyCooldown(engine.scheduler, preferences, timeSource, engine.pauseChanged),
      workshop(engine.scheduler, engine.settings.Get<WorkshopViewSettings>("workshop"), preferences, persistence,
               remote.remoteConfig, assetProvider) {}

RatingQuestProjectInstaller& ProjectContext::InstallRatingQuest() {
    if (!ratingQuest) {
        ratingQuest.emplace(engine, persistence, remote.remoteConfig, timeSource);
    }
    return *ratingQuest;
}

}  // namespace PL
