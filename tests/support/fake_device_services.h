#pragma once

#include <string>
#include <utility>
#include <vector>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "base/enum.h"
#include "core/performance/on_demand_rendering.h"
#include "ui/view_kit.h"

namespace PL {

/// Notes the name of each effect that would have been heard.
class FakeSound final : public ISoundService {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    void Play(Sound sound, bool /*allowUnison*/) override { Note(EnumName(sound)); }
    void PlayItemDown(int index) override { Note("ItemMoveDown" + std::to_string(index)); }
    void PlayItemFreeze() override { Note("ItemFreeze"); }
    void PlayBushAccent() override { Note("BushAccent"); }
    void PlayBackground(const AudioClip& /*audioClip*/) override {}
    void StopPlaying(Sound sound) override { Note("Stop" + std::string(EnumName(sound))); }

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(played, {}); }

private:
    void Note(std::string name) {
        if (enabled) {
            played.push_back(std::move(name));
        }
    }

    std::vector<std::string> played;
    bool enabled = true;
};

/// Notes the name of each haptic that would have been felt.
class FakeFeedback final : public IFeedbackService {
public:
    bool IsEnabled() const override { return enabled && allowed; }
    void SetIsEnabled(bool value) override { enabled = value; }
    bool Allowed() const override { return allowed; }
    void Vibrate() override { CustomVibrate(defaultFeedback); }
    void CustomVibrate(FeedbackType type) override { Note(EnumName(type)); }
    void CustomVibrate(const HapticData& /*hapticData*/) override { Note("Custom"); }
    void LogDeviceInfo() override {}

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(played, {}); }

    bool allowed = true;

private:
    void Note(std::string name) {
        if (IsEnabled()) {
            played.push_back(std::move(name));
        }
    }

    std::vector<std::string> played;
    bool enabled = true;
};

/// Counts the animations that have started and not stopped, also below zero.
class FakeRendering final : public IOnDemandRendering {
public:
    void StartAnimation() override { ++running; }
    void StopAnimation() override { --running; }
    void Reset() override { running = 0; }

    int running = 0;
};

/// The three fakes that views play through, handed to an installer as its `ViewKit`.
struct FakeViews {
    FakeSound sound;
    FakeFeedback feedback;
    FakeRendering rendering;
    const ViewKit kit{sound, feedback, rendering};
};

}  // namespace PL
