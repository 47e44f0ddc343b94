#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace PL {

/// An icon and a number on a pill, which bounces and counts up one by one when the number rises.
class UIDailyCurrencyCounter final : public Widget {
public:
    struct Props {
        std::string name;
        PictureRef icon;
        Vec2 at{0};
        Vec2 size = {260, 88};
        Anchors anchor;
        Vec2 pivot{0.5f};
    };

    UIDailyCurrencyCounter(Node& parent, const Props& props);

    void SetValue(int value, bool stopAnimation);
    /// A value that is not higher is written at the end, without counting.
    void SetValueAnimated(int value);

    int currentValue = 0;
    float bounceDuration = 0.5f;
    float containerBounceScale = 0.2f;
    float delay = 0.5f;
    Color normalContainerColor = Theme::night.WithAlpha(0.45f);
    Color bounceContainerColor = Theme::gold;
    Color normalTextColor = Theme::white;
    Color bounceTextColor = Theme::ink;

private:
    void PlayBounce();
    void Flash(Color& color, Color bounce, Color normal);

    Image& container;
    Image& icon;
    Label& text;
    Tween sequence;
};

}  // namespace PL
