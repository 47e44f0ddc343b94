/*
 * Builds the shop's catalogue from three sources: the default skins, a shipped text and the remote
 * value. Both texts pass through `StorageConfig::Items`, so one set of checks covers them, and a
 * bad entry costs only itself. A text that cannot be parsed yields an empty list instead of an
 * exception.
 */
#include "economy/shop/shop_storage.h"

#include "core/constants.h"
#include "remote/keys.h"
#include "remote/remote_config.h"

namespace PL {
namespace {

/// Empty for an entry that is fit to sell.
std::string_view FaultOf(const StorageConfig::Entry& entry) {
    // Comes first because the checks below dereference the content.
    if (entry.id.empty() || !entry.content) {
        return "it lacks its id or content";
    }
    // The shop's switches throw for an unlock type they do not know, so such a value is stopped
    // here.
    if (!IsEnumerator(entry.category) || !IsEnumerator(entry.content->unlockType)) {
        return "its category or unlock type is unknown";
    }
    // A negative price would make `TrySubtract` throw at the purchase. Zero is allowed.
    return entry.content->amount < 0 ? "its amount is negative" : "";
}

}  // namespace

ShopItem::List StorageConfig::Items() const {
    ShopItem::List items;
    for (const auto& written : storage) {
        // A null in the array becomes a blank entry, whose empty id then gets it logged and left
        // out.
        const Entry entry = written.value_or(Entry());
        if (const std::string_view fault = FaultOf(entry); !fault.empty()) {
            DevLog::Error(LogCategory::Content, "Shop item \"{}\" is left out: {}", entry.id, fault);
        } else {
            items.push_back(std::make_shared<ShopItem>(entry.category, entry.id, *entry.content));
        }
    }
    return items;
}

std::string_view DefaultSkinId(StorageCategory category) {
    switch (category) {
    case StorageCategory::Rings:
        return Constants::GetDefaultBallsSkinId();
    case StorageCategory::Stick:
        return Constants::defaultSkinStickId;
    case StorageCategory::Background:
        return Constants::GetDefaultBackgroundSkinId();
    case StorageCategory::None:
        break;
    }
    return "";
}

ShopItem::List ShopDefaultStorageDataProvider::Get() const {
    ShopItem::List items;
    for (const auto category : {StorageCategory::Rings, StorageCategory::Stick, StorageCategory::Background}) {
        items.push_back(std::make_shared<ShopItem>(category, std::string(DefaultSkinId(category)), ItemContent()));
    }
    return items;
}

ShopLocalConfigStorageDataProvider::ShopLocalConfigStorageDataProvider(std::string_view text) {
    try {
        // The array has no "Storage" field around it, so it is parsed as that member's type and
        // wrapped by hand.
        items = StorageConfig{FromJson<decltype(StorageConfig::storage)>(text)}.Items();
    } catch (const JsonError& error) {
        // `items` stays empty, and the object is still usable.
        DevLog::LogException(error);
    }
}

ShopItem::List ShopRemoteConfigStorageDataProvider::Get() const {
    try {
        // A missing value gives an empty list without a report; only an exception is reported.
        return remote.GetValue(Keys::storageConfig).value_or(StorageConfig()).Items();
    } catch (const std::exception&) {
        // The shipped items serve, and the player's choice stays as it is stored.
        errors.Report(std::current_exception());
        return {};
    }
}

}  // namespace PL
