/*
 * Decides how a skin is unlocked and keeps listeners informed of coins, items and progress.
 * `TryUnlockItem` turns away owned items and then goes by unlock type: a coin purchase is settled
 * before it returns, while an ad runs as a task and reports through the callback. A purchase takes
 * the coins, announces the balance, adds the item, runs the callback and last raises
 * `itemUnlocked`.
 */
#include "economy/shop/shop_service.h"

#include "api/ads/ads_presenter.h"
#include "core/constants.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {

ShopPurchaseResult UnlockByRewardedHandler::TryUnlockItem(const ShopItemPtr& item,
                                                          IShopService::Callback successCallback) {
    if (inventory.Contains(item)) {
        return ShopPurchaseResult::AlreadyUnlocked;
    }
    scope.Run(WatchAd(item, std::move(successCallback)));
    // The answer is the same however the ad ends, so the caller must not take it for an unlock.
    return ShopPurchaseResult::CallProvider;
}

// Item and callback are taken by value, because the coroutine can outlive the call that started
// it, and references to the caller's objects would then dangle.
Task<> UnlockByRewardedHandler::WatchAd(ShopItemPtr item, IShopService::Callback successCallback) {
    const AdCallbackResult result = co_await LoadAndShowRewardedAdAsync(adsPresenter, AdPlacements::shopContentTap);
    // The order counts: an ad that failed adds no progress, and the callback is tested last, so an
    // empty one does not cost the player the step.
    if (result.success && unlockProgress.TryAddUnlockProgress(item, 1) && successCallback) {
        successCallback();
    }
}

// The relay passes the ad progress on, so that listeners need only the shop. It captures `this`,
// which ties the connection to this object's address.
ShopService::ShopService(IPrefsPersistence& persistence, ICurrency& gold, const IShopStorageService& storage,
                         IShopInventoryService& inventory, const IShopUnlockProgressService& unlockProgress,
                         UnlockByRewardedHandler& rewardedHandler)
    : persistence(persistence),
      gold(gold),
      storage(storage),
      inventory(inventory),
      unlockProgress(unlockProgress),
      rewardedHandler(rewardedHandler),
      progressRelay(unlockProgress.unlockProgressIncreased.Connect(
          [this](const ShopItemPtr& item, int progress) { unlockProgressIncreased.Raise(item, progress); })) {}

void ShopService::AddBalance(double amount, const std::string& placement) {
    // Taken before the change, since the announcement works out the difference from it: 100 plus
    // 50 gives a balance of 150 and an amount of 50.
    const double oldBalance = GoldBalance();
    gold.Add(amount);
    AnnounceBalance(oldBalance, placement);
}

int ShopService::GetUnlockProgress(const ShopItemPtr& item) const {
    switch (item->content.unlockType) {
    case ItemUnlockType::UnlockedByDefault:
        return 1;
    case ItemUnlockType::BuyInShop:
        return IsItemUnlocked(item) ? 1 : 0;
    case ItemUnlockType::UnlockByRewarded:
        // The number of steps made so far, so unlike the cases above it can exceed 1.
        return unlockProgress.GetUnlockProgress(item);
    }
    throw std::out_of_range("UnlockType");
}

ShopPurchaseResult ShopService::TryUnlockItem(const ShopItemPtr& item, Callback successUnlockCallback) {
    if (IsItemUnlocked(item)) {
        return ShopPurchaseResult::AlreadyUnlocked;
    }
    const ShopPurchaseResult result = Unlock(item, std::move(successUnlockCallback));
    if (result == ShopPurchaseResult::Success) {
        itemUnlocked.Raise(item);
    }
    return result;
}

void ShopService::UnlockAllItems() {
    for (const ShopItemPtr& item : storage.GetAllItems()) {
        if (!IsItemUnlocked(item)) {
            // Goes straight to the inventory: no coins are taken, and this service does not raise
            // `itemUnlocked`.
            inventory.TryAdd(item);
        }
    }
}

bool ShopService::TrySelectItem(const ShopItemPtr& item, const std::string& placement) {
    const bool isSelected = inventory.TrySelect(item);
    if (isSelected) {
        itemSelected.Raise(item, placement);
    }
    return isSelected;
}

bool ShopService::HasAnyAvailableToPurchaseItems() const {
    return !GetAvailableToPurchaseItems().empty();
}

bool ShopService::CanPurchaseAnyItem() const {
    // The temporary list lives until the search is over. When it is empty, the result is false.
    return std::ranges::any_of(GetAvailableToPurchaseItems(),
                               [this](const ShopItemPtr& item) { return GoldBalance() > item->content.amount; });
}

ShopPurchaseResult ShopService::Unlock(const ShopItemPtr& item, Callback successCallback) {
    switch (item->content.unlockType) {
    case ItemUnlockType::UnlockedByDefault:
        return ShopPurchaseResult::Success;
    case ItemUnlockType::BuyInShop:
        return TryPurchaseItem(item, successCallback);
    case ItemUnlockType::UnlockByRewarded:
        return rewardedHandler.TryUnlockItem(item, std::move(successCallback));
    }
    throw std::out_of_range("UnlockType");
}

ShopPurchaseResult ShopService::TryPurchaseItem(const ShopItemPtr& item, const Callback& successCallback) {
    if (!TryPayFor(item)) {
        DevLog::Warn("Not enough money");
        return ShopPurchaseResult::NotEnoughCurrency;
    }
    if (successCallback) {
        // By now the transaction in `TryPayFor` has ended and the item has been handed to the
        // inventory, so the callback can rely on both.
        successCallback();
    }
    return ShopPurchaseResult::Success;
}

bool ShopService::TryPayFor(const ShopItemPtr& item) {
    // The price and the item reach the disk together, or a kill in between would take the coins for nothing.
    const auto transaction = persistence.BeginTransaction();
    const double oldBalance = GoldBalance();
    // A currency that stores itself writes during this call, which is why the transaction is
    // already open. When the coins fall short, nothing has changed.
    if (!gold.TrySubtract(item->content.amount)) {
        return false;
    }
    // Listeners run while the transaction is open and before the item is added, so they see the
    // coins gone but the item not yet owned.
    AnnounceBalance(oldBalance, Constants::shopBalanceReasonRandomItemPurchase);
    inventory.TryAdd(item);
    return true;
}

void ShopService::AnnounceBalance(double oldBalance, const std::string& placement) {
    // Has to follow the change of balance; called earlier, it would report an amount of 0.
    balanceChanged.Raise({.balance = GoldBalance(), .amount = GoldBalance() - oldBalance, .reason = placement});
}

ShopItem::List ShopService::GetAvailableToPurchaseItems() const {
    // A copy, so the filtering below leaves the catalogue whole.
    ShopItem::List items = storage.GetAllItems();
    std::erase_if(items, [this](const ShopItemPtr& item) {
        return item->category == StorageCategory::None || item->content.unlockType != ItemUnlockType::BuyInShop ||
               IsItemUnlocked(item);
    });
    return items;
}

}  // namespace PL
