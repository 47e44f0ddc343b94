#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "api/economy/storage_item.h"
#include "base/enum.h"
#include "base/event.h"
#include "core/dev_log.h"

namespace PL {

/// Items by category. Both the categories and their items keep the order in which they were added.
template <class TItem>
class StorageDictionary {
public:
    using Category = TItem::Category;
    using List = TItem::List;

    void AddItem(const TItem::Ptr& item, bool allowDuplicates) {
        List& list = ListFor(item->category);
        if (allowDuplicates || !FindItem(list, item->id)) {
            list.push_back(item);
        }
    }

    void AddRange(const List& items, bool allowDuplicates) {
        for (const auto& item : items) {
            AddItem(item, allowDuplicates);
        }
    }

    void JoinRef(const StorageDictionary* source) {
        if (!source) {
            DevLog::Error("Source is null");
            return;
        }
        AddRange(source->All(), true);
    }

    /// Adds an empty list for a category that has none yet.
    List& ListFor(Category category) {
        const auto found = std::ranges::find(lists, category, &Entry::first);
        return found != lists.end() ? found->second : lists.emplace_back(category, List()).second;
    }

    const List& At(Category category) const {
        const auto found = std::ranges::find(lists, category, &Entry::first);
        return found != lists.end() ? found->second : throw std::out_of_range("category");
    }

    List All() const {
        List all;
        for (const auto& [category, items] : lists) {
            all.insert(all.end(), items.begin(), items.end());
        }
        return all;
    }

    static TItem::Ptr FindItem(const List& items, std::string_view id) {
        const auto found = std::ranges::find(items, id, &TItem::id);
        return found != items.end() ? *found : nullptr;
    }

private:
    using Entry = std::pair<Category, List>;

    std::vector<Entry> lists;
};

/// One source of catalogue items.
template <class TItem>
class IStorageDataProvider {
public:
    virtual ~IStorageDataProvider() = default;

    /// Empty when the source has nothing or can't be read.
    virtual TItem::List Get() const = 0;
};

/// The read-only catalogue of what a player can own. Lookups before `Configure` throw.
template <class TItem>
class IStorageService {
public:
    using Category = TItem::Category;
    using ItemPtr = TItem::Ptr;
    using List = TItem::List;

    virtual ~IStorageService() = default;

    Event<> itemsChanged;

    virtual void Configure() = 0;
    virtual List GetAllItems() const = 0;
    /// The list lasts until the next `Configure`; its items last as long as anyone holds them.
    virtual const List& GetItems(Category category) const = 0;
    virtual ItemPtr GetItem(std::string_view id) const = 0;
    virtual ItemPtr GetItem(Category category, std::string_view id) const = 0;
    virtual ItemPtr GetDefaultFrom(Category category) const = 0;
};

/// A catalogue merged from providers. Within a category, the first provider to list an id wins.
template <class TItem>
class BasicStorageService : public IStorageService<TItem> {
public:
    using Category = TItem::Category;
    using ItemPtr = TItem::Ptr;
    using List = TItem::List;
    using Providers = std::vector<const IStorageDataProvider<TItem>*>;

    explicit BasicStorageService(Providers providers) : providers(std::move(providers)) {}

    void Configure() override {
        items = Dictionary();
        for (const auto* provider : providers) {
            items->AddRange(provider->Get(), false);
        }
        for (const auto& category : enumerators<Category>) {
            items->ListFor(category.value);
        }
        this->itemsChanged.Raise();
    }

    List GetAllItems() const override { return Configured().All(); }
    const List& GetItems(Category category) const override { return Configured().At(category); }
    ItemPtr GetItem(std::string_view id) const override { return Dictionary::FindItem(GetAllItems(), id); }

    ItemPtr GetItem(Category category, std::string_view id) const override {
        return Dictionary::FindItem(GetItems(category), id);
    }

    ItemPtr GetDefaultFrom(Category category) const override {
        const List& list = GetItems(category);
        return list.empty() ? nullptr : list.front();
    }

private:
    using Dictionary = StorageDictionary<TItem>;

    const Dictionary& Configured() const {
        return items ? *items : throw std::logic_error("The catalogue is not configured");
    }

    Providers providers;
    std::optional<Dictionary> items;
};

}  // namespace PL
