#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/storage/storage_service.h"

namespace PL {

class IRemoteConfigValues;

using IShopStorageDataProvider = IStorageDataProvider<ShopItem>;
using IShopStorageService = IStorageService<ShopItem>;

/// The catalogue of ring, stick and background skins.
class ShopStorageService final : public BasicStorageService<ShopItem> {
public:
    using BasicStorageService::BasicStorageService;
};

/// The remote value "Storage_Config".
struct StorageConfig {
    /// An item as it was written, before anyone has checked it.
    struct Entry {
        void MapJson(JsonFields& f) {
            f("Id", id);
            f("Content", content);
            f("Category", category);
        }

        std::string id;
        std::optional<ItemContent> content;
        StorageCategory category = StorageCategory::Rings;
    };

    /// Logs and leaves out the entries that the shop could not sell.
    ShopItem::List Items() const;

    void MapJson(JsonFields& f) { f("Storage", storage); }

    std::vector<std::optional<Entry>> storage;
};

/// The id of the skin that every player has in a category; empty for `None`.
std::string_view DefaultSkinId(StorageCategory category);

/// The three skins that every player has. They come first in the catalogue, so no other source can put a price on them.
class ShopDefaultStorageDataProvider final : public IShopStorageDataProvider {
public:
    ShopItem::List Get() const override;
};

/// The items of a shipped text that holds a bare JSON array.
class ShopLocalConfigStorageDataProvider final : public IShopStorageDataProvider {
public:
    explicit ShopLocalConfigStorageDataProvider(std::string_view text);

    ShopItem::List Get() const override { return items; }

private:
    ShopItem::List items;
};

/// The items of the remote value, as it is when asked.
class ShopRemoteConfigStorageDataProvider final : public IShopStorageDataProvider {
public:
    ShopRemoteConfigStorageDataProvider(const IRemoteConfigValues& remote, ErrorSink& errors)
        : remote(remote), errors(errors) {}

    ShopItem::List Get() const override;

private:
    const IRemoteConfigValues& remote;
    ErrorSink& errors;
};

}  // namespace PL
