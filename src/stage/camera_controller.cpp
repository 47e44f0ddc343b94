/*
 * Fits the projection to the reference area plus its margins, at the start and in each update, so
 * changes of aspect, area or camera position are picked up without a call. VisibleHeight gives the
 * height to show, which becomes a field of view or an orthographic size. Apart from that, the
 * rendering settings are applied once at construction and again when they change.
 */
#include "stage/camera_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/performance/rendering_settings.h"

namespace PL {

CameraController::CameraController(Node& parent, IRenderingSettings& renderingSettings, Props props)
    : Camera(parent, std::move(props)), renderingSettings(renderingSettings) {
    ConfigureRenderingSettings();
    Listen(renderingSettings.settingsChanged, [this] { ConfigureRenderingSettings(); });
}

void CameraController::Fit() {
    if (orthographic) {
        CalculateSize();
    } else {
        CalculateFOV();
    }
}

void CameraController::CalculateFOV() {
    // Taken at the origin's distance: a height of 6 seen from 10 away gives 2 * atan(3 / 10),
    // about 33.4 degrees.
    const float fitted = 2 * std::atan2(VisibleHeight(0.69f) / 2, glm::length(WorldPosition())) * 180 / pi;
    if (std::abs(fitted - fieldOfView) >= 1e-6f * std::max(fitted, fieldOfView)) {
        fieldOfView = fitted;
        onFieldOfViewChanged.Raise();
    }
}

void CameraController::CalculateSize() {
    const float fitted = VisibleHeight(0.74f) / 2;
    if (std::abs(fitted - orthographicSize) > 0.0001f) {
        orthographicSize = fitted;
    }
}

void CameraController::ConfigureRenderingSettings() {
    antiAliasing = renderingSettings.IsFxaaAvailable();
    GetScene().display.shadows = renderingSettings.IsShadowsAvailable();
}

float CameraController::VisibleHeight(float widestAspectFittedToWidth) const {
    // By default an aspect of 0.5 gives 5.2 / 0.5 = 10.4, and an aspect of 1 gives 5 + 2 * 0.5 =
    // 6.
    return Aspect() > widestAspectFittedToWidth ? referenceSize.y + 2 * sideMarginVertical
                                                : (referenceSize.x + 2 * sideMarginHorizontal) / Aspect();
}

}  // namespace PL
