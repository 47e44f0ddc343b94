#pragma once

#include <optional>

#include "board/view/game_view.h"

namespace PL {

class CameraController;
class IRenderingSettings;
struct GameplaySettings;

/// Carries the camera to wherever the field stands after each load: with a pan between the steps of a limited-moves
/// run, and otherwise at once. It is the root of the camera's rig.
class GameCameraLevelTransitionProcessor final : public Node {
public:
    GameCameraLevelTransitionProcessor(Node& parent, const GameView::Parts& parts,
                                       IOnDemandRendering& onDemandRendering);

private:
    void TryAnimatePosition();

    const GameView::Parts parts;
    IOnDemandRendering& onDemandRendering;
    Tween pan;
};

/// Zooms the camera and shifts it within its rig, so that each board fills the room between the screen's controls
/// whatever the size of either.
class BoardFramer {
public:
    BoardFramer(CameraController& camera, const GameView& gameView, const GameView::Parts& parts,
                const GameplaySettings& settings);

    /// After the game view was enabled, whose layout it reads at each load.
    void Start();

private:
    void OnLevelLoaded();
    void Frame();

    CameraController& camera;
    const GameView& gameView;
    const GameView::Parts parts;
    const GameplaySettings& settings;
    std::optional<Rect> bounds;
    Tween change;
    Scope scope;
};

}  // namespace PL
