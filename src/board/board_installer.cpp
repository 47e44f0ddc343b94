/*
 * Assembles the board in one constructor: settings and shared services first, then the scene nodes
 * that use them, and last the connection that refreshes the HUD. Later members are built from
 * earlier ones, so the declaration order in the class carries the whole setup. Building leaves the
 * board waiting; Start activates the view and then sets off the framer.
 */
#include "board/board_installer.h"

#include "api/puzzle/level_signals.h"
#include "engine/engine.h"

namespace PL {

// Members are built in the order of their declaration, whatever the order of this list.
// `transferService`, `extraColumnTarget` and `signals` have no entry here, but must be declared
// ahead of `services` and `columnFactory`, which take them. `hudRefresh` comes last and so is
// destroyed first, before the view that its callback uses.
BoardInstaller::BoardInstaller(const Dependencies& outer)
    : gameSettings(outer.engine.settings.Get<GameSettings>("game")),
      gameFieldOffset(gameSettings),
      transitionConfig(gameSettings),
      itemSettings(outer.engine.scheduler, outer.ringSkins),
      stickSettings(outer.engine.scheduler, outer.stickSkins),
      services{
          {outer.engine.scheduler, outer.analytics, outer.view.sound, outer.view.feedback, outer.hiddenContentService},
          outer.gameplaySettings,
          itemSettings,
          stickSettings,
          outer.view.rendering,
          outer.preferences,
          transferService,
          outer.levelSignals,
          signals},
      columnFactory(services, extraColumnTarget),
      parts{columnFactory, outer.layoutFactory, gameFieldOffset, transitionConfig, outer.levelsController},
      root(outer.engine.scene.World().Add({.name = "Gameplay"})),
      gameView(root->Add<GameView>(parts)),
      cameraRoot(root->Add<GameCameraLevelTransitionProcessor>(parts, outer.view.rendering)),
      camera(cameraRoot.Add<CameraController>(outer.renderingSettings,
                                              Camera::Props{.at = {0, 0, -20}, .orthographic = true})),
      background(
          cameraRoot.Add<BackgroundView>(outer.engine.settings.Get<BackgroundViewSettings>("background"),
                                         BackgroundView::Services{camera, outer.backgroundSkins, outer.assetProvider,
                                                                  outer.gameTypeController, outer.performanceService})),
      framer(camera, gameView, parts, outer.gameplaySettings),
      hudRefresh(outer.levelSignals.refreshGameHud.Connect([this] { gameView.RefreshGameHud(); })) {
    root->Add<InputController>(outer.engine.canvas);
}

void BoardInstaller::Start() {
    gameView.SetActive(true);
    framer.Start();
}

}  // namespace PL
