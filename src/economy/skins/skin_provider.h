/*
 * Loads the settings of the skin selected in one shop category and hands them to callers that
 * await them. A selection event or a first request starts a load, and each load takes a number, so
 * that only the latest one may change the state. Waiters sleep on `loadEnded` and look again at
 * `settings` and `isLoading` whenever it is raised.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "api/economy/inventory_service.h"
#include "api/economy/skin_provider.h"
#include "base/scope.h"
#include "core/asset_provider.h"
#include "core/constants.h"
#include "economy/shop/shop_storage.h"

namespace PL {

/// Follows the selection in one category of the shop, and keeps that skin's settings, and no other's, in memory.
template <class T>
class SkinProvider final : public ISkinProvider<T> {
public:
    using SettingsPtr = std::shared_ptr<const T>;

    SkinProvider(Scheduler& scheduler, StorageCategory category, IShopInventoryService& inventory,
                 IAssetProvider& assetProvider, std::string customAddressPrefix = "")
        : inventory(inventory),
          category(category),
          assetProvider(assetProvider),
          customAddressPrefix(std::move(customAddressPrefix)),
          scope(scheduler) {
        scope.Listen(inventory.itemSelected, [this](const ShopItemPtr& item) { OnItemSelect(*item); });
    }

    // Returns at once when settings are present, even while a newer skin is still loading. The
    // result is null when the load has ended without an asset.
    Task<SettingsPtr> GetSettingsAsync() override {
        if (!settings && !isLoading) {
            LoadSelected();
        }
        // A loop, since the state has to be checked again after each wake-up: another load may
        // have begun in the meantime.
        while (!settings && isLoading) {
            co_await NextRaise(loadEnded);
        }
        co_return settings;
    }

    Task<> Configure() override { co_await GetSettingsAsync(); }

private:
    void OnItemSelect(const ShopItem& item) {
        if (item.category == category) {
            scope.Run(LoadSettings(item.id));
        }
    }

    void LoadSelected() {
        // If the counter goes from 0 to 1 during `GetSelected`, the selection event has already
        // begun a load, and a second one is skipped.
        const int requestsBefore = latestRequest;
        const ShopItemPtr item = inventory.GetSelected(category);
        // Asking may itself have selected the default, and so have started its load.
        if (latestRequest == requestsBefore) {
            scope.Run(LoadSettings(item ? item->id : DefaultId()));
        }
    }

    Task<> LoadSettings(std::string id) {
        const int request = ++latestRequest;
        isLoading = true;
        std::string address = customAddressPrefix + id;
        if (!co_await assetProvider.IsAssetExistAsync(address)) {
            address = Constants::skinsAddressPrefix + id;
        }
        const SettingsPtr loaded = co_await assetProvider.template LoadAssetAsync<T>(address);
        // With loads 1 and 2 under way, load 1 finds 2 here and only gives back its asset. It
        // leaves `isLoading` set, because load 2 will end the wait.
        if (request != latestRequest) {
            ReleaseUnlessActive(address);
        } else if (!loaded && !settings && id != DefaultId()) {
            // Reached only while there is nothing to show; otherwise a failed load keeps the
            // previous skin. The check against the default id stops this from recurring forever.
            co_await LoadSettings(DefaultId());
        } else {
            FinishLoad(address, loaded);
        }
    }

    void FinishLoad(const std::string& address, const SettingsPtr& loaded) {
        isLoading = false;
        if (loaded) {
            // The new path becomes active before the old one is compared with it, so loading the
            // same address again doesn't unload it.
            const std::string previousPath = std::exchange(activeItemPath, address);
            settings = loaded;
            this->skinChanged.Raise(loaded);
            ReleaseUnlessActive(previousPath);
        }
        // Raised after a failure too, or the waiters would never resume.
        loadEnded.Raise();
    }

    void ReleaseUnlessActive(const std::string& address) {
        if (!address.empty() && address != activeItemPath) {
            assetProvider.UnloadAsset(address);
        }
    }

    std::string DefaultId() const { return std::string(DefaultSkinId(category)); }

    IShopInventoryService& inventory;
    StorageCategory category;
    IAssetProvider& assetProvider;
    std::string customAddressPrefix;
    std::string activeItemPath;
    SettingsPtr settings;
    int latestRequest = 0;
    bool isLoading = false;
    Event<> loadEnded;
    Scope scope;
};

}  // namespace PL
