/*
 * Places the node at its target's position plus an offset, projected first in overlay mode;
 * without a target or camera it stays where it was.
 */
#include "stage/look_at.h"

namespace PL {

LookAt::LookAt(Node& parent, Camera& camera, const ViewSettings& settings)
    : Node(parent, {.scale = settings.scale}), camera(camera), settings(settings) {}

void LookAt::Follow() {
    if (!target || !camera) {
        return;
    }
    const Vec3 point = target->WorldPosition() + settings.lookAtOffset;
    SetWorldPosition((settings.canvasMode == CanvasMode::Overlay ? camera->WorldToScreen(point) : point) +
                     settings.screenOffset);
}

}  // namespace PL
