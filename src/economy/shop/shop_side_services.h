#pragma once

#include <functional>
#include <string_view>

#include "api/economy/inventory_service.h"
#include "api/economy/shop_data.h"
#include "core/persistence/migration.h"

namespace PL {

class IAnalyticsTracker;
class IDebugOptionsPanel;
class ILevelsController;
class IPreferences;
class IRemoteConfigService;
class IRemoteConfigValues;
class IServiceMenu;
class IShopService;

/// All zeros when the remote value is missing.
ShopData ReadShopData(const IRemoteConfigValues& remote);

/// The name of the item's category in reports. Throws for `None`.
std::string_view GetAnalyticsItemType(const ShopItem& item);

/// Reports the skins that the player earns and selects.
class ShopAnalytics {
public:
    ShopAnalytics(IAnalyticsTracker& tracker, const IShopService& shop, const IShopInventoryService& inventory,
                  const ILevelsController& levels);

private:
    void OnItemAchieved(const ShopItem& item);

    IAnalyticsTracker& tracker;
    const ILevelsController& levels;
    Connections connections;
};

/// Pays a player who began before there were coins for the levels already won.
class ShopCurrencyMigration final : public MigrationBase {
public:
    ShopCurrencyMigration(IPrefsPersistence& persistence, const IPreferences& preferences,
                          const IRemoteConfigValues& remote, IShopService& shop)
        : MigrationBase(persistence, "shop_currency"), preferences(preferences), remote(remote), shop(shop) {}

private:
    void Migration() override;

    const IPreferences& preferences;
    const IRemoteConfigValues& remote;
    IShopService& shop;
};

/// Decides, as each level loads, whether to point the player to the shop.
class ShopReminderPopupProvider {
public:
    ShopReminderPopupProvider(const IRemoteConfigService& remote, IPreferences& preferences,
                              const ILevelsController& levels, const MigrationBase& currencyMigration,
                              std::function<void()> openPopup);

    /// True when it opened the reminder.
    bool TryToShowReminderPopup();

private:
    bool HasShowsLeft() const;
    bool IsReminderPopupIsAbleToShow() const;

    IPreferences& preferences;
    const ILevelsController& levels;
    std::function<void()> openPopup;
    ShopData shopData;
    bool showsOnStart;
    Connection onRemoteChanged;
};

/// Offers coins and skins to testers, as soon as the service menu is enabled.
class ShopServiceMenuAction {
public:
    ShopServiceMenuAction(IShopService& shop, const IServiceMenu& serviceMenu, IDebugOptionsPanel& panel);

private:
    void AddOptionsIfEnabled();

    IShopService& shop;
    const IServiceMenu& serviceMenu;
    IDebugOptionsPanel& panel;
    Connection onMenuUpdated;
};

/// Marks the installation as one that has seen the default skins.
struct AbTestDefaultSkinPackTracker {
    explicit AbTestDefaultSkinPackTracker(IPrefsPersistence& persistence);
};

}  // namespace PL
