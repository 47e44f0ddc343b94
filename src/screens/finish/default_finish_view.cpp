/*
 * Builds the finish layout with the coin reward and the daily goals, and leaves paying the level's
 * reward and closing to the popup, which it reaches through events. The constructor lays out the
 * slots and wires the events; Enter then shows the goals if they are active, arranges the rows and
 * raises the reward. A claim click raises onClaimCoinsAnimation, which the popup answers with
 * HideRewardContainer and, once the coins have landed, OnCompleteCoinsAnimation.
 */
#include "screens/finish/default_finish_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "api/puzzle/levels_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/panel.h"
#include "engine/scene/scene.h"
#include "screens/finish/finish_view_animation.h"
#include "screens/finish/goals_gift_follow_up.h"
#include "screens/twinkles.h"
#include "stage/canvas_utilities.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/buttons.h"

namespace PL {

// AddLayout runs inside the initializer list because the goals need its slot. This relies on
// services, the slot pointers and isWithGoals being declared before goals: declared after it, the
// pointers would be reset to null once AddLayout had set them.
UIDefaultFinishView::UIDefaultFinishView(Node& parent, const Services& services)
    : UIGameTypeFinishViewBase(parent), services(services), goals(services.dailyGoalsViews.Create(*this, AddLayout())) {
    defaultClaimButton->Add<UISystemButtonFeedback>(*defaultClaimButton, services.feedback, services.sound);
    Listen(defaultClaimButton->clicked, [this] { OnDefaultClaimClick(); });
    Listen(goals.giftPopupProvider.showGift, [this] { goals.viewAnimation.PlayHideElementsAnimation(); });
    Listen(goals.giftPopupProvider.hideGift, [this] { OnHideGift(); });
    Listen(GetScene().display.resized, [this] { ArrangeFor(isWithGoals); });
}

Widget& UIDefaultFinishView::AddLayout() {
    // The slots carry the position and scale of each row, set by ArrangeFor below.
    // UIFinishViewAnimation springs the parts to their parent's origin, which would wipe out an
    // offset set on the parts themselves.
    const auto slot = [this](float y) -> Widget& { return Add<Widget>({.at = {0, y}}); };

    lightSlot = &slot(0);
    auto& light = lightSlot->Add<Widget>();
    light.Add<UIHaloLightAnimation>({.size = Vec2(1500), .autoPlay = true});
    light.Add<Image>({.image = "ui/soft/glow", .size = Vec2(760), .color = Theme::gold.WithAlpha(0.5f)});

    titleSlot = &slot(0);
    auto& title = titleSlot->Add<Ribbon>({.text = Localize("finish.title")});
    // A win after win reads the same words less often.
    title.label.Add<TextRandomizer>(title.label, std::vector<std::string>{"finish.title", "finish.title.well_played",
                                                                          "finish.title.sorted", "finish.title.neat"});

    rewardSlot = &slot(0);
    AddRewardContainer(*rewardSlot);
    auto& coins = rewardContainer->Add<Image>({.image = "ui/coins"});
    AddTwinkles(coins, {300, 210});
    rewardText = &rewardContainer->Add<Label>({.at = {0, -270}, .style = TextStyle::Reward});

    buttonSlot = &slot(0);
    defaultClaimButton =
        &buttonSlot->Add<Button>({.name = "finish.claim", .size = {520, 160}, .text = Localize("finish.claim")});
    defaultClaimButton->Add<UIShineAnimation>(defaultClaimButton->face).delay = 1;

    // The coins and the label go in as elements that scale but do not move: a move ends at the
    // origin and would pull the label from -270 onto the coins.
    Add<UIFinishViewAnimation>(
        UIFinishViewAnimation::Parts{light, title, *rewardContainer, *defaultClaimButton, {}, {&coins, rewardText}},
        services.rendering);
    goalsSlot = &Add<Widget>({.size = {900, 470}});
    ArrangeFor(false);
    return *goalsSlot;
}

void UIDefaultFinishView::ArrangeFor(bool withGoals) {
    // With the goals the coins make room for the panel between them and the title. A tall screen spreads the rows.
    isWithGoals = withGoals;
    const float coinsScale = withGoals ? 0.8f : 1;
    // Only the offsets stretch, not the scales: at 1.1 the title sits at 759 with goals and at 572
    // without. A Canvas must already be among the parents, even during construction.
    const float stretch = FindInParents<Canvas>()->Stretch();
    lightSlot->SetAt({0, (withGoals ? -170 : 60) * stretch});
    lightSlot->scale = Vec3(coinsScale);
    titleSlot->SetAt({0, (withGoals ? 690 : 520) * stretch});
    rewardSlot->SetAt({0, (withGoals ? -170 : 60) * stretch});
    rewardSlot->scale = Vec3(coinsScale);
    buttonSlot->SetAt({0, (withGoals ? -590 : -480) * stretch});
    goalsSlot->SetAt({0, 330 * stretch});
}

void UIDefaultFinishView::Enter() {
    goals.dailyGoalsWidget.ShowIfActivated();
    ArrangeFor(goals.dailyGoalsWidget.IsShown());
    if (goals.giftPopupProvider.IsDailyGiftPopupCanBeShown()) {
        goals.giftPopupProvider.AddCoinsToBalance();
        goals.giftPopupProvider.ShowDailyEventGiftPopup();
    }
    goals.viewAnimation.PlayStartAnimation();

    // The reward is a remote value, and the wallet refuses a negative one, which would leave this screen half open.
    const int coinReward = std::max(services.levels.LevelCompleteReward(), 0);
    rewardText->SetText(fmt::format("+{}", coinReward));
    onReceivedCoins.Raise(coinReward);
}

void UIDefaultFinishView::Exit() {
    goals.dailyGoalsWidget.Hide();
    // The popup calls Exit before LoadLevel, so the next level already loads with the default
    // type.
    services.gameTypeController.SetGameType(GameType::Default);
}

void UIDefaultFinishView::HideRewardContainer() {
    // The delay serves here as the length of the shrink, and the container is switched off only
    // when that ends.
    rewardContainer->ScaleTo(0, delayToHideRewardContainer).SetEase(Ease::InQuad).SetUnscaled().OnComplete([this] {
        rewardContainer->SetActive(false);
    });
}

void UIDefaultFinishView::OnDefaultClaimClick() {
    // A second click during the fade would raise the claim again. The fade is put on the slot
    // because the entrance may still be animating the button's own opacity.
    defaultClaimButton->SetInteractable(false);
    defaultClaimButton->Parent()->FadeTo(0, 0.2f);
    onClaimCoinsAnimation.Raise();
}

void UIDefaultFinishView::OnHideGift() const {
    PlayGoalsGiftFollowUp(goals, services.dailyGoals, services.dailyGoalsAnalytics);
}

}  // namespace PL
