#pragma once

#include "engine/scene/camera.h"

namespace PL {

class IRenderingSettings;

/// The game's camera. It keeps a reference area around the world's origin in view on every screen:
/// narrow screens are fitted to its width, wide ones to its height.
class CameraController : public Camera {
public:
    CameraController(Node& parent, IRenderingSettings& renderingSettings, Props props = {});

    Camera& MainCamera() { return *this; }

    /// Happens in every frame; call it to use the projection right after changing the area.
    void Fit();
    void CalculateFOV();
    void CalculateSize();
    void ConfigureRenderingSettings();

    Vec2 referenceSize = {5, 5};
    float sideMarginHorizontal = 0.1f;
    float sideMarginVertical = 0.5f;
    /// Only a perspective camera raises it.
    Event<> onFieldOfViewChanged;

protected:
    void OnStart() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    float VisibleHeight(float widestAspectFittedToWidth) const;

    IRenderingSettings& renderingSettings;
};

/// A camera that must never run in the game, such as one left in a template to lay it out by.
class AutoDisableCamera final : public Camera {
public:
    explicit AutoDisableCamera(Node& parent) : Camera(parent) {}

private:
    void OnEnable() override { SetActive(false); }
};

}  // namespace PL
