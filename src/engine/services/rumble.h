#pragma once

#include <memory>

namespace PL {

/// Which game controllers may rumble. `Virtual` takes only those that a program plugged in itself, so that a test
/// never finds the machine's own.
enum class RumblePads { None, All, Virtual };

/// The motors of the game controllers that are plugged in. They are looked for only when first needed.
class Rumble {
public:
    explicit Rumble(RumblePads pads);
    ~Rumble();

    bool IsAvailable();
    /// `strength` is from 0 to 1. It replaces the pulse before it.
    void Pulse(float strength, float seconds);

private:
    struct Motors;

    RumblePads pads;
    std::unique_ptr<Motors> motors;
};

}  // namespace PL
