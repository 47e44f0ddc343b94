#pragma once

#include "board/gameplay_settings.h"
#include "board/view/background_view.h"
#include "board/view/board_services.h"
#include "board/view/camera_rig.h"
#include "board/view/game_view.h"
#include "stage/camera_controller.h"
#include "ui/view_kit.h"

namespace PL {

class Engine;

/// The board of the game scene, with its camera, background and input. The layout factory comes from outside, as the
/// levels need it first. The board stays empty until `Start`.
struct BoardInstaller {
    struct Dependencies {
        Engine& engine;
        const GameplaySettings& gameplaySettings;
        GameFieldLayoutFactory& layoutFactory;
        ILevelsController& levelsController;
        IGameTypeController& gameTypeController;
        LevelSignals& levelSignals;
        HiddenContentService& hiddenContentService;
        ISkinProvider<RingsSkinSettings>& ringSkins;
        ISkinProvider<StickSkinSettings>& stickSkins;
        ISkinProvider<BackgroundSkinSettings>& backgroundSkins;
        IAssetProvider& assetProvider;
        const IPreferences& preferences;
        IGameAnalytics& analytics;
        ViewKit view;
        IRenderingSettings& renderingSettings;
        const IPerformanceService& performanceService;
    };

    explicit BoardInstaller(const Dependencies& outer);

    /// Loads the first level before the next frame. Call it once the screens are there: they must hear of each level
    /// before the board shows it, as they may still change it.
    void Start();

    const GameSettings gameSettings;
    GameFieldOffset gameFieldOffset;
    GameLevelTransitionConfig transitionConfig;
    ItemSettingsProvider itemSettings;
    StickSettingsProvider stickSettings;
    ItemTransferService transferService;
    ExtraColumnTarget extraColumnTarget;
    BoardSignals signals;
    const BoardServices services;
    ColumnViewFactory columnFactory;
    const GameView::Parts parts;
    OwnedNode<> root;
    GameView& gameView;
    GameCameraLevelTransitionProcessor& cameraRoot;
    CameraController& camera;
    BackgroundView& background;
    BoardFramer framer;
    Connection hudRefresh;
};

}  // namespace PL
