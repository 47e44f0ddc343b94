#include "screens/finish/rating_finish_view.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "api/ads/ads_presenter.h"
#include "api/puzzle/levels_controller.h"
#include "core/performance/on_demand_rendering.h"
#include "engine/canvas/panel.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "rating_quest/view/finish_leaderboard.h"
#include "rating_quest/view/rating_popups.h"
#include "screens/finish/goals_gift_follow_up.h"
#include "screens/twinkles.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/buttons.h"

namespace PL {

using namespace RatingQuestConstants;

namespace {

/// The values of this screen's layout: the row settles under the coins, and the goals rise clear of it and of the
/// buttons, also when the ad's offer adds its button.
UIRatingFinishViewAnimator::Settings FinishScreenSettings() {
    return {.dailyGoalsYPosition = 200, .anchorYOffset = 330};
}

/// Where the standings stand, and the height of their rows' room.
constexpr float listAt = 60;
constexpr float listRows = 608;
/// From the foot of the standings down to the buttons' middle, when no goals take their place: the highest button
/// reaches 160 above it.
constexpr float buttonsBelowList = 220;
/// Under the goals.
constexpr float buttonsAt = -610;

bool OfferDue(const RatingQuestModel& model, const ILevelsController& levels) {
    // A remote first level far below zero still leaves a saved quest to run out, so the distance may not fit an int.
    // The remainder keeps its sign, so the levels before the first never qualify.
    const int64_t sinceFirst = int64_t{levels.CurrentLevelIndex().position} - model.RatingQuestFirstShow();
    return model.IsActive().Value() && sinceFirst % showBonusRewardEveryLevelCount == 2;
}

}  // namespace

UIRatingFinishViewAnimator::UIRatingFinishViewAnimator(Node& parent, const Parts& parts, IOnDemandRendering& rendering,
                                                       const Settings& settings)
    : Node(parent),
      parts(parts),
      rendering(rendering),
      settings(settings),
      backCircleAnimator(Add<UIBackCircleAnimator>(parts.backCircle, rendering)) {}

void UIRatingFinishViewAnimator::PlayStartAnimation() {
    parts.activeElementsContainer.SetActive(true);
    parts.activeElementsContainer.opacity = 0;
    parts.activeElementsContainer.FadeTo(1, settings.anchorPositionDuration * 0.25f);
    parts.backCircle.scale = Vec3(0.8f);
    backCircleAnimator.PlayAnimation(settings.bottomCirclePosition);
    Widget& title = parts.titleTextGroup;
    const Vec2 rest = title.At();
    title.SetAt(rest + Vec2(0, settings.positionYOffset));
    title.opacity = 0;
    titleSequence.Kill();
    const float duration = settings.anchorPositionDuration * 0.5f;
    titleSequence =
        rendering.Track(NewSequence()
                            .Append(title.MoveTo(rest, duration)
                                        .SetEase(Ease::OutElastic, settings.elastixAmplitude, settings.elastixPeriod))
                            .Join(title.FadeTo(1, duration)));
}

void UIRatingFinishViewAnimator::MoveDailyGoalsWidgetWithPanel(Widget& panel) {
    Widget& goals = parts.dailyGoalsWidgetContainer;
    goals.SetAt({0, 0});
    backCircleAnimator.PlayAnimation(settings.middleCircleAnimationSettings);
    const float duration = settings.middleCircleAnimationSettings.duration;
    panelSequence.Kill();
    panelSequence = NewSequence()
                        .Append(panel.MoveTo(Vec2(panel.At().x, settings.anchorYOffset), duration))
                        .Join(goals.MoveTo(Vec2(0, settings.dailyGoalsYPosition), duration));
}

void UIRatingFinishViewAnimator::PlayHideElementsAnimation() {
    backCircleAnimator.PlayAnimation(settings.giftCirclePosition);
    parts.activeElementsContainer.SetActive(false);
}

void UIRatingFinishViewAnimator::PlayShowElementsAnimation(std::function<void()> completeCallback) {
    backCircleAnimator.PlayAnimation(settings.middleCirclePosition, std::move(completeCallback));
    parts.activeElementsContainer.SetActive(true);
    parts.activeElementsContainer.opacity = 1;
    parts.buttonElementsContainer.SetActive(true);
}

RatingFinishButtonsStates::RatingFinishButtonsStates(Node& parent, const RatingQuestViewServices& services,
                                                     const ILevelsController& levels)
    : Widget(parent, {.size = {900, 360}}),
      services(services),
      isOfferDue(OfferDue(services.model, levels)),
      button(Add<Button>({.name = "finish.extra_stars",
                          .at = {0, 80},
                          .size = {560, 160},
                          .color = ButtonColor::Orange,
                          .icon = "ui/icon_ad",
                          .text = fmt::format("+{}", finishStateStarsAmountForAd),
                          .trailingIcon = "ui/star",
                          .onClick = [this] { Tap(); }})),
      continueButton(Add<Button>({.name = "finish.claim",
                                  .at = {0, 40},
                                  .size = {520, 160},
                                  .text = Localize("finish.claim"),
                                  .onClick = [this] { continueClicked.Raise(); }})),
      continueTinyButton(Add<Button>({.name = "finish.claim",
                                      .at = {0, -110},
                                      .size = {420, 130},
                                      .color = ButtonColor::Violet,
                                      .text = Localize("leaderboard.finish.no_thanks"),
                                      .onClick = [this] { continueClicked.Raise(); }})) {
    TextSizeGroup::Of({&button.label, &continueButton.label, &continueTinyButton.label});
    ShowButtons(isOfferDue);
}

void RatingFinishButtonsStates::ShowButtons(bool offer) {
    button.SetActive(offer);
    continueTinyButton.SetActive(offer);
    continueButton.SetActive(!offer);
}

void RatingFinishButtonsStates::Tap() {
    services.ads.LoadAndShowRewardedAd(AdPlacements::finishStateStars, IfAlive([this](const AdCallbackResult& result) {
                                           if (!result.success) {
                                               return;
                                           }
                                           services.quest.rating.AddCustomPointsToPlayer(finishStateStarsAmountForAd);
                                           ShowButtons(false);
                                           receivedExtraStars.Raise();
                                       }));
}

UIRatingQuestFinishView::UIRatingQuestFinishView(Node& parent, const Services& services)
    : UIGameTypeFinishViewBase(parent),
      services(services),
      goals(services.finish.dailyGoalsViews.Create(*this, AddLayout())),
      viewAnimation(Add<UIRatingFinishViewAnimator>(
          UIRatingFinishViewAnimator::Parts{*backCircle, *activeElementsContainer, *buttonsContainer, *titleTextGroup,
                                            *goalsSlot},
          services.finish.rendering, FinishScreenSettings())) {
    Listen(ratingFinishButtonsStates->continueClicked, [this] { OnClaimClick(); });
    Listen(ratingFinishButtonsStates->receivedExtraStars, [this] { OnReceivedExtraStars(); });
    Listen(goals.giftPopupProvider.showGift, [this] { viewAnimation.PlayHideElementsAnimation(); });
    Listen(goals.giftPopupProvider.hideGift, [this] { OnHideGift(); });
}

Widget& UIRatingQuestFinishView::AddLayout() {
    // A wide disc behind the standings; its top edge carries the player's row once the list has gone.
    backCircle = &Add<Widget>({.at = {0, -1700}});
    // A window wider than the game's frame shows the disc whole rather than cut off at the frame's sides, so its rim
    // fades into the night like the glows around it instead of ending in a hard edge there.
    backCircle->bleeds = true;
    backCircle->Add<Image>({.image = "ui/soft/disc", .size = Vec2(2120), .color = Theme::lavender.WithAlpha(0.24f)});
    backCircle->Add<Image>({.image = "ui/soft/disc", .size = Vec2(2020), .color = Theme::skyBottom.WithAlpha(0.5f)});
    backCircle->Add<UIHaloLightAnimation>({.at = {0, 830}, .size = Vec2(1400), .autoPlay = true}).light.opacity = 0.45f;
    backCircle->Add<Image>(
        {.image = "ui/soft/glow", .at = {0, 800}, .size = {1300, 460}, .color = Theme::gold.WithAlpha(0.3f)});

    activeElementsContainer = &Add<Widget>({.anchor = Anchor::fill});
    const auto slot = [this](float y) -> Widget& { return activeElementsContainer->Add<Widget>({.at = {0, y}}); };
    // The title stays under the coin counter's row, which the shorter screens bring close to it.
    auto& light = slot(490).Add<Widget>();
    light.Add<Image>({.image = "ui/soft/glow", .size = Vec2(900), .color = Theme::gold.WithAlpha(0.35f)});
    titleTextGroup = &slot(700);
    titleTextGroup->Add<Ribbon>({.text = Localize("finish.title")});

    AddRewardContainer(slot(520));
    auto& coins =
        rewardContainer->Add<Image>({.image = "ui/coins", .at = {-90, 0}, .size = {200, 140}, .preserveAspect = true});
    AddTwinkles(coins, {200, 140});
    rewardText = &rewardContainer->Add<Label>({.at = {90, 0}, .size = {260, 120}, .style = TextStyle::Reward});

    elementsContainer = &activeElementsContainer->Add<Widget>({.anchor = Anchor::fill});
    RatingQuestUIInstaller& quest = services.ratingQuest.quest;
    leaderboardEntriesView = &elementsContainer->Add<LeaderboardEntriesView>(
        Widget::Props{
            .at = {0, listAt},
            .size = {860 * LeaderboardScrollAnimation::largestScale, listRows + 2 * FinishLeaderboardList::edgeBand}},
        LeaderboardEntriesView::Services{quest.management, quest.players, services.ratingQuest.model,
                                         services.finish.feedback});
    leaderboardEntriesView->SetActive(false);

    buttonsContainer = &Add<Widget>({.at = {0, buttonsAt}});
    ratingFinishButtonsStates =
        &buttonsContainer->Add<RatingFinishButtonsStates>(services.ratingQuest, services.finish.levels);
    goalsSlot = &elementsContainer->Add<Widget>({.at = {0, -200}}).Add<Widget>({.size = {900, 470}});
    return *goalsSlot;
}

void UIRatingQuestFinishView::Enter() {
    Run(ShowViewElements());
    // The reward is a remote value, and the wallet refuses a negative one, which would leave this screen half open.
    const int coinReward = std::max(services.finish.levels.LevelCompleteReward(), 0);
    rewardText->SetText(fmt::format("+{}", coinReward));
    onReceivedCoins.Raise(coinReward);
}

Task<> UIRatingQuestFinishView::ShowViewElements() {
    const bool giftDue = goals.giftPopupProvider.IsDailyGiftPopupCanBeShown();
    if (giftDue) {
        goals.giftPopupProvider.AddCoinsToBalance();
    }
    buttonsContainer->SetActive(false);
    viewAnimation.PlayStartAnimation();
    leaderboardEntriesView->Show();
    co_await leaderboardEntriesView->RefreshLeaderboard();
    goals.dailyGoalsWidget.ShowIfActivated();
    if (!goals.dailyGoalsWidget.IsShown()) {
        // Without the day's goals the standings stay where the climb left them, the player's row among its
        // neighbours, and the buttons come up under them.
        buttonsContainer->SetAt({0, listAt - listRows / 2 - buttonsBelowList});
    } else if (FinishLeaderboardListItem* panel = leaderboardEntriesView->CreateCurrentPanel(*elementsContainer)) {
        // The goals need the room, so the player's row goes on alone above them.
        buttonsContainer->SetAt({0, buttonsAt});
        ratingPanel = *panel;
        // From the list's top edge to the middle of the screen, without a jump.
        const Vec3 middle = panel->WorldTransform().Point({0, -panel->size.y / 2, 0});
        panel->anchor = Anchor::center;
        panel->pivot = {0.5f, 0.5f};
        panel->SetAt(Vec2(elementsContainer->ToLocal(middle)));
        viewAnimation.MoveDailyGoalsWidgetWithPanel(*panel);
    }
    if (giftDue) {
        goals.giftPopupProvider.ShowDailyEventGiftPopup();
    } else {
        buttonsContainer->SetActive(true);
        buttonsContainer->opacity = 0;
        buttonsContainer->FadeTo(1, 0.25f);
    }
    // The hard pack is the day's bonus round, and says so on every finish, not only the one that unlocked it.
    if (goals.dailyGoalsWidget.IsShown()) {
        goals.dailyGoalsWidget.ActivateBonusLabel(services.finish.dailyGoals.CurrentGoalsPackType() ==
                                                  GoalsPackType::Hard);
    }
}

void UIRatingQuestFinishView::Exit() {
    goals.dailyGoalsWidget.Hide();
    leaderboardEntriesView->SetActive(false);
    services.finish.gameTypeController.SetGameType(GameType::Default);
    if (ratingPanel) {
        ratingPanel->Destroy();
    }
}

void UIRatingQuestFinishView::HideRewardContainer() {
    After(delayToHideRewardContainer, [this] { rewardContainer->SetActive(false); }, Clock::Unscaled);
}

void UIRatingQuestFinishView::OnClaimClick() {
    if (std::exchange(isClaimed, true)) {
        return;
    }
    buttonsContainer->SetInteractable(false);
    buttonsContainer->FadeTo(0, 0.2f);
    onClaimCoinsAnimation.Raise();
}

void UIRatingQuestFinishView::OnReceivedExtraStars() {
    // The standings that stay climb by themselves, as the stars refresh them.
    const QuestModel* quest = services.ratingQuest.model.CurrentQuest();
    if (quest == nullptr || !ratingPanel || ratingPanel->Content() == nullptr) {
        return;
    }
    ratingPanel->Content()->SetDataWithAnimation(leaderboardEntriesView->GetEntry(quest->PlayerRatingPosition()));
}

void UIRatingQuestFinishView::OnHideGift() {
    PlayGoalsGiftFollowUp({goals.dailyGoalsWidget, goals.giftPopupProvider, viewAnimation}, services.finish.dailyGoals,
                          services.finish.dailyGoalsAnalytics);
}

}  // namespace PL
