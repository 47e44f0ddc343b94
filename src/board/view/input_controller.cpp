/*
 * Raycasts the primary press into the scene and touches the node it hits, if that is an
 * `ITouchable`.
 */
#include "board/view/input_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/camera.h"

namespace PL {

void InputController::OnUpdate() {
    const Scene& stage = GetScene();
    const PointerEvent* press = stage.input.PrimaryPress();
    // Checked for every press, so a second finger resting on a control also holds back the tap.
    const auto isOnControl = [this](const PointerEvent& any) { return canvas.IsPointerOverUI(any.position); };
    if (!press || !stage.MainCamera() || std::ranges::any_of(stage.input.Presses(), isOnControl)) {
        return;
    }
    Node* hit = stage.Raycast(stage.MainCamera()->ScreenPointToRay(press->position));
    if (auto* touchable = dynamic_cast<ITouchable*>(hit)) {
        touchable->Touch();
    }
}

}  // namespace PL
