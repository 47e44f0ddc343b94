#pragma once

#include "engine/canvas/canvas.h"
#include "stage/camera_controller.h"

namespace PL {

/// Tells the canvas it is placed under which camera sees the world behind it.
class CanvasCameraBinding final : public Node {
public:
    CanvasCameraBinding(Node& parent, CameraController& cameraController)
        : Node(parent), cameraController(cameraController) {}

private:
    void OnStart() override {
        if (auto* canvas = FindInParents<Canvas>(); canvas != nullptr && cameraController) {
            canvas->worldCamera = cameraController->MainCamera();
        }
    }

    Handle<CameraController> cameraController;
};

}  // namespace PL
