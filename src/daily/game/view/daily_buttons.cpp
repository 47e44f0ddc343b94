/*
 * Draws the way into the daily game and the way back out of it. The enter button starts hidden,
 * and CheckActivation, run by the activator's event, shows, locks or hides it. Redraw asks the
 * daily service whether today is completed and hands the car or the nubi to PlayPicture, which
 * leads into the idle Sway. The car also brings a countdown, whose end swaps the nubi back in.
 * Running animations are kept as members so that a new one can kill the old before driving the
 * same scale or rotation. The back button leaves the daily game and shows its bubble at most once.
 */
#include "daily/game/view/daily_buttons.h"

#include "api/daily/daily_game.h"
#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "core/app_settings.h"
#include "core/persistence/preferences.h"
#include "core/time/time_source.h"
#include "daily/game/daily_companions.h"
#include "daily/game/daily_cooldown.h"
#include "daily/game/view/daily_hints.h"
#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/scene/scene.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/bubble_hint.h"
#include "ui/controls/buttons.h"
#include "ui/controls/cooldown.h"

namespace PL {
namespace {

constexpr Vec2 buttonSize{150, 144};
// The bubble's centre lies 75 + 230 + 40 = 345 units left of the button's centre, so a gap of 40
// stays between their edges whatever the two sizes are.
constexpr Vec2 hintSize{460, 150};

}  // namespace

// Members are built in their declared order, and later ones use earlier ones: the hints take the
// bubble, and the idle callback reads shownPicture and pictureTween.
UIEnterDailyGameButton::UIEnterDailyGameButton(Node& parent, const Props& place, const Services& services)
    : Widget(parent, place),
      services(services),
      buttonContainer(Add<Widget>({.size = buttonSize})),
      button(buttonContainer.Add<Button>(
          {.name = "hud.daily", .size = buttonSize, .color = ButtonColor::Blue, .onClick = [this] { OnClick(); }})),
      skeletonGraphicContainer(button.face.Add<Widget>({.size = buttonSize})),
      nubi(skeletonGraphicContainer.Add<Image>({.image = "ui/daily_nubi", .at = {0, 6}})),
      car(skeletonGraphicContainer.Add<Image>({.image = "ui/daily_car", .at = {0, 4}})),
      disabledIcon(button.face.Add<Image>({.image = "ui/icon_lock", .at = {0, 4}})),
      countdownTransform(buttonContainer.Add<Widget>({.at = {0, -70}})),
      countdownDateTimeText(
          countdownTransform.Add<Panel>({.size = {176, 62}, .style = PanelStyle::Pill, .radius = 31})
              .Add<UICountdownDateTimeText>(
                  Label::Props{.width = 160, .style = TextStyle::Light, .fontSize = 38, .wrap = false},
                  services.timeSource)),
      // Beside the button, in the row of controls: anywhere above it the board may stand.
      bubble(Add<UIBubbleHint>({.name = "daily.hint",
                                .at = {-buttonSize.x / 2 - hintSize.x / 2 - 40, 0},
                                .size = hintSize,
                                .pointsRight = true})),
      dailyButtonHints(Add<UIDailyButtonHints>(bubble, services.persistence)),
      idle(Add<UIIdleMotion>([this](bool moves) {
          // No picture is chosen until the first Redraw, and a pop-in still playing must not be
          // fought over its scale and rotation. A change skipped here isn't lost, since the pop-in
          // asks for the idle state again when it completes.
          if (shownPicture != nullptr && !pictureTween.IsPlaying()) {
              Sway(moves);
          }
      })) {
    Add<UIAnimatedFingerHint>(Widget::Props{.at = {10, 20}}, &services.hints, &services.popups);
    Listen(button.pointerDown, [this] { PlayGarageAccent(); });
    countdownTransform.SetActive(false);
    // Hidden until the first CheckActivation, which then sees the change from hidden to visible
    // and redraws.
    buttonContainer.SetActive(false);
}

void UIEnterDailyGameButton::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(services.daily.readyToPlay, [this] {
        animateShow = true;
        Redraw();
    });
    // Completion only requests the pop-in. The picture changes at the next Redraw, which uses the
    // request up.
    scope.Listen(services.daily.completed, [this] { animateShow = true; });
    scope.Listen(services.activator.onCheckButtonActivation, [this] { CheckActivation(); });
    scope.Listen(countdownDateTimeText.onCooldownFinished, [this] { OnCountdownFinished(); });
    Redraw();
}

void UIEnterDailyGameButton::Redraw() {
    if (services.daily.IsTodayCompleted()) {
        DrawCar();
    } else {
        DrawNubi();
    }
    animateShow = false;
}

