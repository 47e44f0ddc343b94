/*
 * Gives the measures their clocks, a signal for shown frames and a way to feed mouse input through
 * SDL's own queue. Frames are noticed by wrapping the swap call, so the game needs no hook for it.
 */
#include "probes.h"

#include <chrono>
#include <ctime>
#include <thread>

#include <SDL.h>

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker chooses these names.
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

// Raised after the real swap, so a listener that reads the clock counts the swap in.
extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    PL::FrameShown().Raise();
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace PL {

using Seconds = std::chrono::duration<double>;

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A time already past gives a negative duration, and the sleep returns at once.
void SleepUntil(double time) {
    std::this_thread::sleep_for(Seconds(time - Now()));
}

Event<>& FrameShown() {
    static Event<> event;
    return event;
}

void DiscardEvents() {
    // Pumping first brings waiting system events into the queue, where the flush can reach them.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void PushMouseButton(Vec2 point, bool down) {
    SDL_Event event = {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                  .button = SDL_BUTTON_LEFT,
                                  .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                  .x = RoundToInt(point.x),
                                  .y = RoundToInt(point.y)}};
    SDL_PushEvent(&event);
}

}  // namespace PL
