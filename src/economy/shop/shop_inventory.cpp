/*
 * Binds the generic inventory and unlock progress to the shop's skins. The base classes work with
 * JSON text, and the overrides here pass that text to and from the preferences.
 */
#include "economy/shop/shop_inventory.h"

#include "core/constants.h"
#include "core/persistence/preferences.h"

namespace PL {

ShopInventoryService::ShopInventoryService(IPreferences& preferences, const IShopStorageService& storage,
                                           ErrorSink& errors)
    : InventoryServiceBase(
          storage, errors,
          {Constants::defaultSkinBallsId, Constants::defaultSkinStickId, Constants::defaultSkinBackgroundId}, false),
      preferences(preferences) {}

std::string ShopInventoryService::InventoryJson() const {
    return preferences.ShopInventoryJson();
}

void ShopInventoryService::SetInventoryJson(const std::string& json) {
    preferences.SetShopInventoryJson(json);
}

void ShopInventoryService::SetInventoryJsonAside(const std::string& damaged) {
    preferences.SetShopInventoryJsonAside(damaged);
}

void ShopInventoryService::OnConfigure() {
    for (const ShopItemPtr& item : storage.GetAllItems()) {
        // Brings in free items that the inventory does not hold yet; one that is held is passed
        // over, so a repeated run adds nothing twice.
        if (item->content.unlockType == ItemUnlockType::UnlockedByDefault && !Contains(item)) {
            TryAdd(item);
        }
    }
}

ShopUnlockProgressService::ShopUnlockProgressService(IPreferences& preferences, IPrefsPersistence& persistence,
                                                     IShopInventoryService& inventory)
    : UnlockStorageItemProgressServiceBase(inventory, persistence), preferences(preferences) {
    // Called from this body because virtual calls reach the overrides below only once the base is
    // built, and `preferences` is set only after that.
    Configure();
}

std::string ShopUnlockProgressService::ProgressDataJson() const {
    return preferences.UnlockStorageItemProgressJson();
}

void ShopUnlockProgressService::SetProgressDataJson(const std::string& json) {
    preferences.SetUnlockStorageItemProgressJson(json);
}

bool ShopUnlockProgressService::IsUnlocked(const ShopItemPtr& item) const {
    // Reaching the amount is enough: with an amount of 3, progress 2 is locked and 3 is unlocked.
    return GetUnlockProgress(item) >= item->content.amount;
}

}  // namespace PL