void UIEnterDailyGameButton::DrawCar() {
    PlayPicture(car, nubi);
    ShowCountdown();
    // CheckActivation refreshes this flag before it calls Redraw, so a locked button gives no
    // garage hint.
    if (isButtonInteractable) {
        dailyButtonHints.ShowFirstTimeGarageHint();
    }
}

void UIEnterDailyGameButton::DrawNubi() {
    PlayPicture(nubi, car);
    countdownDateTimeText.Stop();
    countdownTransform.SetActive(false);
}

void UIEnterDailyGameButton::PlayPicture(Image& shown, Image& hidden) {
    hidden.SetActive(false);
    shown.SetActive(true);
    // Both tweens are shared by the two pictures and may have stopped halfway, so they are killed
    // before the scale and rotation are reset; otherwise they would overwrite the reset values.
    pictureTween.Kill();
    sway.Kill();
    shownPicture = &shown;
    shown.scale = Vec3(1);
    shown.rotation = Vec3(0);
    if (animateShow) {
        // It pops up with a shake of the head, and then idles.
        shown.scale = Vec3(0);
        shown.rotation = {0, 0, -14};
        // The turn takes 0.7 s and the scaling 0.5 s, so the idle sway begins after 0.7 s, once
        // neither drives the picture any more.
        pictureTween = NewSequence()
                           .Append(shown.ScaleTo(1, 0.5f).SetEase(Ease::OutBack))
                           .Join(shown.RotateTo(Vec3(0), 0.7f).SetEase(Ease::OutElastic, 1.2f, 0.25f))
                           .OnComplete([this] { Sway(idle.Moves()); });
    } else {
        Sway(idle.Moves());
    }
}

// It leans from side to side, breathing in and out at each lean, and rests upright while nobody plays.
void UIEnterDailyGameButton::Sway(bool value) {
    sway.Kill();
    // Needs a picture chosen by PlayPicture; the idle callback checks for null before it calls.
    Image& picture = *shownPicture;
    if (!value) {
        sway = NewSequence()
                   .Append(picture.RotateTo(Vec3(0), 0.4f).SetEase(Ease::InOutSine))
                   .Join(picture.ScaleTo(1, 0.4f).SetEase(Ease::InOutSine));
        return;
    }
    // Two scale loops of 0.45 s fill the 0.9 s of one turn, so the picture is back at its starting
    // scale as each lean ends. A cycle of both leans takes 1.8 s.
    const auto lean = [this, &picture](float degrees) {
        return NewSequence()
            .Append(picture.RotateTo({0, 0, degrees}, 0.9f).SetEase(Ease::InOutSine))
            .Join(picture.ScaleTo(Vec3(0.97f, 1.04f, 1), 0.45f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo));
    };
    sway = NewSequence().Append(lean(6)).Append(lean(-6)).SetLoops(endless);
}

void UIEnterDailyGameButton::ShowCountdown() {
    countdownTransform.SetActive(true);
    countdownTransform.scale = Vec3(0);
    countdownTransform.ScaleTo(1, showTimerAnimationDuration)
        .SetEase(Ease::OutElastic, timerAnimationAmplitude, timerAnimationPeriod);
    // The pattern is chosen once: a countdown that starts with hours left keeps showing hours and minutes.
    const DateTime end = services.cooldown.ReadyToPlayTime();
    // With 5 h 20 min left Hours() is 5 and the text shows hours and minutes; with 45 min left it
    // is 0 and the text shows minutes and seconds.
    countdownDateTimeText.formatting = (end - services.timeSource.Now()).Hours() > 0 ? "hh\\:mm" : "mm\\:ss";
    countdownDateTimeText.Show();
    countdownDateTimeText.StartCountdown(end);
}

void UIEnterDailyGameButton::OnCountdownFinished() {
    // The end of the countdown alone doesn't bring the nubi back: the service must agree that a
    // run can be played, or the car stays.
    if (!services.daily.IsReadyToPlay()) {
        return;
    }
    change.Kill();
    // The picture is swapped while the button is at a tenth of its size, halfway through the
    // change, so the swap itself is hardly seen.
    change = NewSequence()
                 .Append(buttonContainer.ScaleTo(0.1f, changeButtonDuration / 2).SetEase(Ease::InBack))
                 .AppendCallback([this] { DrawNubi(); })
                 .Append(buttonContainer.ScaleTo(1, changeButtonDuration / 2).SetEase(Ease::OutBack));
}

