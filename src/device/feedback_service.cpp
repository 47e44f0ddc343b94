/*
 * Turns a kind of feedback into a library record and plays it as a clip or a preset, dropping
 * requests that follow the last one too closely. The player's switch is kept in the preferences
 * and handed to haptics; the play methods here do not consult it.
 */
#include "device/feedback_service.h"

#include <algorithm>
#include <utility>

#include "core/dev_log.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/prefs_persistence.h"
#include "core/utils/utils.h"

namespace PL {

void HapticData::MapJson(JsonFields& f) {
    f("feedbackType", feedbackType);
    f("hapticClip", hapticClip);
    f("preset", preset);
    f("priority", priority);
}

// The first match wins. The pointer leads into hapticDatas and holds only while that vector is
// unchanged.
const HapticData* HapticsLibrary::TryGetClip(FeedbackType feedback) const {
    const auto record = std::ranges::find(hapticDatas, feedback, &HapticData::feedbackType);
    return record == hapticDatas.end() ? nullptr : &*record;
}

FeedbackService::FeedbackService(const Scheduler& scheduler, IHaptics& haptics, HapticsLibrary library,
                                 IPrefsPersistence& persistence, const Device& device)
    : scheduler(scheduler),
      haptics(haptics),
      library(std::move(library)),
      persistence(persistence),
      allowed(!DeviceUtils::IsTablet(device)),
      isEnabled(persistence.LoadBool(PreferenceKeys::vibroEnabledKey, false)) {
    // SetIsEnabled acts only on a change, so the loaded value has to be handed over here.
    haptics.SetEnabled(isEnabled);
}

void FeedbackService::SetIsEnabled(bool enabled) {
    if (enabled && !allowed) {
        DevLog::Error("Haptic is not allowed!");
    } else if (std::exchange(isEnabled, enabled) != enabled) {
        // Reached only on a change, as exchange returns the old value: asking for true twice saves
        // once.
        persistence.Save(PreferenceKeys::vibroEnabledKey, enabled);
        haptics.SetEnabled(enabled);
    }
}

void FeedbackService::Vibrate() {
    CustomVibrate(defaultFeedback);
}

void FeedbackService::CustomVibrate(FeedbackType feedbackType) {
    // The default record stands in for a kind without one; with neither, nothing plays.
    for (const FeedbackType candidate : {feedbackType, defaultFeedback}) {
        if (const HapticData* record = library.TryGetClip(candidate)) {
            CustomVibrate(*record);
            return;
        }
    }
}

void FeedbackService::CustomVibrate(const HapticData& hapticData) {
    const double now = scheduler.Now(Clock::Real);
    // A dropped request leaves lastVibrationTime alone, so steady requests still get through: at
    // 0, 0.6 and 1.2 intervals, the first and third play.
    if (static_cast<float>(now - lastVibrationTime) < vibrationInterval) {
        return;
    }
    lastVibrationTime = now;
    // Initialize runs only for records that prefer the clip; if it fails, the preset plays
    // instead.
    if (hapticData.priority == HapticType::HapticClip && haptics.Initialize()) {
        haptics.PlayClip(hapticData.hapticClip);
    } else {
        haptics.PlayPreset(hapticData.preset);
    }
}

void FeedbackService::LogDeviceInfo() {
    haptics.Initialize();
    const HapticCapabilities can = haptics.Capabilities();
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    DevLog::Info(
        ".haptic support: {}, ampCtrl: {}, ampMod: {}, freqMod: {}, freqCtrl: {}, empHas: {}, empEmul: {}, "
        "osVersionSupport: {}",
        text(can.meetsAdvancedRequirements), text(can.hasAmplitudeControl), text(can.hasAmplitudeModulation),
        text(can.hasFrequencyModulation), text(can.hasFrequencyControl), text(can.hasEmphasis),
        text(can.canEmulateEmphasis), text(can.isVersionSupported));
}

}  // namespace PL
