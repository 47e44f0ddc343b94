/*
 * Drives the two popups that follow a daily run: one offers more moves or a restart, the other
 * shows the car, a countdown and an extra run. Their offers are answered by coroutines, so each
 * popup blocks a second answer while it waits: UILoseView with isAnswering, UIDailyNotReadyView by
 * switching its button off. UIDailyNotReadyView needs PrepareView to finish before Show, because
 * Show picks the workshop layout from the flag set there.
 */
#include "daily/game/view/daily_popups.h"

#include "api/ads/ads_presenter.h"
#include "api/device/sound_service.h"
#include "core/app_settings.h"
#include "daily/game/daily_cooldown.h"
#include "daily/game/daily_rules.h"
#include "daily/workshop/view/workshop_view.h"
#include "daily/workshop/workshop_presenter.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"
#include "ui/controls/badges.h"
#include "ui/controls/cooldown.h"
#include "ui/dialog_frame.h"

namespace PL {

// Fields are initialised in the order the header declares them. The buttons reach the dialog panel
// through characterView.Parent(), and the badge sits on the face of addMovesButton, so
// characterView must stay first and the badge after its button.
UILoseView::UILoseView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::Lose),
      services(services),
      characterView(Add<UIDialogFrame>(UIDialogFrame::Props{.size = {860, 1000},
                                                            .title = Localize("level.lose.title"),
                                                            .ribbon = RibbonColor::Violet})
                        .panel.Add<Widget>({.at = {0, 200}, .size = {520, 320}})),
      addMovesButton(characterView.Parent()->Add<Button>({.name = "lose.more_moves",
                                                          .at = {0, -210},
                                                          .size = {660, 160},
                                                          .icon = "ui/icon_ad",
                                                          .onClick = [this] { Run(AddMoves()); }})),
      startOverButton(characterView.Parent()->Add<Button>({.name = "lose.start_over",
                                                           .at = {0, -390},
                                                           .size = {660, 130},
                                                           .color = ButtonColor::Violet,
                                                           .icon = "ui/icon_restart",
                                                           .text = Localize("level.lose.start_over"),
                                                           .onClick = [this] { StartOver(); }})),
      addMovesBadge(addMovesButton.face.Add<UIBadge>({.at = {-12, -10}, .anchor = Anchor::topRight})) {
    TextSizeGroup::Of({&addMovesButton.label, &startOverButton.label});
    characterView.Add<Image>({.image = "ui/soft/glow", .size = Vec2(520), .color = Theme::lavender.WithAlpha(0.5f)});
    characterView.Add<Image>({.image = "workshop/mascot_sad"}).scale = Vec3(0.75f);
    characterView.Parent()->Add<Label>(
        {.text = Localize("level.lose.message"), .at = {0, -50}, .size = {720, 110}, .style = TextStyle::Heading});
}

int UILoseView::AddMovesReward() const {
    return services.rule.AddMovesReward();
}

void UILoseView::Show() {
    UIPopupView::Show();
    // A flag left over from an earlier showing would make both buttons ignore taps.
    isAnswering = false;
    services.sound.Play(Sound::LevelLose);
    // Dismiss switches the character off, so every showing has to switch it on again.
    characterView.SetActive(true);
    addMovesBadge.SetValue(AddMovesReward());
    addMovesBadge.UpdateBadge();
    addMovesButton.SetText(GetScene().strings.Format("level.lose.add_moves", AddMovesReward()));
}

void UILoseView::Dismiss() {
    FadeOut();
    characterView.SetActive(false);
}

// Waits for the rewarded ad and adds the moves only if it succeeded and the popup is still
// visible. After a failed ad the popup stays open.
Task<> UILoseView::AddMoves() {
    // A second tap while the ad is on its way must not buy twice.
    if (std::exchange(isAnswering, true)) {
        co_return;
    }
    const AdCallbackResult result = co_await LoadAndShowRewardedAdAsync(services.ads, AdPlacements::loseAddMoves);
    // Cleared before the result is looked at, so that after a failed ad the player can try again
    // or start over.
    isAnswering = false;
    if (result.success && IsVisible()) {
        services.rule.AddMoves();
        Hide();
    }
}

void UILoseView::StartOver() {
    // While an ad is pending its outcome is still open, so the run can't be restarted under it.
    if (isAnswering) {
        return;
    }
    services.rule.RestartDaily();
    Hide();
}

