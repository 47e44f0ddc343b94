/*
 * Takes the daily gift, pays its coins and plays the popup that shows it. The calls build on one
 * another: the first stores the gift, the payment stores the old balance and the amount, and the
 * click that ends the popup animates the counter to their sum.
 */
#include "daily/goals/view/gift_popup_provider.h"

#include "core/constants.h"
#include "core/persistence/prefs_persistence.h"
#include "economy/shop/shop_service.h"
#include "economy/view/coin_counter.h"
#include "ui/popup_manager.h"

namespace PL {

bool UIGiftPopupProvider::IsDailyGiftPopupCanBeShown() {
    giftToOpen = services.finishScreenGiftsDistributor.TryOpenDailyEventGift();
    return giftToOpen.has_value();
}

void UIGiftPopupProvider::AddCoinsToBalance() {
    if (giftToOpen && !giftToOpen->giftOutput.empty()) {
        coinsRewardAmount = giftToOpen->giftOutput.front().coinsAmount;
    }
    goldBalanceBeforeClaim = services.shopService.GoldBalance();
    // Held to the end of the method, so that the payment and the gathering of the gift fall into
    // one transaction.
    const auto transaction = services.persistence.BeginTransaction();
    services.shopService.AddBalance(coinsRewardAmount, Constants::shopBalanceReasonDailyGoalGift);
    if (giftToOpen && giftToOpen->gatherGiftOutput) {
        giftToOpen->gatherGiftOutput();
    }
}

void UIGiftPopupProvider::ShowDailyEventGiftPopup() {
    if (!giftToOpen) {
        return;
    }
    GiftsDistributionPopup* popup = services.popupManager.Create<GiftsDistributionPopup>(UIPopup::GiftPopup);
    giftPopup = popup;
    popup->SetParent(giftScreenContainer, false);
    nextClicked = popup->onNextButtonClickedWhenGiftOpened.Connect([this] { PlayReturnToScreenViewAnimation(); });
    popup->NewSequence()
        .AppendInterval(delayBeforeOpenGifts)
        .AppendCallback([this, popup] {
            showGift.Raise();
            popup->Setup(*giftToOpen);
        })
        .SetUnscaled();
}

void UIGiftPopupProvider::PlayReturnToScreenViewAnimation() {
    // Dropped first, so that another press does not start the return again.
    nextClicked = {};
    GiftsDistributionPopup* popup = giftPopup.Get();
    popup->Hide(true);
    // With 500 before the claim and a gift of 50, the counter runs to 550.
    services.shopCurrencyHandler.SetAmountAnimated(goldBalanceBeforeClaim + coinsRewardAmount,
                                                   popup->CoinsTransformPoint());
    hideGift.Raise();
}

}  // namespace PL
