/*
 * Wires the interface on top of the project and gameplay contexts. The two canvas roots come
 * first, then the popups, then the installers, which receive references to members built before
 * them, so the order of declaration in the header is the order of the wiring. The constructor's
 * body does what needs the finished members: it binds popups, adds the tutorial and hooks up the
 * testers' tools. The destructor takes the views down while the services behind them still exist.
 */
#include "app/ui_context.h"

#include "app/consent/view/ui_gdpr_view.h"
#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "board/view/tutorial.h"
#include "device/service_menu/debug_overlay.h"
#include "engine/engine.h"
#include "stage/camera_controller.h"
#include "stage/canvas_utilities.h"

namespace PL {
namespace {

// The new widget fills the layer's root without replacing it, so destroying the widget later takes
// down our views and leaves the canvas its own root.
Widget& AddRoot(Engine& engine, CanvasLayer layer) {
    return engine.canvas.Root(layer).Add<Widget>({.anchor = Anchor::fill});
}

// Gathers what the screens need from four owners. It is called while the screens member is being
// built, so goals, daily and ratingQuest must be declared before screens; moving one of them below
// would hand out references into an object that is not constructed yet.
ScreensInstaller::Events EventsOf(ProjectContext& project, DailyGoalsInstaller& goals, const DailyGameInstaller& daily,
                                  RatingQuestUIInstaller& quest) {
    return {
        .ratingQuest = project.ratingQuest->model,
        .rating = quest.rating,
        .restartPopup = quest.restartPopup,
        .leaderboardResults = quest.results,
        .ratingQuestViews = quest.views,
        .dailyHints = daily.hints,
        .dailyGoals = goals.service,
        .dailyGoalsAnalytics = goals.analytics,
        .dailyGoalsViews = goals.views,
    };
}

// Binding the popup's template and creating its presenter go together: with the in-game popup
// switched off, neither happens and the caller falls back to the no-op presenter. The popups must
// already be constructed, as both their factory and their manager are used here.
std::optional<GdprPresenter> GdprPopupOf(ProjectContext& project, PopupInstaller& popups) {
    if (!project.consent.settings.inGamePopup) {
        return std::nullopt;
    }
    popups.factory.BindSingle(UIPopup::Gdpr, PopupTemplate<UIGdprView>(project.consent.legalPages));
    // Built in place and returned without a move, so the presenter is constructed right inside the
    // member of UIContext, where the gdprPresenter reference then finds it.
    return std::optional<GdprPresenter>(std::in_place, project.preferences, popups.manager, project.ads.controller,
                                        project.analytics.tracker);
}

}  // namespace

// Members are initialised in the order of the header, whatever the order of this list. The
// arguments rely on it: ads takes contact.support and gdprPresenter, boosters takes ads.presenter,
// shop takes the undo and extra column of boosters, ratingQuest takes shop.rewards, and screens
// takes nearly all of them. A new dependency between two members may therefore require moving a
// declaration. The cast in the initialiser of gdprPresenter gives both branches the interface
// type, so that the reference binds to a member and not to a temporary.
UIContext::UIContext(ProjectContext& project, GameplayContext& gameplay)
    : screensRoot(AddRoot(project.engine, CanvasLayer::Screens)),
      popupsRoot(AddRoot(project.engine, CanvasLayer::Popups)),
      safeArea(screensRoot->Add<SafeAreaSource>(project.engine.canvas)),
      popups(*popupsRoot, project.audio.feedback, project.audio.sound),
      gdprPopup(GdprPopupOf(project, popups)),
      gdprPresenter(gdprPopup ? static_cast<IGdprPresenter&>(*gdprPopup) : noGdprPopup),
      contact({
          .engine = project.engine,
          .journal = project.journal,
          .preferences = project.preferences,
          .shim = project.shim,
          .remoteConfig = project.remote.config,
          .adjustIdConfig = project.analyticsSession.adjustIdConfig,
          .levelsController = gameplay.levels.facade,
          .popupManager = popups.manager,
      }),
      ads(project.engine,
          {project.ads, project.pauseChecker, popups, project.remote.config, gdprPresenter, contact.support}),
      boosters({
          .scheduler = project.engine.scheduler,
          .levels = gameplay.levels.facade,
          .limitMovesLevels = gameplay.levels.limitMovesLevels,
          .preferences = project.preferences,
          .remote = project.remote.config,
          .ads = ads.presenter,
          .view = gameplay.view,
          .analytics = gameplay.analytics,
          .signals = project.signals,
      }),
      shop({
          .engine = project.engine,
          .roots = roots,
          .skins = project.skins,
          .reskin = project.reskin.service,
          .board = gameplay.board,
          .keeping = project.keeping,
          .remote = project.remote.config,
          .assetProvider = project.assetProvider,
          .levels = gameplay.levels.facade,
          .levelSignals = project.signals,
          .undo = boosters.undo,
          .extraColumn = boosters.extraColumn,
          .ads = ads.presenter,
          .tracker = project.analytics.tracker,
          .view = gameplay.view,
          .serviceMenu = project.serviceMenu.controller,
          .debugOptions = project.serviceMenu.panel,
      }),
      goals({
          .engine = project.engine,
          .keeping = project.keeping,
          .tracker = project.analytics.tracker,
          .levels = gameplay.levels.facade,
          .undo = boosters.undo,
          .extraColumn = boosters.extraColumn,
          .starsBar = &gameplay.ratingQuest.progressBar,
          .shop = shop,
          .popups = popups.manager,
          .signals = project.signals,
          .view = gameplay.view,
      }),
      ratingQuest({
          .engine = project.engine,
          .project = gameplay.ratingQuest,
          .popups = popups,
          .levels = gameplay.levels.facade,
          .gameTypes = gameplay.levels.gameTypeController,
          .undo = boosters.undo,
          .keeping = project.keeping,
          .pauseChecker = project.pauseChecker,
          .tracker = project.analytics.tracker,
          .rewards = shop.rewards,
          .signals = project.signals,
          .crashReporter = project.crashReporter,
          .ads = ads.presenter,
          .view = gameplay.view,
      }),
      specialModePopups(gameplay.levels.facade, popups.manager, gameplay.levels.specialMode, project.remote.config,
                        project.preferences),
      daily({
          .scheduler = project.engine.scheduler,
          .appSettings = project.appSettings,
          .keeping = project.keeping,
          .remote = project.remote.config,
          .levels = gameplay.levels,
          .board = gameplay.board,
          .moves = boosters.limitMoves,
          .popups = popups.manager,
          .cooldown = project.dailyCooldown,
          .ads = ads.presenter,
          .gameContext = project.gameContext,
          .tracker = project.analytics.tracker,
      }),
      screens({
          .roots = roots,
          .levels = gameplay.levels,
          .board = gameplay.board,
          .boosters = boosters,
          .shop = shop,
          .reskin = project.reskin.service,
          .ads = project.ads,
          .adsPresenter = ads.presenter,
          .contact = contact,
          .specialModePopups = specialModePopups,
          .keeping = project.keeping,
          .analytics = gameplay.analytics,
          .tracker = project.analytics.tracker,
          .crashReporter = project.crashReporter,
          .view = gameplay.view,
          .music = project.audio.music,
          .legalPages = project.consent.legalPages,
          .device = project.engine.device,
          .shim = project.shim,
          .daily = daily,
          .workshop = project.workshop,
          .dailyCooldown = project.dailyCooldown,
          .appSettings = project.appSettings,
          .events = EventsOf(project, goals, daily, ratingQuest),
      }),
      mechanicsTutor(project.persistence, gameplay.levels.facade, popups.manager),
      ratingQuestPage(project.serviceMenu.panel, ratingQuest.debugger),
      serviceMenuScene(project.serviceMenu.scene) {
    // The world is loaded by now: the interface and its sheets in the world are laid out through the board's camera,
    // rather than through whichever camera without a target the scene happens to list first.
    CanvasScreenSpaceCameraHelper::Apply(project.engine.canvas);
    // Joins the quest's views with the shop's gift settings, two members that know nothing of each
    // other's part in these popups; both are complete once the body runs.
    BindRatingQuestPopups(popups.factory, ratingQuest.views, shop.giftSettings);
    // As a child of the screens' root, the tutorial is destroyed with it, which is before the
    // boosters and the gameplay objects it was given.
    screensRoot->Add<UITutorialController>(
        TutorialServices{gameplay.levels.facade, boosters.undo, gameplay.board.gameView, gameplay.board.camera});
    AddTestersTools(project, gameplay);
}

// The callbacks below capture this object or the gameplay context by reference, so the gameplay
// context must outlive the interface.
void UIContext::AddTestersTools(ProjectContext& project, GameplayContext& gameplay) {
    // The connections are kept in dailyDebug, which is declared after daily and is therefore
    // destroyed before the object that these handlers call.
    dailyDebug +=
        project.signals.debugSetDailyCompletedYesterday.Connect([this] { daily.debug.SetCompletedYesterday(); });
    dailyDebug +=
        project.signals.debugSetMinimalMovesCount.Connect([this](int) { daily.debug.SetMinimalMovesCount(); });
    screensRoot->Add<UIDebugView>(UIDebugView::Services{
        .serviceMenu = project.serviceMenu.controller,
        .popups = popups.manager,
        .signals = project.signals,
        .hiddenContent = project.hiddenContent,
        .levels = gameplay.levels.facade,
        .enterSpecialLevel = [&gameplay] { gameplay.levels.specialMode.Play(); },
    });
    // Assigns the whole structure, which belongs to the project and is only referenced here. It
    // now holds plain pointers into the gameplay context, and the destructor has to take them
    // back.
    serviceMenuScene = {
        .levels = &gameplay.levels.facade,
        .camera = &gameplay.board.camera.MainCamera(),
        .fpsCounter = &gameplay.fpsCounter,
        .onDemandRendering = &gameplay.onDemandRendering,
        .scheduleTestPush = [&gameplay] { gameplay.pushScheduler.ScheduleTestPush(); },
    };
}

// The body runs while all members are still alive. After it they are destroyed in reverse order of
// declaration, so the roots, emptied here, go last.
UIContext::~UIContext() {
    // The project's structure can outlast this object, so the pointers into the game are cleared
    // before anything is torn down.
    serviceMenuScene = {};
    // The roots are the first members, as the others build on them, but their views must go before the services.
    popupsRoot->DestroyNow();
    // Popups go before the screens they were opened over.
    screensRoot->DestroyNow();
}

}  // namespace PL
