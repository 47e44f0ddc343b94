#pragma once

#include "engine/scene/camera.h"

namespace PL {

/// Keeps itself, and so its children, over an object in the world.
class LookAt : public Node {
public:
    enum class CanvasMode {
        /// This node is in the world too.
        Camera,
        /// This node is on the overlay.
        Overlay,
    };

    struct ViewSettings {
        CanvasMode canvasMode = CanvasMode::Overlay;
        /// In world units.
        Vec3 lookAtOffset{0};
        /// Added after the projection, so on the overlay it is in pixels.
        Vec3 screenOffset{0};
        Vec3 scale{1};
    };

    LookAt(Node& parent, Camera& camera, const ViewSettings& settings);

    Handle<Node> target;

protected:
    void OnStart() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    Handle<Camera> camera;
    ViewSettings settings;
};

}  // namespace PL
