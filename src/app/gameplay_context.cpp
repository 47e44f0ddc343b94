/*
 * Wires the levels, the board, analytics and notifications together out of the project context's
 * services, all in one initialiser list. Members are built in the order the header declares them,
 * and later ones are handed earlier ones: levels takes gameStats and layoutFactory, while
 * analytics, the board and the push scheduler take parts of levels. Moving a declaration in the
 * header can therefore hand over a member that isn't built yet. Destruction runs the other way, so
 * the connection to finished levels goes before the levels themselves.
 */
#include "app/gameplay_context.h"

#include "ads/monetization_area.h"
#include "app/project_context.h"
#include "engine/engine.h"

namespace PL {

// The project context must be fully set up by now, as its gameplay settings are dereferenced here,
// for the layouts and again for the board. The two push scheduler lambdas capture the parameter
// `project`, itself a reference, so they reach the context directly and stay valid after this
// constructor for as long as the context lives. They look up the monetization area and the
// keyboard at each call, so they give the state of that moment and not of construction. The last
// handler captures just the store, and needs nothing of this object.
GameplayContext::GameplayContext(ProjectContext& project)
    : project(project),
      ratingQuest(project.InstallRatingQuest()),
      gameStats(project.preferences),
      onDemandRendering(project.engine.scheduler, project.engine.display),
      view{project.audio.sound, project.audio.feedback, onDemandRendering},
      fpsCounter(project.engine.scheduler),
      layoutFactory(project.gameplaySettings->Settings().gameFieldLayouts, project.engine.device,
                    project.crashReporter),
      levels(project.engine.settings.Get<LevelSettings>("levels"),
             {
                 .files = project.engine.files,
                 .clock = project.engine.clock,
                 .random = project.engine.random,
                 .pauseChanged = project.engine.pauseChanged,
                 .quitting = project.engine.quitting,
                 .persistence = project.persistence,
                 .preferences = project.preferences,
                 .gameContext = project.gameContext,
                 .gameStats = gameStats,
                 .remote = project.remote.config,
                 .adsAppValues = project.ads.appValues,
                 .signals = project.signals,
                 .layouts = layoutFactory,
                 .errors = project.engine.scheduler,
             }),
      adsLink(project.ads.controller, levels.facade, levels.gameTypeController),
      analytics({
          .tracker = project.analytics.tracker,
          .levelsController = levels.facade,
          .gameTypeController = levels.gameTypeController,
          .gameContext = project.gameContext,
          .gameStats = gameStats,
          .performanceService = project.performance,
          .ratingQuestModel = ratingQuest.model,
          .progressBarModel = ratingQuest.progressBar,
          .fpsCounter = fpsCounter,
      }),
      board({
          .engine = project.engine,
          .gameplaySettings = project.gameplaySettings->Settings(),
          .layoutFactory = layoutFactory,
          .levelsController = levels.facade,
          .gameTypeController = levels.gameTypeController,
          .levelSignals = project.signals,
          .hiddenContentService = project.hiddenContent,
          .ringSkins = project.skins.rings,
          .stickSkins = project.skins.sticks,
          .backgroundSkins = project.skins.backgrounds,
          .assetProvider = project.assetProvider,
          .preferences = project.preferences,
          .analytics = analytics,
          .view = view,
          .renderingSettings = project.rendering,
          .performanceService = project.performance,
      }),
      pushScheduler({
          .scheduler = project.engine.scheduler,
          .pushService = project.pushes.service,
          .preferences = project.preferences,
          .persistence = project.persistence,
          .timeSource = project.timeSource,
          .strings = project.engine.strings,
          .remoteConfig = project.remote.config,
          .levelsController = levels.facade,
          .tracker = project.analytics.tracker,
          .leaderboard = ratingQuest.pushes,
          .focusChanged = project.engine.focusChanged,
          .isInMonetizationArea = [&project] { return project.ads.controller.MonetizationAreaHandling().IsInArea(); },
          .isKeyboardVisible = [&project] { return project.engine.input.wantsText; },
      }),
      // Raised inside the transaction that stores the win, whose end the fold waits for.
      winFolding(levels.facade.levelFinished.Connect([&store = project.engine.store] { store.FoldLogIn(); })) {}

}  // namespace PL
