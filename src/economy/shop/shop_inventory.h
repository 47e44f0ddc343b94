/*
 * Declares who owns which skin and how far ads have brought the others. The progress service is
 * given the inventory, so the inventory has to be built first. Both leave the logic to their bases
 * and supply the storage.
 */
#pragma once

#include <string>

#include "economy/shop/shop_storage.h"
#include "economy/storage/inventory_service_base.h"
#include "economy/storage/unlock_progress_service.h"

namespace PL {

class IPreferences;

/// The skins that the player owns and has selected.
class ShopInventoryService final : public InventoryServiceBase<ShopItem> {
public:
    ShopInventoryService(IPreferences& preferences, const IShopStorageService& storage, ErrorSink& errors);

private:
    std::string InventoryJson() const override;
    void SetInventoryJson(const std::string& json) override;
    // Uses a setter of its own, apart from the one for the live inventory.
    void SetInventoryJsonAside(const std::string& damaged) override;
    void OnConfigure() override;

    IPreferences& preferences;
};

using IShopUnlockProgressService = IUnlockProgressService<ShopItem>;

/// The ads watched towards each skin that is paid for in ads.
class ShopUnlockProgressService final : public UnlockStorageItemProgressServiceBase<ShopItem> {
public:
    ShopUnlockProgressService(IPreferences& preferences, IPrefsPersistence& persistence,
                              IShopInventoryService& inventory);

private:
    std::string ProgressDataJson() const override;
    void SetProgressDataJson(const std::string& json) override;
    // Compares the progress with the amount in the item's content, which for these items counts
    // ads and not coins.
    bool IsUnlocked(const ShopItemPtr& item) const override;

    IPreferences& preferences;
};

}  // namespace PL
