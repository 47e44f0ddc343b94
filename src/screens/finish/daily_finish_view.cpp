/*
 * Drives the screen as a small state machine over widgets that the constructor builds once and
 * that later steps show or hide. Enter fetches the car, grants its repair step and opens the hold;
 * OnHold turns the button's falling fill into progress and, at zero, schedules the completed view.
 * A tap there closes the screen, sends the car away or opens the final popup. The steps share
 * currentCarInfo, which must be set before the hold state, because that path dereferences it
 * unchecked. Without a car, Enter goes straight to the completed view.
 */
#include "screens/finish/daily_finish_view.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "api/daily/daily_game.h"
#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "core/app_settings.h"
#include "daily/game/daily_companions.h"
#include "daily/workshop/view/hold_button.h"
#include "daily/workshop/view/mascot.h"
#include "daily/workshop/view/workshop_view.h"
#include "economy/view/tap_to_continue_button.h"
#include "engine/canvas/panel.h"
#include "screens/twinkles.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/buttons.h"

namespace PL {
namespace {

constexpr float designHeight = 1920;
// The layout shrinks no further than this, however short the screen.
constexpr float minimumFit = 0.7f;
constexpr float rewardCoinSize = 120;
constexpr float rewardGap = 18;

}  // namespace

// References are bound in the order the header declares them, so a parent such as buttonContainer
// must stay declared before its buttons, and both titles before finishTitleAnimator, which takes
// them.
UIDailyFinishView::UIDailyFinishView(Node& parent, const Services& services)
    : UIGameTypeFinishViewBase(parent),
      services(services),
      backCircle(Add<Image>({.image = "ui/soft/glow", .size = Vec2(1500), .color = Theme::gold.WithAlpha(0.35f)})),
      backCircleAnimator(backCircle.Add<UIBackCircleAnimator>(backCircle, services.rendering)),
      holdTitle(
          Add<Ribbon>({.text = Localize("daily.finish.hold_title"), .at = {0, 700}, .color = RibbonColor::Violet})),
      titleContainer(Add<Ribbon>({.text = Localize("daily.finish.title"), .at = {0, 700}})),
      newCarTitle(
          Add<Ribbon>({.text = Localize("daily.finish.new_car"), .at = {0, 700}, .color = RibbonColor::Orange})),
      workshopView(Add<UIWorkshopView>(
          Widget::Props{.at = {0, 140}, .size = {980, 720}},
          UIWorkshopView::Services{services.presenter, services.feedback, services.sound, services.workshopSettings})),
      rewardCoin(
          AddRewardContainer(*this, {.at = {0, -330}}).Add<Image>({.image = "ui/coin", .size = Vec2(rewardCoinSize)})),
      holdButton(Add<UIHoldButton>(Widget::Props{.at = {0, -560}, .size = {560, 170}},
                                   services.workshopSettings.holdButton, services.feedback, services.sound)),
      mascotAnimator(Add<UIMascotAnimator>(Widget::Props{.at = {0, 60}}, services.reskin)),
      buttonContainer(Add<Widget>({.at = {0, -560}})),
      playAgainButton(buttonContainer.Add<Button>({.name = "finish.play_again",
                                                   .at = {0, 110},
                                                   .size = {620, 160},
                                                   .color = ButtonColor::Orange,
                                                   .icon = "ui/icon_ad",
                                                   .text = Localize("daily.finish.play_again"),
                                                   .onClick = [this] { Run(PlayAgain()); }})),
      smallContinueButton(buttonContainer.Add<Button>({.name = "finish.claim",
                                                       .at = {0, -90},
                                                       .size = {420, 130},
                                                       .color = ButtonColor::Violet,
                                                       .text = Localize("daily.finish.continue"),
                                                       .onClick = [this] { Continue(); }})),
      continueButton(buttonContainer.Add<Button>({.name = "finish.claim",
                                                  .size = {520, 160},
                                                  .text = Localize("daily.finish.continue"),
                                                  .onClick = [this] { Continue(); }})),
      tapToContinueButton(Add<TapToContinueButton>("finish.claim")),
      tapToSkipAnimationButton(Add<TapToContinueButton>("finish.skip")),
      confettiParticles(Add<UIFinishLevelParticles>()),
      finishTitleAnimator(
          Add<FinishTitleAnimator>(titleContainer, newCarTitle, services.workshopSettings.carAnimator)) {
    // The pivot puts the label's origin at its left edge, which ShowReward counts on when it
    // places the amount beside the coin.
    rewardText = &rewardContainer->Add<Label>({.pivot = {0, 0.5f}, .style = TextStyle::Reward, .wrap = false});
    AddTwinkles(*rewardContainer, {260, 90});
    tapToSkipAnimationButton.textContainer.SetText("");
    TextSizeGroup::Of({&playAgainButton.label, &smallContinueButton.label, &continueButton.label});
    Listen(holdButton.onButtonHold, [this](float fill) { OnHold(fill); });
    Listen(tapToContinueButton.buttonClicked, [this] { OnTapToContinue(); });
    Listen(tapToSkipAnimationButton.buttonClicked, [this] { workshopView.SkipAnimation(); });
    // These belong to later states. The hold title and the workshop view stay active, since the
    // first state needs them.
    for (Widget* hidden : std::initializer_list<Widget*>{&titleContainer, &newCarTitle, rewardContainer,
                                                         &mascotAnimator, &buttonContainer}) {
        hidden->SetActive(false);
    }
    // Stays hidden until ShowHoldToRepair has the car set up, so that no hold can begin before
    // there is a car to fill.
    holdButton.Hide();
}

void UIDailyFinishView::OnLateUpdate() {
    // A height of 1536 gives 0.8, one of 1200 would give 0.625 and is held at 0.7, and anything
    // above 1920 stays at 1.
    const float fit = std::clamp(Size().y / designHeight, minimumFit, 1.0f);
    scale = {fit, fit, 1};
}

void UIDailyFinishView::Enter() {
    // Empty when there is no car to repair. The other methods test it, directly or through
    // IsCarCompleted, or run only after a car was found.
    currentCarInfo = services.presenter.GetCurrentCarInfo();
    if (!currentCarInfo) {
        // A catalogue without cars leaves the repair out; the run still ends as it should.
        workshopView.SetActive(false);
        holdTitle.SetActive(false);
        // Called directly, so state stays empty; a later tap can still move to the final popup.
        ShowCompleteView();
        return;
    }
    // Must come before the hold state, which shows the percentages on either side of this step.
    GiveRepairStep();
    // Listens for the first hold event only: the handler disconnects itself, so the repair start
    // is tracked once however many events the hold raises.
    repairStart = holdButton.onButtonHold.Connect([this](float) {
        repairStart.Disconnect();
        services.workshopAnalytics.TrackCarRepairStart(*currentCarInfo->item);
    });
    SetupViewByState(WorkshopState::HoldToRepairCar);
}

// Each case records the new state before it runs the step. A step may re-enter this method before
// it returns, and recording afterwards would overwrite the later state with the earlier one.
void UIDailyFinishView::SetupViewByState(WorkshopState viewState) {
    // A skipped drive completes its moves at once, and their callbacks ask again for the state they lead to.
    if (state == viewState) {
        return;
    }
    switch (viewState) {
    case WorkshopState::HoldToRepairCar:
        state = viewState;
        Run(ShowHoldToRepair());
        return;
    case WorkshopState::CompleteCarRestoration:
        state = viewState;
        ShowCompleteView();
        return;
    case WorkshopState::DailyFinalPopup:
        state = viewState;
        ShowFinalPopup();
        return;
    case WorkshopState::FinishedCarDrivesAway:
        state = viewState;
        ShowDrivesAway();
        return;
    }
    // Reached only by a number outside the enumeration, such as 2, which it leaves unused.
    throw std::out_of_range("viewState");
}

void UIDailyFinishView::GiveRepairStep() {
    // The presenter and the car held by this view are both advanced, so that the completion test
    // and the percentages below already include this level.
    services.presenter.AddLevelProgress();
    currentCarInfo->AddLevelProgress();
    if (IsCarCompleted()) {
        // A negative reward is raised as 0, so listeners never have coins taken away here.
        onReceivedCoins.Raise(CarCoins());
    }
}

Task<> UIDailyFinishView::ShowHoldToRepair() {
    // The car is shown as it was before this level's step, which the hold then fills in.
    co_await workshopView.SetupView(*currentCarInfo, currentCarInfo->PreviousProgressPercent());
    workshopView.ShowCarView(true);
    holdButton.Show();
    workshopView.UpdateProgress(currentCarInfo->PreviousProgressPercent());
    if (IsCarCompleted()) {
        // Lays the reward out while its container is still inactive; ShowCompleteView makes it
        // visible.
        ShowReward(CarCoins());
    }
    services.workshopAnalytics.TrackCarRepairShow(*currentCarInfo->item);
}

// The coin and its amount keep a gap between them, and stand together in the middle, however long the amount.
void UIDailyFinishView::ShowReward(int coins) {
    rewardText->SetText(fmt::format("+{}", coins));
    // With an amount 200 wide the row is 338: the coin's centre goes to -109 and the text starts
    // at -31, so the row runs from -169 to 169.
    const float width = rewardCoinSize + rewardGap + rewardText->Size().x;
    rewardCoin.SetAt({(rewardCoinSize - width) / 2, 0});
    rewardText->SetAt({(rewardCoinSize - width) / 2 + rewardCoinSize / 2 + rewardGap, 0});
}

// The fill runs down from 1 to 0 as the player holds, so progress rises as it falls. From 40 to 60
// percent, a fill of 0.25 shows 55.
void UIDailyFinishView::OnHold(float fill) {
    // Once the hold has finished, further events must not track the finish or schedule the next
    // state again.
    if (isHoldFinished || !currentCarInfo) {
        return;
    }
    const float t = std::clamp(fill, 0.0f, 1.0f);
    const auto percent =
        static_cast<int>(std::floor(Lerp(static_cast<float>(currentCarInfo->CurrentProgressPercent()),
                                         static_cast<float>(currentCarInfo->PreviousProgressPercent()), t)));
    workshopView.UpdateProgress(percent);
    if (fill > 0) {
        return;
    }
    isHoldFinished = true;
    // The button hides in the middle of its own frame; it raises nothing more once it is gone.
    holdButton.Hide();
    services.workshopAnalytics.TrackCarRepairFinish(*currentCarInfo->item, currentCarInfo->CurrentProgressPercent());
    // Unscaled time lets the next state arrive even if the game's time scale is zero.
    After(delayCompleteState, [this] { SetupViewByState(WorkshopState::CompleteCarRestoration); }, Clock::Unscaled);
}

// Serves both the completed state and the screen without a car, so whatever touches the car comes
// after the check for one.
void UIDailyFinishView::ShowCompleteView() {
    rewardContainer->SetActive(IsCarCompleted());
    holdTitle.SetActive(false);
    titleContainer.SetActive(true);
    titleContainer.opacity = 1;
    tapToContinueButton.Show(tapToContinueButtonDelay);
    backCircleAnimator.PlayAnimation(titleYPosition);
    if (!currentCarInfo) {
        return;
    }
    // Under the car, or under its coins when it is finished.
    if (IsCarCompleted()) {
        tapToContinueButton.PlaceUnder(rewardCoin);
    } else {
        tapToContinueButton.PlaceUnder(workshopView.CarPlace());
    }
    workshopView.ShowCarView(false);
    workshopView.PlayAccentCarAnimation();
    if (IsCarCompleted()) {
        confettiParticles.Play();
        workshopView.PlayCarCompleteEffects();
    }
}

// A run with levels left closes the screen even if the car is finished; the drive away and the
// final popup belong to a completed run.
void UIDailyFinishView::OnTapToContinue() {
    tapToContinueButton.Hide();
    if (!IsRunCompleted()) {
        onHideView.Raise();
    } else if (IsCarCompleted()) {
        SetupViewByState(WorkshopState::FinishedCarDrivesAway);
    } else {
        SetupViewByState(WorkshopState::DailyFinalPopup);
    }
}

void UIDailyFinishView::ShowDrivesAway() {
    rewardContainer->SetActive(false);
    onClaimCoinsAnimation.Raise();
    tapToSkipAnimationButton.Show(tapToContinueButtonDelay);
    // The popup follows from the callback of the drive, whether it plays out or the skip button
    // cuts it short.
    workshopView.PlayCarDriveAwayAnimation([this] { SetupViewByState(WorkshopState::DailyFinalPopup); });
    finishTitleAnimator.ChangeTitles();
}

void UIDailyFinishView::ShowFinalPopup() {
    tapToSkipAnimationButton.Hide();
    titleContainer.SetActive(false);
    newCarTitle.SetActive(false);
    workshopView.SetActive(false);
    // Measured before the mascot is shown, because its animation needs the factor.
    const float scaleFactor = Add<UIMascotScaler>(std::vector<Widget*>{&mascotAnimator}, Size().y).MascotScaleFactor();
    mascotAnimator.SetActive(true);
    buttonContainer.SetActive(true);
    const bool offersExtra = services.daily.IsExtraDailyAvailable();
    // With an extra run on offer, play again stands above the small continue button; otherwise the
    // single larger one takes their place. Both continue buttons share a name, but only one is
    // active at a time.
    playAgainButton.SetActive(offersExtra);
    smallContinueButton.SetActive(offersExtra);
    continueButton.SetActive(!offersExtra);
    backCircleAnimator.PlayAnimation(mascotYPosition);
    mascotAnimator.PlayAnimation(scaleFactor);
    services.presenter.PreloadViewSettings();
    services.feedback.CustomVibrate(FeedbackType::SoftImpact);
    services.sound.Play(Sound::DailyGameComplete);
    services.analytics.TrackDailyEventCompleteShow();
}

Task<> UIDailyFinishView::PlayAgain() {
    services.analytics.TrackDailyEventCompletePlay(true);
    // Locked before the wait, so that neither button can be pressed while the launch is pending.
    LockButtons();
    if (co_await services.daily.TryLaunchExtraDaily(services.appSettings.dailyGameType)) {
        onHideView.Raise();
    } else {
        // The launch did not go through, so the popup stays open and the player can try again or
        // continue.
        buttonContainer.SetInteractable(true);
    }
}

void UIDailyFinishView::Continue() {
    services.analytics.TrackDailyEventCompleteContinue();
    LockButtons();
    onHideView.Raise();
}

void UIDailyFinishView::LockButtons() {
    buttonContainer.SetInteractable(false);
}

// Leaving between levels keeps the daily active, so the run can go on; only a completed one is
// ended here.
void UIDailyFinishView::Exit() {
    if (IsRunCompleted()) {
        services.daily.ExitDaily();
    }
}

void UIDailyFinishView::HideRewardContainer() {
    rewardContainer->ScaleTo(0, delayToHideRewardContainer).SetUnscaled().OnComplete([this] {
        // Deactivated only when the shrink ends, as doing it at once would hide the animation.
        rewardContainer->SetActive(false);
    });
}

bool UIDailyFinishView::IsRunCompleted() const {
    const DailyGameType type = services.daily.ActiveDailyType();
    // The type is tested first, so the state is never asked for when no daily is active.
    return type != DailyGameType::None && services.daily.State(type) == DailyGameState::Completed;
}

}  // namespace PL
