/*
 * Wires up the game's long-lived services in one constructor, where each service receives
 * references to those built before it. Two parts come later: the debug panel's pages, made when
 * the service menu's initializer calls back, and the rating quest, made on first request.
 * Callbacks that capture `this` join services that can't be handed over directly, so the context
 * must outlive whatever holds those callbacks.
 */
#include "app/project_context.h"

#include "ad_networks/ads_service_menu.h"
#include "board/gameplay_service_menu.h"
#include "device/service_menu/levels_service_menu.h"
#include "engine/engine.h"

namespace PL {

// Members are built in the order in which the header declares them, whatever the order here, so a
// new service must be declared below all that it takes. `keeping`, `gameContext`, `signals` and
// `hiddenContent` are missing from the list because their declarations are enough to build them.
// If one initializer throws, the members built so far are destroyed in reverse order and no
// context exists. The shim takes a number from `engine.random`, so moving it among other users of
// that generator can change what a fixed seed yields.
ProjectContext::ProjectContext(Engine& engine, Journal& journal, ICrashReporter& crashReporter,
                               std::function<void()> clearSettings)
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
      drawsGameplayBundles(DrawsGameplayBundles(engine.settings)),
      gameplaySettings(MakeGameplaySettingsProvider(engine.settings, preferences, engine.random)),
      performance(engine.device, engine.settings.Get<PerformanceSettings>("performance")),
      rendering(performance, engine.display),
      shim(engine.device, engine.files, engine.random.Next()),
      serviceMenu(engine, journal, shim),
      analytics(engine, journal, crashReporter),
      remote(engine, pauseChecker, shim, analytics.service, appVersionMigration),
      remoteSaves(engine.store, engine.settings, pauseChecker, crashReporter, engine.scheduler),
      ads(engine, {journal, crashReporter, preferences, gameContext, remote.config, analytics.tracker}),
      analyticsSession(engine, analytics, pauseChecker, persistence, ads.sessionValues, ads.mediation),
      audio(engine, journal, persistence, preferences),
      pushes({engine, journal, preferences, timeSource}),
      storageNotices(engine, audio.feedback, audio.sound),
      skins(engine, preferences, remote.config, assetProvider, gameplaySettings->Settings()),
      reskin(engine, remote.config, timeSource),
      consent({engine, persistence, preferences, analytics.tracker, ads.controller,
               [this] { remote.networking.UpdateDeviceInfo(); }}),
      dailyCooldown(engine.scheduler, preferences, timeSource, engine.pauseChanged),
      workshop(engine.scheduler, engine.settings.Get<WorkshopViewSettings>("workshop"), preferences, persistence,
               remote.config, assetProvider),
      clearSettings(std::move(clearSettings)),
      serviceMenuInitializer(serviceMenu.controller, [this] { return CreateServiceMenu(); }) {}

// Runs through the callback given to `serviceMenuInitializer`, not from the constructor's body.
// The pages get references to services of this context and of the engine, so the returned actions
// must not outlive either.
std::unique_ptr<ServiceMenuActions> ProjectContext::CreateServiceMenu() {
    // In the order in which the panel shows them.
    std::vector<std::unique_ptr<IServiceMenuOptionsProvider>> providers;
    providers.push_back(std::make_unique<DailyGoalsServiceMenu>(signals));
    // The levels are fetched through a callback, so the page sees what the scene holds when it
    // asks, not what it held when the panel was made.
    providers.push_back(std::make_unique<LevelsServiceMenu>(LevelsServiceMenu::Services{
        .signals = signals,
        .hiddenContent = hiddenContent,
        .preferences = preferences,
        .levels = [this] { return serviceMenu.scene.levels; },
    }));
    providers.push_back(std::make_unique<UtilitiesServiceMenu>(UtilitiesServiceMenu::Services{
        .store = engine.store,
        .display = engine.display,
        .ads = ads.controller,
        .scene = serviceMenu.scene,
        .clearSettings = clearSettings,
    }));
    providers.push_back(std::make_unique<AdsServiceMenu>(AdsServiceMenu::Services{
        .ads = ads.controller,
        .mediation = ads.mediation,
        .preferences = preferences,
        .store = engine.store,
        .clock = engine.clock,
    }));
    providers.push_back(std::make_unique<PostProcessingServiceMenu>(engine.display, serviceMenu.scene));
    // Its page is of use only while installations draw their bundles.
    if (drawsGameplayBundles) {
        // The page works on the very provider that this context owns.
        providers.push_back(std::make_unique<GameplayServiceMenu>(*gameplaySettings, preferences));
    }
    providers.push_back(std::make_unique<UserConfigurationServiceMenu>(engine, performance));
    providers.push_back(std::make_unique<DailyGameServiceMenu>(signals));
    providers.push_back(std::make_unique<HapticServiceMenu>(audio.feedback));
    providers.push_back(std::make_unique<LocalizationServiceMenu>(engine.strings));
    return std::make_unique<ServiceMenuActions>(engine, serviceMenu.panel, ads.controller, std::move(providers));
}

// Builds the installer on the first call and returns the same one on each later call, so
// references handed out earlier stay valid. The first call fixes the moment at which the remote
// values are read.
RatingQuestProjectInstaller& ProjectContext::InstallRatingQuest() {
    if (!ratingQuest) {
        ratingQuest.emplace(engine, keeping, remote.config);
    }
    return *ratingQuest;
}

}  // namespace PL
