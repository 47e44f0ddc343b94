/*
 * Raises an internal event in each scheduler frame that passes the frame's delta to the registered
 * updatables, and reports the soonest time at which one is due. Pause and focus signals meet in
 * one flag: a pause sets it, and the next gain of focus clears it and is announced.
 */
#include "core/time/pause_checker.h"

#include <algorithm>
#include <utility>

#include "core/time/time_source.h"

namespace PL {

PauseChecker::PauseChecker(Scheduler& scheduler, const ITimeSource& timeSource, const Event<bool>& pauseChanged,
                           const Event<bool>& focusChanged)
    : timeSource(timeSource), scope(scheduler) {
    scope.Keep(scheduler.EveryFrame([this] { pass.Raise(scope.scheduler.DeltaTime()); },
                                    [this] {
                                        // Stays at never with nothing registered; updatables due
                                        // in 5 and 0.5 seconds give 0.5.
                                        double soonest = Scheduler::never;
                                        for (const Registration& entry : registrations) {
                                            soonest = std::min(soonest, entry.updatable->SecondsUntilDue());
                                        }
                                        return soonest;
                                    }));
    scope.Listen(pauseChanged, [this](bool paused) { OnPauseChanged(paused); });
    scope.Listen(focusChanged, [this](bool focused) { OnFocusChanged(focused); });
}

void PauseChecker::RegisterUpdatable(IUpdatable& updatable) {
    const auto isSame = [&](const Registration& entry) { return entry.updatable == &updatable; };
    // A repeated registration is ignored, as it would update the service twice a frame.
    if (std::none_of(registrations.begin(), registrations.end(), isSame)) {
        registrations.push_back({&updatable, pass.Connect([&updatable](float delta) { updatable.Update(delta); })});
    }
}

void PauseChecker::UnregisterUpdatable(IUpdatable& updatable) {
    // The connection is stored beside the pointer, so both go together.
    std::erase_if(registrations, [&](const Registration& entry) { return entry.updatable == &updatable; });
}

void PauseChecker::OnPauseChanged(bool paused) {
    if (paused) {
        // Set before the event, so that listeners can already read PauseTime().
        pauseTime = timeSource.Now();
        wasPaused = true;
        pause.Raise();
    }
}

void PauseChecker::OnFocusChanged(bool focused) {
    // The order matters: a loss of focus stops at the first test and leaves the flag set for the
    // return.
    if (focused && std::exchange(wasPaused, false)) {
        focus.Raise();
    }
}

}  // namespace PL
