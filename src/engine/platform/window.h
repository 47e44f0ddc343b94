#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/window_placement.h"
#include "engine/render/picture.h"

struct SDL_Window;
union SDL_Event;

namespace PL {

/// A window with a current OpenGL ES 3 context, and the source of the system's events.
class Window {
public:
    struct Options {
        std::string title;
        /// Shrunk in proportion if the screen is too low for it.
        Vec2 size{0};
        /// As the player left it in an earlier run, in place of `size`.
        std::optional<WindowPlacement> placement;
        /// Needs no display and is never seen: it is only there for its context.
        bool offscreen = false;
    };

    /// Throws, with a message for the player, if there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    /// In pixels, which on a dense screen are more than the window's own units.
    Vec2 Size() const;
    /// The part of it that the game's frame takes, in pixels.
    Rect Viewport() const { return FrameIn(Size()); }
    /// As it stands now, to be kept for the next start.
    WindowPlacement Placement() const { return tracker.Placement(); }
    /// Of the screen that the window is on, in hertz, if the system tells.
    std::optional<int> RefreshRate() const;
    void SetIcon(const Picture& picture);
    void BringToFront();
    static void SetClipboardText(const std::string& text);
    /// A box that tells of an error and waits for the player to close it; needs no window of the game's. Drawn with
    /// `fontFile` (`ShowErrorBox`), or else by the system.
    static void ShowError(const std::string& title, const std::string& message, const std::string& fontFile);

    /// Posts all input and raises the events below.
    void PollEvents(Input& input);
    /// Sleeps until there is something to poll, or for that long.
    static void WaitForEvent(double seconds);
    /// Ends a `WaitForEvent`, from any thread.
    static void Wake();
    void Present();

    Event<bool> focusChanged;
    Event<bool> minimisedChanged;
    /// Resized or uncovered: the last frame no longer shows.
    Event<> damaged;
    /// By the close button, SIGINT or SIGTERM.
    Event<> closeRequested;

private:
    /// Keeps the video system up.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowEvent(int kind);
    void HandleFinger(const SDL_Event& event, Input& input);
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(float x, float y) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    PlacementTracker tracker;
    std::map<int64_t, int> pointerIdByFinger;
    int lastPointerId = 0;
};

}  // namespace PL
