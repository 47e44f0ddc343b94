/*
 * Queues input and hands it out once a frame: BeginFrame takes messages from the front and Deliver
 * updates the polled state before raising the event, so handlers already see the new position and
 * presses.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace PL {

// The held presses stay until their Cancel is delivered. A second call before then drops the first
// call's Cancels and posts them again, so none is doubled.
void Input::CancelPointers() {
    std::erase_if(queue, [](const Message& message) { return std::holds_alternative<PointerEvent>(message); });
    for (const PointerEvent& press : held) {
        Post(PointerEvent{PointerPhase::Cancel, press.position, press.id});
    }
}

void Input::BeginFrame() {
    presses.clear();
    // The count taken here keeps messages that handlers post for the next frame. A waiting press
    // also holds back all behind it: of Down, Up, Down for one id, the last Down waits.
    quietFrames = queue.empty() ? std::min(quietFrames + 1, 2) : 0;
    // A handler may post, cancel or throw, so each message leaves the queue before it is delivered.
    for (size_t left = queue.size(); left > 0 && !queue.empty() && !MustWait(queue.front()); --left) {
        const Message message = std::move(queue.front());
        queue.erase(queue.begin());
        std::visit([this](const auto& content) { Deliver(content); }, message);
    }
}

bool Input::IsPointerDown() const {
    return std::ranges::find(held, 0, &PointerEvent::id) != held.end();
}

const PointerEvent* Input::PrimaryPress() const {
    const auto press = std::ranges::find(presses, 0, &PointerEvent::id);
    return press == presses.end() ? nullptr : &*press;
}

bool Input::MustWait(const Message& message) const {
    const auto* event = std::get_if<PointerEvent>(&message);
    return event != nullptr && event->phase == PointerPhase::Down &&
           std::ranges::find(presses, event->id, &PointerEvent::id) != presses.end();
}

void Input::Deliver(const PointerEvent& event) {
    if (event.id == 0) {
        position = event.position;
    }
    // A Down also drops an older press of its id, so held has one entry per id.
    if (event.phase != PointerPhase::Move) {
        std::erase_if(held, [&](const PointerEvent& press) { return press.id == event.id; });
    }
    if (event.phase == PointerPhase::Down) {
        held.push_back(event);
        presses.push_back(event);
    }
    pointerChanged.Raise(event);
}

}  // namespace PL
