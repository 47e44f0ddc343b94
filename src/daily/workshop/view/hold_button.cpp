/*
 * Turns a held press into a draining fill that listeners follow, with sparks, sound and vibration
 * along the way. The pointer events only switch the pressed state and the effects, while the frame
 * update does the draining and raises the event. In frames without a press, the same update counts
 * the time until the finger hint comes back.
 */
#include "daily/workshop/view/hold_button.h"

#include <algorithm>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "daily/game/view/daily_hints.h"
#include "engine/canvas/button.h"
#include "engine/effects/particle_system.h"

namespace PL {
namespace {

ParticleSystem::Props Sparks() {
    return {.images = {"ui/sparkle"},
            .loop = true,
            .duration = 1,
            .rate = 18,
            .area = {420, 60},
            .direction = 90,
            .spread = 120,
            .lifetime = {0.4f, 0.8f},
            .speed = {140, 320},
            .gravity = 400,
            .size = {22, 44},
            .spin = {-180, 180},
            .color = Theme::gold,
            .sizeOverLife = {{0, 1}, {1, 0}},
            .additive = true};
}

}  // namespace

UIHoldButton::UIHoldButton(Node& parent, const Props& place, const HoldButtonSettings& settings,
                           IFeedbackService& feedback, ISoundService& sound)
    : UIView(parent, place),
      settings(settings),
      feedback(feedback),
      sound(sound),
      button(Add<Button>({.name = "workshop.hold",
                          .size = {620, 170},
                          .color = ButtonColor::Orange,
                          .icon = "workshop/wrench",
                          .text = Localize("workshop.hold")})),
      progressIndicator(
          Add<Image>({.image = "workshop/hold_track", .at = {0, -130}}).Add<Image>({.image = "workshop/hold_fill"})),
      particles(button.Add<ParticleSystem>(Sparks())),
      fingerHint(Add<UIAnimatedFingerHint>(Widget::Props{.at = {300, -60}})) {
    // Wider rather than with a smaller text, and the finger beyond the text's end, where it hides none of it.
    constexpr float widest = 900;
    constexpr float fingerGap = 40;
    // Never narrower than its first 620: a text that needs 700 makes it 700, and one that needs
    // 1000 stops at 900.
    button.size.x = std::clamp(button.WidthForText(), button.size.x, widest);
    button.Arrange();
    // Half the label's width from its centre. A label at 0 that is 600 wide ends at 300, which
    // moves the finger from 300 to 340.
    const float textEnd = button.label.At().x + button.label.Layout().size.x / 2;
    fingerHint.SetAt({std::max(fingerHint.At().x, textEnd + fingerGap), fingerHint.At().y});
    Listen(button.pointerDown, [this] { OnPointerDown(); });
    Listen(button.pointerUp, [this] { OnPointerUp(); });
}

void UIHoldButton::Show() {
    UIView::Show();
    progressIndicator.fillAmount = 1;
    fingerHint.ActivateHint(true);
}

void UIHoldButton::Hide() {
    UIView::Hide();
    progressIndicator.fillAmount = 0;
    fingerHint.ActivateHint(false);
}

void UIHoldButton::OnUpdate() {
    const float frameTime = scheduler.DeltaTime();
    if (!isPressed) {
        // The time is added only while the finger is hidden, because the second half of the
        // condition is not run otherwise.
        if (!fingerHint.IsActive() && (fingerTimer += frameTime) >= settings.fingerHintTimeInterval) {
            fingerHint.ActivateHint(true);
            fingerTimer = 0;
        }
        return;
    }
    // Scaled by the frame time, so the pace does not hang on the frame rate: a fillSpeed of 0.5
    // empties a full button in two seconds of holding.
    fillLevel = std::clamp(fillLevel - frameTime * settings.fillSpeed, 0.0f, 1.0f);
    progressIndicator.fillAmount = fillLevel;
    onButtonHold.Raise(fillLevel);
    // The last drop of the fill hides the button from inside this call.
    if (!IsEnabled()) {
        return;
    }
    // A hold buzzes at its first frame and then at a steady pace, not at every frame.
    if ((hapticCountdown -= frameTime) <= 0) {
        feedback.CustomVibrate(FeedbackType::SoftImpact);
        hapticCountdown = settings.intervalToCallFeedback;
    }
}

// A button that is hidden during a hold may get no pointer-up, and the looped sound would play on.
// The flag is cleared by whichever of the two comes first, so the sound is stopped once for each
// press.
void UIHoldButton::OnDisable() {
    UIView::OnDisable();
    if (std::exchange(isSounding, false)) {
        sound.StopPlaying(Sound::HoldRepairButton);
    }
}

void UIHoldButton::OnPointerDown() {
    isPressed = true;
    particles.Play();
    fingerHint.ActivateHint(false);
    sound.Play(Sound::HoldRepairButton);
    isSounding = true;
}

void UIHoldButton::OnPointerUp() {
    isPressed = false;
    particles.Stop();
    if (std::exchange(isSounding, false)) {
        sound.StopPlaying(Sound::HoldRepairButton);
    }
}

}  // namespace PL
