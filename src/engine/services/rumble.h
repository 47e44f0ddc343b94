#pragma once

#include <memory>

namespace PL {

/// The motors of the game controllers that are plugged in. They are looked for only when first needed.
class Rumble {
public:
    explicit Rumble(bool useDevice);
    ~Rumble();

    bool IsAvailable();
    /// `strength` is from 0 to 1. It replaces the pulse before it.
    void Pulse(float strength, float seconds);

private:
    struct Motors;

    bool useDevice;
    std::unique_ptr<Motors> motors;
};

}  // namespace PL
