/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own.
 * `PollEvents` drains the queue through `Handle`, which posts pointer, wheel, key and text input
 * to the given `Input` and raises the window's events for closing, focus, minimising and damage.
 * Changes of size and state also go to the `PlacementTracker`, which hears at the end of each poll
 * that they have settled. Pointer positions all pass through `ToScreen`, which turns SDL's
 * top-left origin into pixels from the bottom left of the viewport.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/error_box.h"
#include "engine/services/engine_log.h"

namespace PL {
namespace {

constexpr int smallestWidth = 180;
constexpr int smallestHeight = 320;
/// Left free for the title bar.
constexpr int frameHeight = 48;

// To be called straight after the call that failed, since SDL keeps one message per thread and a
// later failure replaces it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Left to itself, the library falls back on a driver that nobody can see. Wayland is tried only where it can be
/// found, since its client complains on standard error otherwise.
const char* VisibleDrivers() {
    // SDL tries the names from left to right, so X11 is taken where both it and Wayland would
    // work.
    return SDL_getenv("XDG_RUNTIME_DIR") != nullptr ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Of the screen that a new window opens on, without the system's panels.
std::optional<Vec2> UsableRoom() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return std::nullopt;
    }
    return Vec2(screen.w, screen.h);
}

// If the screen's room can't be told, the size is used as it is.
Vec2 FitToScreen(Vec2 size) {
    const auto room = UsableRoom();
    return room ? WindowPlacement{size}.Within(*room, frameHeight).size : size;
}

/// The size that the window opens at, and whether maximised.
WindowPlacement StartPlacement(const Window::Options& options) {
    // An offscreen window has no screen to fit, so it takes exactly the size asked for, and any
    // kept placement is ignored.
    if (options.offscreen) {
        return {options.size};
    }
    if (!options.placement) {
        return {FitToScreen(options.size)};
    }
    const auto room = UsableRoom();
    return room ? options.placement->Within(*room, frameHeight) : *options.placement;
}

Vec2 UnitSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // These must be set before the window is created, since SDL chooses the window's pixel format
    // and the context's version by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const WindowPlacement start = StartPlacement(options);
    const Uint32 state = start.maximised ? SDL_WINDOW_MAXIMIZED : 0;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(start.size.x), static_cast<int>(start.size.y),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | state);
    if (window == nullptr) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);
    return window;
}

Vec2 DrawableSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // At least one pixel each way, even if SDL reports a side of zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// Only keys that edit or navigate. Typed characters come as text events instead, and any other key
// is dropped.
std::optional<KeyCode> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    default:
        return std::nullopt;
    }
}

void SwitchTextInput(bool wanted) {
    // Called at every poll, so it acts only when the state has to change.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

/// Breaks the text at spaces into lines of at most `columns` characters where it can.
std::string WrapToLines(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineStart = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        // Past the first word, the text so far always ends in the space that followed the last
        // word, and a line break takes its place. With 10 columns, "one two three" has 8
        // characters when "three" comes; 8 + 5 is not below 10, so that space becomes the break
        // and the next line starts at 8. A word longer than a line stays whole.
        if (at > 0 && wrapped.size() - lineStart + end - at >= columns) {
            wrapped.back() = '\n';
            lineStart = wrapped.size();
        }
        wrapped.append(text.substr(at, end - at));
        if (end < text.size()) {
            wrapped += ' ';
        }
        at = end + 1;
    }
    return wrapped;
}

// Undoes colours multiplied by their alpha, in place: 64 at alpha 128 becomes 64 * 255 / 128 =
// 127. Pixels with zero alpha are skipped, which avoids a division by zero. No channel may exceed
// its alpha, or the result would not fit in a byte.
void Unpremultiply(std::span<uint8_t> pixels) {
    for (size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (size_t i = pixel; i < pixel + 3 && pixels[pixel + 3] != 0; ++i) {
            pixels[i] = static_cast<uint8_t>(pixels[i] * 255 / pixels[pixel + 3]);
        }
    }
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Clears what an earlier `Video` may have set, such as the override below. All these hints
    // come before the video system starts, as SDL picks its driver then.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // At default priority, a driver named in the environment wins over this list, while the
        // offscreen override above beats the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_DEFAULT);
    }
    // With SDL's handlers on, SIGINT and SIGTERM arrive as a quit event and raise
    // `closeRequested`. Offscreen, they keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise each touch would come twice, once as a finger and once as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With a game pad plugged in, a wait for events would wake every millisecond. Once a frame is enough to end a
    // rumble.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    // SDL counts the starts of a subsystem, so this ends it only when no other `Video` still holds
    // it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are built in the order of their declaration and destroyed in reverse: the context
// goes before its window, and the window before the video system. The tracker starts from the size
// that the window really got, which may differ from the one asked for.
Window::Window(const Options& options)
    : video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      tracker({UnitSize(window.get()), options.placement && options.placement->maximised}) {
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    // The loop keeps the screen's rate by itself, and a swap that waited too would only delay the input.
    SDL_GL_SetSwapInterval(0);
}

Vec2 Window::Size() const {
    return DrawableSize(window.get());
}

