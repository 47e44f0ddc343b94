/*
 * Shows a frame only when its draw list, render size or sample count differs from what was last
 * shown, and otherwise leaves the window as it is.
 */
#include "engine/platform/screen.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace PL {
namespace {

/// Graphics drivers never free some of what they set up, which is no leak of the game's.
#if __has_feature(address_sanitizer)
using IgnoreLeaks = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] IgnoreLeaks {};
#endif

}  // namespace

std::unique_ptr<Screen> Screen::Open(const Window::Options& options) {
    const IgnoreLeaks inDriver;
    return std::unique_ptr<Screen>(new Screen(options));
}

// Damage empties the remembered list, so that an unchanged frame with something in it is drawn
// again.
Screen::Screen(const Window::Options& options)
    : window(options), onDamaged(window.damaged.Connect([this] { shown.Clear(); })) {}

bool Screen::Show(DrawList& frame, Vec2 renderSize, int samples) {
    if (frame == shown && renderSize == shownSize && samples == shownSamples) {
        return false;
    }
    // The caller's list is not copied: it gets the previously shown one back in its place, and
    // must refill it before the next frame.
    std::swap(frame, shown);
    shownSize = renderSize;
    shownSamples = samples;
    const IgnoreLeaks inDriver;
    renderer.Draw(shown, window.Size(), renderSize, samples);
    window.Present();
    return true;
}

Bitmap Screen::Capture(const DrawList& frame, Vec2 size, int samples) {
    const IgnoreLeaks inDriver;
    return renderer.Capture(frame, size, samples);
}

}  // namespace PL
