#include "engine/platform/display.h"

#include <cmath>

namespace PL {

void Display::SetSize(Vec2 value) {
    if (value != size) {
        size = value;
        resized.Raise();
    }
}

void Display::SetSafeInsets(Vec2 bottomLeft, Vec2 topRight) {
    insetBottomLeft = bottomLeft;
    insetTopRight = topRight;
    resized.Raise();
}

Vec2 Display::RenderSize() const {
    if (!maxRenderWidth || size.x <= static_cast<float>(*maxRenderWidth)) {
        return size;
    }
    const auto width = static_cast<float>(*maxRenderWidth);
    return {width, std::trunc(size.y * width / size.x)};
}

bool Display::EndFrame() {
    const bool render = WillRenderFrame();
    framesSinceRender = render ? 0 : framesSinceRender + 1;
    return render;
}

}  // namespace PL
