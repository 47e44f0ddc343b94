#pragma once

#include "base/event.h"
#include "base/math.h"

// What can be seen of the game, and done to it, from the system's side.
namespace PL {

/// Seconds on the monotonic clock, which all processes share.
double Now();
/// Of all threads.
double ProcessorSeconds();
void SleepUntil(double time);

/// Raised when a frame has gone to the window.
Event<>& FrameShown();

/// Drops what the window system has sent so far, such as the pointer entering the new window.
void DiscardEvents();

/// Queues the mouse button's event as the window system would, from any thread. The point is from the top left.
void PushMouseButton(Vec2 point, bool down);

}  // namespace PL
