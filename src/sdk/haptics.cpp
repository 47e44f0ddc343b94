/*
 * Turns clips and presets into timed pulses on the rumble motor. Both end in Play, which journals
 * the pattern, cancels what is left of the previous one and schedules the new pulses.
 */
#include "sdk/haptics.h"

#include "engine/services/rumble.h"
#include "sdk/journal.h"

namespace PL {
namespace {

std::vector<HapticPulse> PulsesOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        return {{0, 0.03f, 0.25f}};
    case HapticPreset::LightImpact:
        return {{0, 0.04f, 0.4f}};
    case HapticPreset::SoftImpact:
        return {{0, 0.14f, 0.3f}};
    case HapticPreset::MediumImpact:
        return {{0, 0.08f, 0.65f}};
    case HapticPreset::Success:
        // The first pulse ends at 0.04 s and the second starts at 0.1 s, which leaves a gap of
        // 0.06 s between them.
        return {{0, 0.04f, 0.35f}, {0.1f, 0.1f, 0.8f}};
    }
    return {};
}

}  // namespace

void LocalHaptics::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Cancels the pulses still waiting, whether haptics go on or off.
    playing.EndAll();
}

void LocalHaptics::PlayClip(const HapticClip& clip) {
    Play("clip", clip);
}

void LocalHaptics::PlayPreset(HapticPreset preset) {
    Play("preset", {EnumName(preset), PulsesOf(preset)});
}

HapticCapabilities LocalHaptics::Capabilities() {
    const bool hasMotor = rumble.IsAvailable();
    return {.meetsAdvancedRequirements = hasMotor, .hasAmplitudeControl = hasMotor, .hasAmplitudeModulation = hasMotor};
}

void LocalHaptics::Play(const char* kind, const HapticClip& pattern) {
    if (!isEnabled) {
        return;
    }
    journal.Write("haptics", kind, {{"pattern", pattern.name}});
    playing.EndAll();
    for (const HapticPulse& pulse : pattern.pulses) {
        // Pulse takes the strength before the length, the reverse of their order in HapticPulse.
        playing.After(pulse.at, [this, pulse] { rumble.Pulse(pulse.strength, pulse.length); }, Clock::Unscaled);
    }
}

}  // namespace PL
