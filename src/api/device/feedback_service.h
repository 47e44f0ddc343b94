#pragma once

namespace PL {

enum class FeedbackType { LightImpact, ColumnComplete, Selection, SoftImpact };

struct HapticData;

/// Haptic feedback by kind, behind the player's switch.
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// False on a tablet, where the switch can't be turned on.
    virtual bool Allowed() const = 0;

    virtual void Vibrate() = 0;
    virtual void CustomVibrate(FeedbackType feedbackType) = 0;
    virtual void CustomVibrate(const HapticData& hapticData) = 0;
    virtual void LogDeviceInfo() = 0;

    /// Seconds of real time after a vibration in which further requests are dropped.
    float vibrationInterval = 0.17f;
    FeedbackType defaultFeedback = FeedbackType::LightImpact;
};

}  // namespace PL
