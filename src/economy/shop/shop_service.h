#pragma once

#include <functional>
#include <string>

#include "base/scope.h"
#include "economy/shop/currency.h"
#include "economy/shop/shop_inventory.h"

namespace PL {

class IAdsPresenter;

struct BalanceChangedEventArgs {
    double balance = 0;
    /// Negative when coins were spent.
    double amount = 0;
    std::string reason;
};

enum class ShopPurchaseResult {
    Success,
    NotEnoughCurrency,
    AlreadyUnlocked,
    AllItemsPurchased,
    WrongProductType,
    /// The unlock goes on through an ad; if that earns the item, the success callback says so.
    CallProvider,
};

/// The one way to the player's coins, and to unlocking and selecting skins.
class IShopService {
public:
    using Callback = std::function<void()>;

    virtual ~IShopService() = default;

    Event<const BalanceChangedEventArgs&> balanceChanged;
    /// Carries the placement. Raised also for an item that was selected already.
    Event<const ShopItemPtr&, const std::string&> itemSelected;
    /// Not raised for an item that ads unlocked.
    Event<const ShopItemPtr&> itemUnlocked;
    Event<const ShopItemPtr&, int> unlockProgressIncreased;

    virtual double GoldBalance() const = 0;
    /// `placement` names the reason. Throws for a negative amount.
    virtual void AddBalance(double amount, const std::string& placement) = 0;

    virtual bool IsItemUnlocked(const ShopItemPtr& item) const = 0;
    virtual int GetUnlockProgress(const ShopItemPtr& item) const = 0;
    /// The callback, which may be empty, runs when the item becomes owned: at once, or long after for an ad.
    virtual ShopPurchaseResult TryUnlockItem(const ShopItemPtr& item, Callback successUnlockCallback) = 0;
    virtual void UnlockAllItems() = 0;

    virtual bool IsItemSelected(const ShopItemPtr& item) const = 0;
    virtual bool TrySelectItem(const ShopItemPtr& item, const std::string& placement) = 0;

    virtual bool HasAnyAvailableToPurchaseItems() const = 0;
    /// Asks for more coins than the price, although a purchase takes the exact sum.
    virtual bool CanPurchaseAnyItem() const = 0;
};

/// Trades one watched ad for one step towards a skin.
class UnlockByRewardedHandler {
public:
    UnlockByRewardedHandler(Scheduler& scheduler, IShopUnlockProgressService& unlockProgress,
                            const IShopInventoryService& inventory, IAdsPresenter& adsPresenter)
        : unlockProgress(unlockProgress), inventory(inventory), adsPresenter(adsPresenter), scope(scheduler) {}

    ShopPurchaseResult TryUnlockItem(const ShopItemPtr& item, IShopService::Callback successCallback);

private:
    Task<> WatchAd(ShopItemPtr item, IShopService::Callback successCallback);

    IShopUnlockProgressService& unlockProgress;
    const IShopInventoryService& inventory;
    IAdsPresenter& adsPresenter;
    Scope scope;
};

/// The shop's rules over the coins, the catalogue and the inventory.
class ShopService final : public IShopService {
public:
    ShopService(IPrefsPersistence& persistence, ICurrency& gold, const IShopStorageService& storage,
                IShopInventoryService& inventory, const IShopUnlockProgressService& unlockProgress,
                UnlockByRewardedHandler& rewardedHandler);

    double GoldBalance() const override { return gold.Amount(); }
    void AddBalance(double amount, const std::string& placement) override;

    bool IsItemUnlocked(const ShopItemPtr& item) const override { return inventory.Contains(item); }
    int GetUnlockProgress(const ShopItemPtr& item) const override;
    ShopPurchaseResult TryUnlockItem(const ShopItemPtr& item, Callback successUnlockCallback) override;
    void UnlockAllItems() override;

    bool IsItemSelected(const ShopItemPtr& item) const override { return inventory.IsSelected(item); }
    bool TrySelectItem(const ShopItemPtr& item, const std::string& placement) override;

    bool HasAnyAvailableToPurchaseItems() const override;
    bool CanPurchaseAnyItem() const override;

private:
    ShopPurchaseResult Unlock(const ShopItemPtr& item, Callback successCallback);
    ShopPurchaseResult TryPurchaseItem(const ShopItemPtr& item, const Callback& successCallback);
    bool TryPayFor(const ShopItemPtr& item);
    void AnnounceBalance(double oldBalance, const std::string& placement);
    ShopItem::List GetAvailableToPurchaseItems() const;

    IPrefsPersistence& persistence;
    ICurrency& gold;
    const IShopStorageService& storage;
    IShopInventoryService& inventory;
    const IShopUnlockProgressService& unlockProgress;
    UnlockByRewardedHandler& rewardedHandler;
    Connection progressRelay;
};

}  // namespace PL
