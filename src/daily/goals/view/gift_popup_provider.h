#pragma once

#include <optional>

#include "api/daily/daily_goals.h"
#include "economy/gifts/gift_popup.h"

namespace PL {

class IPrefsPersistence;
class IShopService;
class UIPopupManager;
class UIShopCurrencyHandler;

/// Pays the day's gift on a finish screen and opens it there; once the player has seen it, flies its coins to the
/// counter and lets the screen go on.
class UIGiftPopupProvider final : public Node, public IGiftPopupProvider {
public:
    struct Services {
        IFinishScreenGiftsDistributor& finishScreenGiftsDistributor;
        IShopService& shopService;
        UIPopupManager& popupManager;
        UIShopCurrencyHandler& shopCurrencyHandler;
        IPrefsPersistence& persistence;
    };

    /// The popup goes under `giftScreenContainer`, and dies with it.
    UIGiftPopupProvider(Node& parent, const Services& services, Widget& giftScreenContainer)
        : Node(parent), services(services), giftScreenContainer(giftScreenContainer) {}

    bool IsDailyGiftPopupCanBeShown() override;
    /// Records the gift with its payment, so that quitting before the box opens neither pays twice nor loses it.
    void AddCoinsToBalance() override;
    void ShowDailyEventGiftPopup() override;

    float delayBeforeOpenGifts = 1;

private:
    void PlayReturnToScreenViewAnimation();

    const Services services;
    Widget& giftScreenContainer;
    Handle<GiftsDistributionPopup> giftPopup;
    std::optional<GiftInfo> giftToOpen;
    double goldBalanceBeforeClaim = 0;
    int coinsRewardAmount = 0;
    Connection nextClicked;
};

}  // namespace PL
