#pragma once

#include <optional>

#include "base/event.h"
#include "base/math.h"

namespace PL {

/// The screen as the game sees it: the part of the window it draws in, in pixels from the bottom
/// left, and how it wishes to be drawn there.
class Display {
public:
    explicit Display(Vec2 size) : size(size) {}

    Vec2 Size() const { return size; }
    float Aspect() const { return size.x / size.y; }
    void SetSize(Vec2 value);

    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return {insetBottomLeft, size - insetTopRight}; }
    void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight);

    /// The size frames are drawn at before they are stretched over the screen.
    Vec2 RenderSize() const;

    /// Whether the present frame is one of those that `renderFrameInterval` lets through.
    bool WillRenderFrame() const { return framesSinceRender + 1 >= renderFrameInterval; }
    /// Closes the present frame, and says whether to draw it.
    bool EndFrame();

    /// The size or the safe area has changed.
    Event<> resized;

    /// Draws at most this many pixels across. The height follows the screen's shape, also after a resize.
    std::optional<int> maxRenderWidth;
    /// Draws only every n-th frame; updates still run on each.
    int renderFrameInterval = 1;
    /// The screen's own, in hertz.
    int refreshRate = 60;
    int targetFrameRate = 60;
    /// Whether sprites that are shadows are drawn.
    bool shadows = true;

private:
    Vec2 size{0};
    Vec2 insetBottomLeft{0};
    Vec2 insetTopRight{0};
    int framesSinceRender = 0;
};

}  // namespace PL
