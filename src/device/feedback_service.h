#pragma once

#include <vector>

#include "api/device/feedback_service.h"
#include "sdk/haptics.h"

namespace PL {

struct Device;
class IPrefsPersistence;

/// Which form of a haptic record is played where the device can do both.
enum class HapticType { Preset, HapticClip };

struct HapticData {
    void MapJson(JsonFields& f);

    FeedbackType feedbackType = FeedbackType::LightImpact;
    HapticClip hapticClip;
    HapticPreset preset = HapticPreset::LightImpact;
    HapticType priority = HapticType::Preset;
};

/// The settings member "haptics": how each kind of feedback feels.
struct HapticsLibrary {
    void MapJson(JsonFields& f) { f("hapticDatas", hapticDatas); }

    /// Null for a kind without a record.
    const HapticData* TryGetClip(FeedbackType feedback) const;

    std::vector<HapticData> hapticDatas;
};

/// Plays the library's records, no more often than the interval allows. Haptics are off until the player wants them.
class FeedbackService final : public IFeedbackService {
public:
    FeedbackService(const Scheduler& scheduler, IHaptics& haptics, HapticsLibrary library,
                    IPrefsPersistence& persistence, const Device& device);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool enabled) override;
    bool Allowed() const override { return allowed; }

    void Vibrate() override;
    void CustomVibrate(FeedbackType feedbackType) override;
    void CustomVibrate(const HapticData& hapticData) override;
    void LogDeviceInfo() override;

private:
    const Scheduler& scheduler;
    IHaptics& haptics;
    HapticsLibrary library;
    IPrefsPersistence& persistence;
    bool allowed;
    bool isEnabled;
    double lastVibrationTime = 0;
};

}  // namespace PL
