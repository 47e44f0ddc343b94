/*
 * Runs the popup from opening to the next level: Show picks a layout by game type, spawns it and
 * listens to its events. The layout's reward is credited at once, while the claim only flies coins
 * to the counter. When they arrive, the layout asks to hide, and Leave shows the ad, tears the
 * layout down and loads the level.
 */
#include "screens/finish/finish_view.h"

#include "ads/ads_app_values.h"
#include "api/ads/ads_presenter.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"
#include "economy/shop/shop_service.h"
#include "economy/view/coin_counter.h"
#include "engine/canvas/panel.h"
#include "ui/popup_manager.h"

namespace PL {

UIFinishView::UIFinishView(Node& parent, const Services& services, Templates gameTypeMap)
    : UIPopupView(parent, UIPopup::Finish), services(services), gameTypeMap(std::move(gameTypeMap)) {
    Add<Backdrop>(Theme::night.WithAlpha(0.9f));
    viewSpawnPos = &Add<Widget>({.anchor = Anchor::fill});
    coinsSpawnPositionTransform = &Add<Widget>({.at = {0, 60}});
}

void UIFinishView::Show() {
    UIPopupView::Show();
    services.currencyHandler.SetPopupState();
    // Sets the counter to the balance before the reward: with 100 gold and a reward of 20 it
    // starts at 100, and the claim later animates it to 120.
    services.currencyHandler.SetAmount(services.shop.GoldBalance());

    const FinishScreenType type = SelectFinishScreenTypeByGameType(services.gameTypeController.CurrentType());
    // A type without a template falls back to Default; if that is missing too, at() throws.
    currentView = gameTypeMap.at(gameTypeMap.contains(type) ? type : FinishScreenType::Default)(*viewSpawnPos);
    // The listeners must be connected before Enter, which raises onReceivedCoins itself; connected
    // later, they would miss the reward.
    viewListeners += currentView->onReceivedCoins.Connect([this](int coins) { AddCoinsToBalance(coins); });
    viewListeners += currentView->onClaimCoinsAnimation.Connect([this] { ProcessCoinsAnimationRewardAndAnimation(); });
    viewListeners += currentView->onHideView.Connect([this] { Hide(); });
    viewListeners += currentView->onActiveCoinsHandler.Connect([this](bool on) { SetActiveStateOnCoinsHandler(on); });
    currentView->Enter();
}

void UIFinishView::Dismiss() {
    Run(Leave());
    services.currencyHandler.SetMenuState();
}

UIFinishView::FinishScreenType UIFinishView::SelectFinishScreenTypeByGameType(GameType gameType) const {
    // A running quest changes only the Default game type; the other types get the same layout with
    // or without one.
    switch (gameType) {
    case GameType::Default:
        return services.ratingQuest.IsActive() ? FinishScreenType::DefaultWithRating : FinishScreenType::Default;
    case GameType::LimitMoves:
    case GameType::ExtraHard:
    case GameType::KittyQuestion:
        return FinishScreenType::Daily;
    case GameType::None:
    case GameType::Special:
        break;
    }
    return FinishScreenType::Default;
}

void UIFinishView::AddCoinsToBalance(int coinReward) const {
    services.shop.AddBalance(coinReward, "level_finish");
}

void UIFinishView::ProcessCoinsAnimationRewardAndAnimation() {
    currentView->HideRewardContainer();
    // hideDelay counts from the arrival of the coins, not from the claim, and the timer belongs to
    // the layout.
    const auto arrived = [this, &view = *currentView] {
        view.After(hideDelay, [&view] { view.OnCompleteCoinsAnimation(); }, Clock::Unscaled);
    };
    services.currencyHandler.SetAmountAnimated(services.shop.GoldBalance(), *coinsSpawnPositionTransform,
                                               currentView->IfAlive(arrived));
}

void UIFinishView::SetActiveStateOnCoinsHandler(bool isActive) const {
    services.currencyHandler.SetActive(isActive);
}

Task<> UIFinishView::Leave() {
    services.adsAppValues.isLevelRestarted = false;
    co_await ShowInterstitialAsync(services.ads, AdPlacements::continueLevel);
    FadeOut(isAnimatedHide);
    // Exit comes before LoadLevel because a layout may reset the game type there.
    currentView->Exit();
    // A layout may have credited coins without flying them, and the counter must not go on showing the old balance.
    services.currencyHandler.SetAmount(services.shop.GoldBalance());
    // The layout can outlive this call while it fades, so its late events must no longer reach the
    // popup.
    viewListeners.Clear();
    // It fades with the popup rather than vanishing from it.
    currentView->Destroy(isAnimatedHide ? animationDuration : 0);
    services.levels.LoadLevel();
    Run(services.popups.DequeuePopupAsync());
}

}  // namespace PL
