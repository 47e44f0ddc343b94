/*
 * Gathers the helpers around the shop: reports, the coin migration, the reminder popup and the
 * tester options. They act through the shop's interface and its events and keep no balance or
 * inventory of their own. The reminder alone has rules that span sessions; its show count and last
 * level live in the preferences, its limits in the remote shop data.
 */
#include "economy/shop/shop_side_services.h"

#include "api/device/service_menu.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/constants.h"
#include "core/persistence/preferences.h"
#include "economy/shop/shop_service.h"
#include "remote/keys.h"

namespace PL {

ShopData ReadShopData(const IRemoteConfigValues& remote) {
    return remote.GetValueOrShipped(Keys::shopData).value_or(ShopData());
}

std::string_view GetAnalyticsItemType(const ShopItem& item) {
    switch (item.category) {
    case StorageCategory::Rings:
        return Constants::shopItemTypeRings;
    case StorageCategory::Stick:
        return Constants::shopItemTypeFlask;
    case StorageCategory::Background:
        return Constants::shopItemTypeBackground;
    case StorageCategory::None:
        break;
    }
    // Reached by `None` and by a value that no case names.
    throw std::out_of_range("Category");
}

ShopAnalytics::ShopAnalytics(IAnalyticsTracker& tracker, const IShopService& shop,
                             const IShopInventoryService& inventory, const ILevelsController& levels)
    : tracker(tracker), levels(levels) {
    connections +=
        shop.itemSelected.Connect([&tracker, &levels](const ShopItemPtr& item, const std::string& placement) {
            TrackItemApply(tracker, levels.CurrentLevelIndex(), placement, item->id);
        });
    // A purchase raises both, and so is reported twice.
    connections += shop.itemUnlocked.Connect([this](const ShopItemPtr& item) { OnItemAchieved(*item); });
    connections += inventory.itemAdded.Connect([this](const ShopItemPtr& item) { OnItemAchieved(*item); });
}

void ShopAnalytics::OnItemAchieved(const ShopItem& item) {
    // Free skins enter the inventory without the player's doing, and would otherwise be reported
    // as achievements.
    if (item.content.unlockType != ItemUnlockType::UnlockedByDefault) {
        TrackShopContentAchieve(tracker, levels.CurrentLevelIndex(), item.id);
    }
}

void ShopCurrencyMigration::Migration() {
    const double levelsWon = preferences.TotalLevelIndex();
    // With 40 levels won and a reward of 10, this adds 400. Missing shop data makes the reward 0,
    // which `AddBalance` accepts.
    shop.AddBalance(levelsWon * ReadShopData(remote).levelCompleteReward, Constants::shopBalanceReasonMigration);
}

// `showsOnStart` is worked out here once, by a member that reads `preferences`, `levels` and
// `shopData`. Those three must stay declared before it, or it would read them uninitialised. Later
// remote changes replace `shopData` but not the flag.
ShopReminderPopupProvider::ShopReminderPopupProvider(const IRemoteConfigService& remote, IPreferences& preferences,
                                                     const ILevelsController& levels,
                                                     const MigrationBase& currencyMigration,
                                                     std::function<void()> openPopup)
    : preferences(preferences),
      levels(levels),
      openPopup(std::move(openPopup)),
      shopData(ReadShopData(remote)),
      showsOnStart(currencyMigration.IsMigrationOccurredInCurrentSession() && IsReminderPopupIsAbleToShow()),
      onRemoteChanged(remote.remoteConfigChanged.Connect([this, &remote] { shopData = ReadShopData(remote); })) {}

bool ShopReminderPopupProvider::TryToShowReminderPopup() {
    // The start flag opens the reminder without asking about levels again, so the limit is tested
    // first, on its own. The exchange uses the flag up at the first call that gets past the limit;
    // later calls go by the level rules.
    if (!HasShowsLeft() || !(std::exchange(showsOnStart, false) || IsReminderPopupIsAbleToShow())) {
        return false;
    }
    // Both records are written before the popup opens, so a second call on the same level finds
    // zero levels since the last show and declines.
    preferences.SetShowShopPopupReminderShowCount(preferences.ShowShopPopupReminderShowCount() + 1);
    preferences.SetShopPopupReminderLastShowedLevelIndex(levels.TotalLevelIndex());
    openPopup();
    return true;
}

bool ShopReminderPopupProvider::HasShowsLeft() const {
    // With a limit of 3, counts 0, 1 and 2 pass and 3 does not. A limit of 0 turns the reminder
    // off.
    return preferences.ShowShopPopupReminderShowCount() < shopData.shopPopupShowCount;
}

bool ShopReminderPopupProvider::IsReminderPopupIsAbleToShow() const {
    if (!HasShowsLeft()) {
        return false;
    }
    const int64_t level = levels.TotalLevelIndex();
    // Before the first show there is no last level to count from, so a starting level decides.
    if (preferences.ShowShopPopupReminderShowCount() == 0) {
        return level >= shopData.shopPopupStartShowingLevelIndex;
    }
    const int64_t levelsSince = level - preferences.ShopPopupReminderLastShowedLevelIndex();
    // With a frequency of 5 and the last show at level 10, levels 15 and 20 qualify and 12 does
    // not. Zero levels since would also divide evenly, hence the first test; the second must come
    // before the remainder, which is undefined for a divisor of 0.
    return levelsSince != 0 && shopData.shopPopupFrequency != 0 && levelsSince % shopData.shopPopupFrequency == 0;
}

ShopServiceMenuAction::ShopServiceMenuAction(IShopService& shop, const IServiceMenu& serviceMenu,
                                             IDebugOptionsPanel& panel)
    : shop(shop),
      serviceMenu(serviceMenu),
      panel(panel),
      onMenuUpdated(serviceMenu.serviceMenuUpdated.Connect([this] { AddOptionsIfEnabled(); })) {
    // The menu may be enabled already, in which case waiting for an update could leave the options
    // out. The connection is made before this call, so that the call can also end it.
    AddOptionsIfEnabled();
}

void ShopServiceMenuAction::AddOptionsIfEnabled() {
    if (!serviceMenu.IsMenuEnabled()) {
        return;
    }
    panel.AddOption({"Add 1000 gold", [this] { shop.AddBalance(1000, "service_menu"); }, "Skins"});
    panel.AddOption({"Unlock all skins", [this] { shop.UnlockAllItems(); }, "Skins"});
    // Stops listening once the options are in; another update would add them a second time.
    onMenuUpdated.Disconnect();
}

AbTestDefaultSkinPackTracker::AbTestDefaultSkinPackTracker(IPrefsPersistence& persistence) {
    // The action is empty, so the call matters only for what the invoker does with its key.
    OneTimeInvoker(persistence, "ab_test.default_skin_pack", [] {}).Invoke();
}

}  // namespace PL
