#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/canvas/button.h"
#include "ui/view.h"

namespace PL {

class ITimeSource;
class PreferenceStore;
class TimeZone;

/// Counts down to an end time once a second. It counts only while it is enabled, and must be started again afterwards.
class UICountdownDateTimeText : public UIView {
public:
    UICountdownDateTimeText(Node& parent, const Label::Props& props, const ITimeSource& timeSource);

    TimeSpan LeftTime() const;
    bool IsCooldown() const { return LeftTime() > TimeSpan(); }

    /// An end that has passed changes no text and raises nothing.
    void StartCountdown(DateTime end);
    /// Leaves the last text on screen.
    void Stop();

    /// A pattern of `TimeSpan::Format`.
    std::string formatting = "mm\\:ss";
    /// If there is one, its text takes the time as `{0}`.
    std::string localizationKey;
    Label& cooldownText;
    Event<> onCooldownStarted;
    Event<> onCooldownFinished;

protected:
    void OnDisable() override { nextStep.Disconnect(); }
    virtual void UpdateView();

private:
    void Step();

    const ITimeSource& timeSource;
    DateTime endTime;
    Connection nextStep;
};

/// A button that rests for a while after it has paid out, and shows the time left in place of its content. The end
/// is stored, so a restart of the game doesn't cut the rest short.
class UICooldownableButton : public Button {
public:
    /// `identifier` is the key that the end is stored under.
    UICooldownableButton(Node& parent, const Props& props, std::string identifier, const ITimeSource& timeSource,
                         PreferenceStore& store, const TimeZone& zone);

    DateTime StoredTime() const;
    /// Still true at the very instant of the end.
    bool IsCooldown() const;
    void SetCooldownTime(float seconds);
    void ResetCooldown() { SetCooldownTime(0); }

    /// For the screen to call once it is active, and as it hides.
    void Show();
    void Hide();

    /// At first the button's own icons and text.
    std::vector<Node*> contentToHide;
    UICountdownDateTimeText& countdownDateTimeText;
    const Event<>& cooldownStarted;
    const Event<>& cooldownFinished;

protected:
    void SetStoredTime(DateTime value);
    virtual void UpdateView();

private:
    const std::string identifier;
    const ButtonColor readyColor;
    const ITimeSource& timeSource;
    PreferenceStore& store;
    const TimeZone& zone;
    mutable DateTime storedTime;
    Connection redrawOnFinish;
};

}  // namespace PL
