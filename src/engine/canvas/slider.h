#pragma once

#include <string>

#include "engine/canvas/panel.h"

namespace PL {

/// A bar that shows a value within a range. With a handle the player can drag it; without one it is a progress bar.
class Slider : public Widget {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{600, 44};
        Anchors anchor;
        Vec2 pivot{0.5f};
        float minValue = 0;
        float maxValue = 1;
        float value = 0;
        bool hasHandle = false;
    };

    Slider(Node& parent, const Props& props);

    float Value() const { return value; }
    /// Kept within the range.
    void SetValue(float wanted);
    void SetRange(float min, float max);
    void Arrange() override;

    Event<float> valueChanged;
    Panel& background;
    Panel& fill;

protected:
    void OnLateUpdate() override { Arrange(); }
    bool IsHit(Vec2 point) const override;
    bool TakesPresses() const override { return handle.IsActive(); }
    bool StealsDrag(Vec2 /*offset*/) const override { return TakesPresses(); }
    void OnPress(Vec2 point) override { OnDrag(point, true); }
    void OnDrag(Vec2 point, bool inside) override;

private:
    Image& handle;
    float minValue;
    float maxValue;
    float value = 0;
};

}  // namespace PL
