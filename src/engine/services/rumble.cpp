/*
 * Looks for joysticks through SDL the first time `IsAvailable` or `Pulse` needs them, and keeps
 * those that can rumble open; one plugged in later is not picked up.
 */
#include "engine/services/rumble.h"

#include <vector>

#include <SDL.h>

#include "base/math.h"

namespace PL {

struct Rumble::Motors {
    using Joystick = std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)>;

    explicit Motors(RumblePads pads) : isStarted(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        for (int index = 0; isStarted && index < SDL_NumJoysticks(); ++index) {
            if (pads == RumblePads::Virtual && !SDL_JoystickIsVirtual(index)) {
                continue;
            }
            Joystick joystick(SDL_JoystickOpen(index), SDL_JoystickClose);
            if (joystick && SDL_JoystickHasRumble(joystick.get())) {
                joysticks.push_back(std::move(joystick));
            }
        }
    }

    // The joysticks are closed in the body, as members go only after it, when SDL's joystick part
    // would already be shut down. SDL counts starts, so a failed one must not be paired with a
    // quit.
    ~Motors() {
        joysticks.clear();
        if (isStarted) {
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        }
    }

    bool isStarted;
    std::vector<Joystick> joysticks;
};

Rumble::Rumble(RumblePads pads) : pads(pads) {}

Rumble::~Rumble() = default;

bool Rumble::IsAvailable() {
    if (pads != RumblePads::None && !motors) {
        motors = std::make_unique<Motors>(pads);
    }
    return motors && !motors->joysticks.empty();
}

void Rumble::Pulse(float strength, float seconds) {
    if (!IsAvailable()) {
        return;
    }
    // Half strength gives 32767 for the high-frequency motor and 16383 for the low one; 2.5
    // seconds are cut to 1000 ms.
    const auto level = static_cast<Uint16>(Clamp01(strength) * UINT16_MAX);
    for (const auto& joystick : motors->joysticks) {
        SDL_JoystickRumble(joystick.get(), level / 2, level, RoundToInt(Clamp01(seconds) * 1000));
    }
}

}  // namespace PL
