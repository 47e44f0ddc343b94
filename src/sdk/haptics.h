#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "base/scope.h"

namespace PL {

class Journal;
class Rumble;

enum class HapticPreset { Selection, LightImpact, SoftImpact, MediumImpact, Success };

/// One buzz of a pattern: its start and length in seconds, and its strength from 0 to 1.
struct HapticPulse {
    void MapJson(JsonFields& f) {
        f("at", at);
        f("length", length);
        f("strength", strength);
    }

    float at = 0;
    float length = 0;
    float strength = 0;
};

struct HapticClip {
    void MapJson(JsonFields& f) {
        f("name", name);
        f("pulses", pulses);
    }

    std::string name;
    std::vector<HapticPulse> pulses;
};

struct HapticCapabilities {
    bool meetsAdvancedRequirements = false;
    bool isVersionSupported = true;
    bool hasAmplitudeControl = false;
    bool hasAmplitudeModulation = false;
    bool hasFrequencyControl = false;
    bool hasFrequencyModulation = false;
    bool hasEmphasis = false;
    bool canEmulateEmphasis = false;
};

/// Plays patterns of vibration, one at a time, unless it is switched off.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void SetEnabled(bool enabled) = 0;
    /// True when clips can be played; presets always can.
    virtual bool Initialize() = 0;
    virtual void PlayClip(const HapticClip& clip) = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual HapticCapabilities Capabilities() = 0;
};

/// Notes each pattern in the journal, under "haptics", and plays it on a game controller if there is one.
class LocalHaptics final : public IHaptics {
public:
    LocalHaptics(Scheduler& scheduler, Journal& journal, Rumble& rumble)
        : journal(journal), rumble(rumble), playing(scheduler) {}

    void SetEnabled(bool enabled) override;
    bool Initialize() override { return true; }
    void PlayClip(const HapticClip& clip) override;
    void PlayPreset(HapticPreset preset) override;
    HapticCapabilities Capabilities() override;

private:
    void Play(const char* kind, const HapticClip& pattern);

    Journal& journal;
    Rumble& rumble;
    bool isEnabled = true;
    Scope playing;
};

}  // namespace PL
