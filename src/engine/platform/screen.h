#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace PL {

/// A window, its renderer, and the memory of what it shows, so that a still scene costs no drawing.
class Screen {
public:
    static std::unique_ptr<Screen> Open(const Window::Options& options);

    /// Draws the frame unless it is showing already, and tells whether it did. Keeps the list, and
    /// leaves an old one in its place to be filled again.
    bool Show(DrawList& frame, Vec2 renderSize, int samples);
    Bitmap Capture(const DrawList& frame, Vec2 size, int samples);

    Window window;

private:
    explicit Screen(const Window::Options& options);

    Renderer renderer;
    DrawList shown;
    Vec2 shownSize{0};
    int shownSamples = 0;
    Connection onDamaged;
};

}  // namespace PL