void Window::SetIcon(const Picture& picture) {
    const Texture& atlas = *picture.texture;
    // The whole atlas is decoded, and the icon is then cut out of it without a copy: the surface
    // starts at the icon's first pixel and steps by the atlas's full row. In an atlas 256 wide, a
    // corner at (32, 16) starts at byte (16 * 256 + 32) * 4 = 16512, with rows 1024 bytes apart.
    const auto pixels = atlas.decoder(0);
    Unpremultiply({pixels.get(), static_cast<size_t>(atlas.width * atlas.height) * 4});
    const Vec2 corner = picture.uv.min * atlas.Size();
    const Vec2 size = picture.uv.Size() * atlas.Size();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.get() + (std::lround(corner.y) * atlas.width + std::lround(corner.x)) * 4,
        static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)), 32, atlas.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), icon);
    // The surface only borrows `pixels`, so freeing it leaves them alone; they must live until SDL
    // has taken its own copy of the icon.
    SDL_FreeSurface(icon);
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::ShowError(const std::string& title, const std::string& message, const std::string& fontFile) {
    try {
        // Its own hold on the video system, so that this works before any window exists. It is
        // released before the fallback below runs.
        const Video video(false);
        ShowErrorBox(title, message, fontFile);
        return;
    } catch (const std::exception& error) {
        EngineLog::Warning(fmt::format("the message could not be shown in a window of the game's: {}", error.what()));
    }
    // Without a font or a display of its own, the system's box, which breaks no line by itself.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapToLines(message, 64).c_str(), nullptr) != 0) {
        EngineLog::Warning(fmt::format("the message could not be shown in a window: {}", SDL_GetError()));
    }
}

std::optional<int> Window::RefreshRate() const {
    // Zeroed first, so that a failed query reads as an unknown rate, just as SDL's own zero does.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? std::optional(mode.refresh_rate) : std::nullopt;
}

void Window::BringToFront() {
    SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void Window::PollEvents(Input& input) {
    SwitchTextInput(input.wantsText);
    // Automatic updates are off, so game pads are brought up to date here, once a poll.
    SDL_JoystickUpdate();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event, input);
    }
    // Only once the queue is empty, since until then a maximisation may still follow the resize
    // that belongs to it.
    tracker.Settled();
}

void Window::WaitForEvent(double seconds) {
    // Rounded up, since a wake a little early would find the timer not yet due and sleep once more for nothing.
    constexpr double longest = 24 * 60 * 60;
    // Past a day it waits without a limit, which keeps huge or infinite times out of the
    // conversion to `int`. Below that, 0.0161 seconds become 17 milliseconds. The null event
    // leaves whatever arrives in the queue for `PollEvents`.
    if (seconds > longest) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    }
}

void Window::Wake() {
    // `Handle` ignores this type, so the event does nothing but end the sleep.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        closeRequested.Raise();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Post(PointerEvent{event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                                    MouseToScreen(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        input.Post(PointerEvent{PointerPhase::Move, MouseToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        input.Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, input);
        break;
    case SDL_KEYDOWN:
        // There is no check for repeats, so a held key is posted again and again, as deleting or
        // moving through text needs.
        if (const auto key = KeyOf(event.key.keysym.sym)) {
            input.Post(*key);
        }
        break;
    case SDL_TEXTINPUT:
        input.Post(std::string(event.text.text));
        break;
    default:
        break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focusChanged.Raise(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Minimising leaves the tracker alone, so a window minimised while maximised is still
        // remembered as maximised.
        if (kind != SDL_WINDOWEVENT_MINIMIZED) {
            kind == SDL_WINDOWEVENT_MAXIMIZED ? tracker.Maximised() : tracker.Restored();
        }
        minimisedChanged.Raise(kind == SDL_WINDOWEVENT_MINIMIZED);
        damaged.Raise();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // In window units, like the size that the window is opened with, not in pixels. The flags
        // are those at the time of handling, which may not tell of a maximisation yet.
        tracker.Resized(UnitSize(window.get()),
                        (SDL_GetWindowFlags(window.get()) &
                         (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0);
        damaged.Raise();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        damaged.Raise();
        break;
    default:
        break;
    }
}

void Window::HandleFinger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports its fingers too, but already moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // Any event of an unknown finger makes it new, so a motion that comes first is posted as a
    // press.
    const bool isNew = !pointerIdByFinger.contains(finger.fingerId);
    if (isNew) {
        // Numbers start again at 0 only when no finger is down. With fingers 0 and 1 down, if 0
        // lifts, the next one gets 2, so no number is reused while another finger rests on the
        // screen.
        lastPointerId = pointerIdByFinger.empty() ? 0 : lastPointerId + 1;
        pointerIdByFinger[finger.fingerId] = lastPointerId;
    }
    PointerEvent pointer = {isNew ? PointerPhase::Down : PointerPhase::Move, ToScreen(finger.x, finger.y),
                            pointerIdByFinger[finger.fingerId]};
    if (event.type == SDL_FINGERUP) {
        pointer.phase = PointerPhase::Up;
        // The number was copied into `pointer` above, so the entry can go before the event is
        // posted.
        pointerIdByFinger.erase(finger.fingerId);
    }
    input.Post(pointer);
}

Vec2 Window::ToScreen(float x, float y) const {
    // SDL counts y downwards, the game upwards. On a drawable of 1000 by 800 whose viewport starts
    // at (100, 0), the fractions (0.25, 0.25) give (250, 600) and then (150, 600). Points left of
    // or below the viewport come out negative.
    return Vec2{x, 1 - y} * DrawableSize(window.get()) - Viewport().min;
}

// Mouse positions are in window units, so they are made fractions of the window first. On a window
// 400 units and 800 pixels wide, x = 100 becomes 0.25 and then pixel 200, before the viewport's
// offset.
Vec2 Window::MouseToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return ToScreen(static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(y) / static_cast<float>(height));
}

}  // namespace PL
