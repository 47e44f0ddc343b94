#pragma once

#include <optional>

#include "base/event.h"
#include "base/math.h"

namespace PL {

/// The game's frame in a window of that size: all of it, or the middle of a window wider than 3:4 or taller than 9:21.
Rect FrameIn(Vec2 windowSize);

/// The screen as the game sees it: its frame, in pixels from the bottom left, the window around it, and how it wishes
/// to be drawn there. The board and the interface are laid out in the frame; only what lies behind them reaches out
/// over the rest of the window.
class Display {
public:
    explicit Display(Vec2 windowSize) { Fit(windowSize); }

    Vec2 Size() const { return size; }
    /// The whole window, in the frame's pixels: beyond the frame on the sides where the window is wider or taller.
    Rect Window() const { return window; }
    /// The window's size to the frame's, along each side.
    Vec2 WindowScale() const { return window.Size() / size; }
    /// Places the frame in a window of that size.
    void Fit(Vec2 windowSize);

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
    /// Samples a pixel of the frame: 2 or more smooth the edges of what is drawn, 0 or 1 do not. The driver may allow
    /// fewer.
    int multisampling = 0;

private:
    Vec2 size{0};
    Rect window;
    Vec2 insetBottomLeft{0};
    Vec2 insetTopRight{0};
    int framesSinceRender = 0;
};

}  // namespace PL
