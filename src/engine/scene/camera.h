#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace PL {

/// Looks along its own +z and draws one layer of the world, to the screen or into a texture.
/// Screen points are pixels from the bottom left of whichever that is.
class Camera : public Node {
public:
    static constexpr Color night = Color::Hex(0x2a2470);

    struct Props {
        std::string name;
        Vec3 at = {0, 0, -10};
        bool orthographic = false;
        float fieldOfView = 60;
        float orthographicSize = 5;
        Color background = night;
        Layer visibleLayer = Layer::Default;
        std::shared_ptr<Texture> target;
    };

    explicit Camera(Node& parent) : Camera(parent, Props{}) {}
    Camera(Node& parent, Props props);

    Vec2 TargetSize() const;
    float Aspect() const { return TargetSize().x / TargetSize().y; }
    Vec3 Forward() const;
    /// The width and height of the world that shows at that distance in front of the camera.
    Vec2 VisibleSize(float distance) const;

    /// The result's z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const { return GetProjection().ToScreen(point); }
    Vec3 ScreenToWorld(Vec2 point, float distance) const { return GetProjection().ToWorld(point, distance); }
    Ray ScreenPointToRay(Vec2 point) const;
    Projection GetProjection() const;

    bool orthographic;
    /// Degrees from the bottom edge to the top.
    float fieldOfView;
    /// Half the visible height.
    float orthographicSize;
    Color background;
    Layer visibleLayer;
    /// Shown elsewhere by way of `Picture::Of`.
    std::shared_ptr<Texture> target;
    /// Smooths the edges of lines. Those of pictures are smooth already.
    bool antiAliasing = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace PL
