/*
 * Follows each level load in two parts: the rig node moves to the field's camera offset, and the
 * camera within it is fitted to the new board's bounds. Both parts take their duration and ease
 * from the same transition settings, so that pan and zoom keep step. The framing is worked out
 * again on each display resize, from the bounds last stored.
 */
#include "board/view/camera_rig.h"

#include "api/puzzle/levels_controller.h"
#include "board/gameplay_settings.h"
#include "board/layout/board_framing.h"
#include "core/performance/on_demand_rendering.h"
#include "stage/camera_controller.h"

namespace PL {

GameCameraLevelTransitionProcessor::GameCameraLevelTransitionProcessor(Node& parent, const GameView::Parts& parts,
                                                                       IOnDemandRendering& onDemandRendering)
    : Node(parent, {.name = "CameraRig", .at = parts.gameFieldOffset.GetCameraOffset()}),
      parts(parts),
      onDemandRendering(onDemandRendering) {
    Listen(parts.levelsController.levelLoaded, [this] { TryAnimatePosition(); });
}

void GameCameraLevelTransitionProcessor::TryAnimatePosition() {
    pan.Kill(true);
    const auto transition = parts.transitionConfig.GetSettings(parts.levelsController.Type());
    const Vec3 target = parts.gameFieldOffset.GetCameraOffset();
    if (transition.duration == 0) {
        position = target;
        return;
    }
    pan = onDemandRendering.Track(MoveTo(target, transition.duration).SetEase(transition.ease));
}

BoardFramer::BoardFramer(CameraController& camera, const GameView& gameView, const GameView::Parts& parts,
                         const GameplaySettings& settings)
    : camera(camera), gameView(gameView), parts(parts), settings(settings), scope(camera.scheduler) {
    camera.sideMarginHorizontal = camera.sideMarginVertical = 0;
}

void BoardFramer::Start() {
    scope.Listen(parts.levelsController.levelLoaded, [this] { OnLevelLoaded(); });
    scope.Listen(camera.GetScene().display.resized, [this] { Frame(); });
}

void BoardFramer::OnLevelLoaded() {
    change.Kill();
    const Rect to = BoardBounds(*parts.levelsController.CurrentLevel(), gameView.Layout(), settings.columnSettings);
    const auto transition = parts.transitionConfig.GetSettings(parts.levelsController.Type());
    // If the rig already stands at the field's offset there is no pan to keep step with, and the
    // new bounds apply at once.
    const bool pans = camera.Parent()->position != parts.gameFieldOffset.GetCameraOffset();
    if (!bounds || !pans || transition.duration == 0) {
        bounds = to;
        Frame();
        return;
    }
    // `from` is a copy because each step overwrites `bounds`: a left edge going from 0 to 2 stands
    // at 1 when t is 0.5. A change killed halfway leaves its last step in `bounds`, and the next
    // blend sets out from there without a jump.
    const auto blend = [this, from = *bounds, to](float t) {
        bounds = Rect{Lerp(from.min, to.min, t), Lerp(from.max, to.max, t)};
        Frame();
    };
    change = scope.Animate(transition.duration, blend).SetEase(transition.ease);
}

void BoardFramer::Frame() {
    // A resize can come before the first level has given any bounds.
    if (!bounds) {
        return;
    }
    const Display& display = camera.GetScene().display;
    const BoardFraming framing =
        FrameBoard(*bounds, display.Size(), display.SafeArea(), settings.camera.For(parts.levelsController.Type()));
    camera.position = Vec3(framing.center, camera.position.z);
    // Pixels become world units: 1080 pixels at 120 per unit make a width of 9.
    camera.referenceSize = display.Size() / framing.pixelsPerUnit;
    camera.Fit();
}

}  // namespace PL
