#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

namespace PL {

/// One thing that a player can own. Items are shared and may outlive the catalogue that listed them, so they are told
/// apart by id, never by address.
template <class TCategory, class TContent>
struct StorageItem {
    using Category = TCategory;
    using Ptr = std::shared_ptr<const StorageItem>;
    using List = std::vector<Ptr>;

    void MapJson(JsonFields& f) {
        f("Id", id);
        f("Content", content);
        f("Category", category);
    }

    TCategory category{};
    std::string id;
    TContent content{};
};

/// The kinds of skin. The names are keys of the stored inventory.
enum class StorageCategory { None = -1, Rings = 0, Stick = 1, Background = 2 };

enum class ItemUnlockType { UnlockedByDefault = 0, BuyInShop = 2, UnlockByRewarded = 3 };

/// How a shop item is obtained.
struct ItemContent {
    void MapJson(JsonFields& f) {
        f("UnlockType", unlockType);
        f("Amount", amount);
    }

    ItemUnlockType unlockType = ItemUnlockType::UnlockedByDefault;
    /// The price in coins, or the number of ads to watch.
    int amount = 0;
};

using ShopItem = StorageItem<StorageCategory, ItemContent>;
using ShopItemPtr = ShopItem::Ptr;

}  // namespace PL
