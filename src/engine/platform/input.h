#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/event.h"
#include "base/math.h"

namespace PL {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    /// Pixels from the bottom left of the screen.
    Vec2 position{0};
    /// 0 is the mouse or the first finger down.
    int id = 0;
};

/// Turns of the mouse wheel, positive to the right and away from the player.
struct WheelEvent {
    Vec2 turns{0};
};

enum class KeyCode { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

/// Pointers and keys. The window, the driver and tests all post here; what they post is delivered
/// at the start of the next frame, and can be polled during it.
class Input {
public:
    /// A string is typed text, in UTF-8.
    using Message = std::variant<PointerEvent, WheelEvent, KeyCode, std::string>;

    void Post(Message message) { queue.push_back(std::move(message)); }
    /// Ends every press without a click, as when the window loses the focus.
    void CancelPointers();
    /// Delivers what was posted. A pointer's second press waits for the next frame, so that code
    /// that polls misses no tap.
    void BeginFrame();

    /// Where the primary pointer is, or last was.
    Vec2 PointerPosition() const { return position; }
    bool IsPointerDown() const;
    /// The presses that began in this frame, of any pointer.
    std::span<const PointerEvent> Presses() const { return presses; }
    /// The primary pointer's press, if it began in this frame.
    const PointerEvent* PrimaryPress() const;
    /// Whether anything was delivered in this frame or the one before.
    bool WasJustUsed() const { return quietFrames < 2; }

    Event<const PointerEvent&> pointerChanged;
    Event<Vec2> wheelTurned;
    Event<KeyCode> keyPressed;
    Event<const std::string&> textEntered;

    /// Set while a text field has the focus; brings up the on-screen keyboard where there is one.
    bool wantsText = false;

private:
    bool MustWait(const Message& message) const;
    void Deliver(const PointerEvent& event);
    void Deliver(const WheelEvent& event) { wheelTurned.Raise(event.turns); }
    void Deliver(KeyCode key) { keyPressed.Raise(key); }
    void Deliver(const std::string& text) { textEntered.Raise(text); }

    std::vector<Message> queue;
    std::vector<PointerEvent> presses;
    std::vector<PointerEvent> held;
    Vec2 position{0};
    int quietFrames = 2;
};

}  // namespace PL