// Here too the order of the fields matters: the countdown and the button are added to
// workshopView.Parent(), the text to its container and the ad marker to the button's face.
UIDailyNotReadyView::UIDailyNotReadyView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::DailyNotReady),
      services(services),
      workshopView(
          Add<UIDialogFrame>(UIDialogFrame::Props{.size = {900, 1240},
                                                  .title = Localize("daily.notready.title"),
                                                  .ribbon = RibbonColor::Orange,
                                                  .closeName = "notready.close",
                                                  .onClose = [this] { Hide(); }})
              .panel.Add<UIWorkshopView>(Widget::Props{.at = {0, 200}, .size = {820, 600}, .pivot = {0.5f, 0.5f}},
                                         UIWorkshopView::Services{services.presenter, services.feedback, services.sound,
                                                                  services.workshopSettings})),
      countdownDateTimeContainer(workshopView.Parent()->Add<Panel>(
          {.at = {0, -150}, .size = {640, 96}, .style = PanelStyle::Pill, .color = Theme::ink.WithAlpha(0.85f)})),
      countdownDateTimeText(countdownDateTimeContainer.Add<UICountdownDateTimeText>(
          Label::Props{.width = 600, .style = TextStyle::Light, .fontSize = 46, .wrap = false}, services.timeSource)),
      extraDailyButton(workshopView.Parent()->Add<Button>({.name = "notready.extra",
                                                           .at = {0, -380},
                                                           .size = {620, 160},
                                                           .color = ButtonColor::Orange,
                                                           .text = Localize("daily.notready.extra"),
                                                           .onClick = [this] { Run(OnExtraDaily()); }})),
      adsMarker(extraDailyButton.face.Add<Image>({.image = "ui/icon_ad", .at = {-250, 0}, .size = {86, 64}})) {
    // The view is laid out at 820 by 600, so at this scale it covers about 689 by 504 of the
    // panel.
    workshopView.scale = Vec3(0.84f);
    countdownDateTimeText.formatting = "hh\\:mm\\:ss";
    countdownDateTimeText.localizationKey = "daily.notready.countdown";
}

// Decides whether there is a car worth showing. The flag is true without a car, or when today's
// run is done and the current car stands at 0 percent. With today's run done and a car at 40
// percent it is false, and the workshop is set up with that car at 40. If today's run isn't done,
// a car at 0 percent is shown as well.
Task<> UIDailyNotReadyView::PrepareView() {
    const std::optional<CarInfo> car = services.presenter.GetCurrentCarInfo();
    hasCar = car.has_value();
    isCarCompletedForToday = !hasCar || (services.daily.IsTodayCompleted() && car->CurrentProgressPercent() == 0);
    // The end of an earlier countdown hides the marker and the timer, so both are brought back for
    // the next showing.
    adsMarker.SetActive(true);
    countdownDateTimeContainer.SetActive(true);
    if (!isCarCompletedForToday) {
        // The car has a value here, since a missing one makes the flag true.
        co_await workshopView.SetupView(*car, car->CurrentProgressPercent());
    }
}

void UIDailyNotReadyView::OnEnable() {
    UIPopupView::OnEnable();
    // Once the wait is over, OnExtraDaily can find the daily ready and enter it directly, so
    // neither the ad marker nor the timer applies any more.
    WhileEnabled().Listen(countdownDateTimeText.onCooldownFinished, [this] {
        adsMarker.SetActive(false);
        countdownDateTimeContainer.SetActive(false);
    });
}

void UIDailyNotReadyView::Show() {
    UIPopupView::Show();
    if (isCarCompletedForToday) {
        workshopView.ShowOnlyContainerView();
    } else {
        workshopView.ShowCarView(true);
    }
    extraDailyButton.SetActive(services.daily.IsExtraDailyAvailable());
    // A successful extra launch hides the popup with the button still off, so it is switched on
    // again here.
    extraDailyButton.SetInteractable(true);
    countdownDateTimeText.Show();
    countdownDateTimeText.StartCountdown(services.cooldown.ReadyToPlayTime());
}

void UIDailyNotReadyView::Dismiss() {
    FadeOut(isAnimatedHide);
    countdownDateTimeText.Stop();
    countdownDateTimeText.Hide();
}

// Takes one of two ways: a daily that has become ready while the popup was open is entered at
// once, otherwise an extra one is requested and awaited. The popup stays open if that request
// fails.
Task<> UIDailyNotReadyView::OnExtraDaily() {
    services.analytics.TrackDailyEventCompletePlay(false);
    const DailyGameType type = services.appSettings.dailyGameType;
    if (services.daily.IsReadyToPlay()) {
        services.daily.EnterDaily(type);
        Hide();
        co_return;
    }
    // Off for the whole wait, so a second tap can't start another request.
    extraDailyButton.SetInteractable(false);
    if (co_await services.daily.TryLaunchExtraDaily(type)) {
        Hide();
    } else {
        extraDailyButton.SetInteractable(true);
    }
}

}  // namespace PL
