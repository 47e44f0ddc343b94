/*
 * Counts down to an end time on a label, and builds on that a button which rests until a stored
 * end. UpdateView starts the count, Step rewrites the text and schedules itself again a second
 * later, and the finish event makes a shown button redraw itself as ready. The button keeps its
 * end in the preference store and in a cached copy, so Show can pick up the count after Hide or a
 * restart.
 */
#include "ui/controls/cooldown.h"

#include <utility>

#include "base/time_zone.h"
#include "core/time/time_source.h"
#include "engine/scene/scene.h"
#include "engine/services/preference_store.h"
#include "engine/services/strings.h"

namespace PL {

UICountdownDateTimeText::UICountdownDateTimeText(Node& parent, const Label::Props& props, const ITimeSource& timeSource)
    : UIView(parent), cooldownText(Add<Label>(props)), timeSource(timeSource) {}

TimeSpan UICountdownDateTimeText::LeftTime() const {
    return endTime - timeSource.Now();
}

void UICountdownDateTimeText::StartCountdown(DateTime end) {
    endTime = end;
    UpdateView();
}

void UICountdownDateTimeText::Stop() {
    // Clearing the end also keeps a later UpdateView from starting the old count again.
    endTime = {};
    nextStep.Disconnect();
}

void UICountdownDateTimeText::UpdateView() {
    if (IsCooldown() && IsEnabled()) {
        // Drops a step that is still waiting, so a restart doesn't leave two chains ticking.
        nextStep.Disconnect();
        onCooldownStarted.Raise();
        Step();
    }
}

void UICountdownDateTimeText::Step() {
    if (!IsCooldown()) {
        onCooldownFinished.Raise();
        // This does nothing unless a finish listener has set a later end, in which case counting
        // goes on.
        UpdateView();
        return;
    }
    // The time left comes from the clock at each step, so late ticks don't add up. With 90 s left
    // the default format gives 01:30.
    const std::string left = LeftTime().Format(formatting);
    cooldownText.SetText(localizationKey.empty() ? left : GetScene().strings.Format(localizationKey, left));
    nextStep = scheduler.After(1, [this] { Step(); });
}

UICooldownableButton::UICooldownableButton(Node& parent, const Props& props, std::string identifier,
                                           const ITimeSource& timeSource, PreferenceStore& store, const TimeZone& zone)
    : Button(parent, props),
      contentToHide{&content},
      countdownDateTimeText(face.Add<UICountdownDateTimeText>(
          Label::Props{.at = {-0.9f * label.fontSize, 0}, .pivot = {0, 0.5f}, .fontSize = label.fontSize}, timeSource)),
      cooldownStarted(countdownDateTimeText.onCooldownStarted),
      cooldownFinished(countdownDateTimeText.onCooldownFinished),
      identifier(std::move(identifier)),
      readyColor(props.color),
      timeSource(timeSource),
      store(store),
      zone(zone) {
    countdownDateTimeText.cooldownText.look = OutlinedLook(PresetOf(ButtonColor::Grey).textOutline);
    countdownDateTimeText.Add<Image>(
        {.image = "ui/icon_clock", .at = {-1.65f * label.fontSize, 0}, .size = Vec2(1.2f * label.fontSize)});
    countdownDateTimeText.Hide();
}

DateTime UICooldownableButton::StoredTime() const {
    // The default DateTime doubles as "not read yet", so without a usable stored end each call
    // looks in the store again.
    if (storedTime == DateTime()) {
        storedTime = zone.Unpack(store.FindNumber<int64_t>(identifier).value_or(0)).value_or(DateTime());
    }
    return storedTime;
}

bool UICooldownableButton::IsCooldown() const {
    return StoredTime() >= timeSource.Now();
}

void UICooldownableButton::SetCooldownTime(float seconds) {
    // ResetCooldown passes 0, which stores the present moment as the end; UpdateView compares with
    // >, so the button is ready at once.
    SetStoredTime(timeSource.Now().AddSeconds(seconds));
    UpdateView();
}

void UICooldownableButton::Show() {
    UpdateView();
    redrawOnFinish = cooldownFinished.Connect([this] { UpdateView(); });
}

void UICooldownableButton::Hide() {
    redrawOnFinish.Disconnect();
    countdownDateTimeText.Stop();
    countdownDateTimeText.Hide();
}

void UICooldownableButton::SetStoredTime(DateTime value) {
    storedTime = value;
    store.SetString(identifier, std::to_string(zone.Pack(value)));
}

void UICooldownableButton::UpdateView() {
    // At the very instant of the end the countdown is over, and nothing would come to lift the cooling look.
    const bool cooling = StoredTime() > timeSource.Now();
    for (Node* part : contentToHide) {
        part->SetActive(!cooling);
    }
    SetColor(cooling ? ButtonColor::Grey : readyColor);
    if (cooling) {
        // Show has to come first, since StartCountdown starts no count while the countdown view is
        // not enabled.
        countdownDateTimeText.Show();
        countdownDateTimeText.StartCountdown(StoredTime());
    } else {
        countdownDateTimeText.Hide();
        countdownDateTimeText.Stop();
    }
}

}  // namespace PL
