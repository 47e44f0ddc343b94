/*
 * Fits the game's frame into a window and decides at what size and how often it is drawn. Changes
 * of size or insets are announced through `resized`, once the new values are in place.
 */
#include "engine/platform/display.h"

#include <algorithm>
#include <cmath>

namespace PL {

namespace {

constexpr float widestAspect = 3.0f / 4;
constexpr float tallestAspect = 9.0f / 21;

}  // namespace

Rect FrameIn(Vec2 windowSize) {
    // A window of 1920 by 1080 gives a frame of 810 by 1080 at (555, 0). Below 1 either way, the
    // clamp's bounds would cross.
    const float width = std::clamp(std::floor(windowSize.y * widestAspect), 1.0f, windowSize.x);
    const float height = std::clamp(std::floor(windowSize.x / tallestAspect), 1.0f, windowSize.y);
    const Vec2 corner{std::floor((windowSize.x - width) / 2), std::floor((windowSize.y - height) / 2)};
    return {corner, corner + Vec2(width, height)};
}

void Display::Fit(Vec2 windowSize) {
    const Rect frame = FrameIn(windowSize);
    // Measured from the frame's corner: that same window runs from (-555, 0) to (1365, 1080).
    const Rect around = {-frame.min, windowSize - frame.min};
    if (frame.Size() != size || around != window) {
        size = frame.Size();
        window = around;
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