void UIEnterDailyGameButton::CheckActivation() {
    bounce.Kill();
    const bool wasActive = buttonContainer.IsActive();
    buttonContainer.SetActive(services.activator.IsDailyButtonActive());
    if (!buttonContainer.IsActive() && bubble.IsActive()) {
        // A hint of a button that has gone would point at nothing.
        bubble.HideAnimated();
    }
    isButtonInteractable = services.activator.IsInteractableButton();
    disabledIcon.SetActive(!isButtonInteractable);
    skeletonGraphicContainer.SetActive(isButtonInteractable);
    // Redraws only when the button appears. Doing so on every check would restart the picture and
    // the countdown of a button already in view.
    if (!wasActive && buttonContainer.IsActive()) {
        Redraw();
    }
    if (isButtonInteractable) {
        dailyButtonHints.ShowFirstTimeDailyHint();
        StartBounce();
    }
}

void UIEnterDailyGameButton::StartBounce() {
    if (services.preferences.IsDailyButtonAnimationPlayed()) {
        return;
    }
    // Marked before the bounce starts, so one that is cut short by a click is not played again.
    services.preferences.SetIsDailyButtonAnimationPlayed(true);
    buttonContainer.scale = Vec3(1);
    // Each loop lasts 3 / 6 = 0.5 s. Yoyo loops alternate between growing and shrinking, so an
    // even count ends at the normal scale, while an odd one would leave the button enlarged.
    bounce = buttonContainer.ScaleTo(buttonScaleFactor, bouncingDuration / static_cast<float>(bouncingTimes))
                 .SetEase(Ease::InOutSine)
                 .SetLoops(bouncingTimes, LoopType::Yoyo);
}

void UIEnterDailyGameButton::PlayGarageAccent() {
    if (!services.daily.IsTodayCompleted()) {
        return;
    }
    // Killing the previous accent clears its shine before the new one starts, so quick presses
    // don't leave a band of light behind.
    accent.Kill();
    // A band of light crosses the button as the car swells.
    Image& face = button.face;
    accent = NewSequence()
                 .Append(car.ScaleTo(garageScaleUp, garageAnimTime))
                 .Join(TweenValue(0.0f, 1.0f, garageAnimTime, [&face](float band) { face.shine = band; }))
                 .Append(car.ScaleTo(1, garageAnimTime))
                 .OnKill([&face] { face.shine.reset(); });
}

void UIEnterDailyGameButton::OnClick() {
    bounce.Kill();
    // The killed bounce may have stopped at any size between 1 and its peak.
    buttonContainer.scale = Vec3(1);
    // Tracked before the lock is checked, so taps on a locked button count too.
    services.analytics.TrackDailyEventOpen();
    if (!isButtonInteractable) {
        dailyButtonHints.ShowDisableDailyHint(services.activator.StartLevel());
        return;
    }
    // The bubble has been answered, and would go on pointing out the button beside the garage.
    if (bubble.IsActive()) {
        bubble.HideAnimated();
    }
    // The same button works both ways: it leaves a daily game that is active and otherwise enters
    // the type set in the app settings.
    if (services.daily.ActiveDailyType() != DailyGameType::None) {
        services.daily.ExitDaily();
    } else {
        services.daily.EnterDaily(services.appSettings.dailyGameType);
    }
}

UIDailyBackButton::UIDailyBackButton(Node& parent, const Props& place, const Services& services)
    : UIView(parent, place),
      services(services),
      bubble(Add<UIBubbleHint>(
          {.text = Localize("daily.hint.press.to.return"), .at = {-120, -190}, .isUpArrow = true, .arrowOffset = 120})),
      wasGuideShowed(services.hints.IsExtraHardGuidePopupWasShowed()) {
    auto& button = Add<UIIconButton>({.name = "daily.back", .color = ButtonColor::Red, .icon = "ui/icon_back"});
    // Inside the lambda a plain "services" would name the constructor's parameter, which isn't
    // captured, hence the explicit member access.
    Listen(button.clicked, [this] {
        bubble.HideAnimated();
        this->services.feedback.CustomVibrate(FeedbackType::LightImpact);
        this->services.sound.Play(Sound::SystemTap);
        this->services.daily.ExitDaily();
    });
}

void UIDailyBackButton::OnEnable() {
    // The guide's mark is read once, at construction. If it was unset, the first enable schedules
    // the bubble and sets the flag, so later enables show nothing.
    if (!std::exchange(wasGuideShowed, true)) {
        After(delayToShow, [this] { bubble.ShowAnimated(); }, Clock::Unscaled);
    }
}

}  // namespace PL
