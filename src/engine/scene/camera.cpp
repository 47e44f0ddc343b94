/*
 * Turns a camera's settings and its place in the tree into the projection behind its conversions
 * between world and pixels, and keeps it in the scene's list while it is enabled.
 */
#include "engine/scene/camera.h"

#include <glm/geometric.hpp>

namespace PL {

Camera::Camera(Node& parent, Props props)
    : Node(parent, {.name = std::move(props.name), .at = props.at}),
      orthographic(props.orthographic),
      fieldOfView(props.fieldOfView),
      orthographicSize(props.orthographicSize),
      background(props.background),
      visibleLayer(props.visibleLayer),
      target(std::move(props.target)) {}

Vec2 Camera::TargetSize() const {
    return target ? target->Size() : GetScene().display.Size();
}

Vec3 Camera::Forward() const {
    return glm::normalize(WorldTransform().z);
}

Vec2 Camera::VisibleSize(float distance) const {
    return TargetSize() / GetProjection().PixelsPerUnit(distance);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(point, Projection::nearest);
    return {origin, glm::normalize(ScreenToWorld(point, 100) - origin)};
}

Projection Camera::GetProjection() const {
    const Vec2 center = TargetSize() / 2.0f;
    // At 60 degrees this is tan 30, about 0.577, so a target 1080 pixels high gets 540 / 0.577,
    // about 935 pixels per unit at distance 1.
    const float halfHeight = orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2);
    return {WorldTransform().Inverse(), center, center.y / halfHeight, !orthographic};
}

// A camera that is enabled again goes to the end, behind those that stayed on.
void Camera::OnEnable() {
    GetScene().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetScene().cameras, this);
}

}  // namespace PL
