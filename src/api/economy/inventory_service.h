#pragma once

#include <functional>

#include "api/economy/storage_item.h"
#include "base/event.h"

namespace PL {

/// Knows which items of a catalogue the player owns, and which one is selected in each category. Every change is
/// stored at once. Ownership goes by id alone, whatever the category.
template <class TItem>
class IInventoryService {
public:
    using Category = TItem::Category;
    using ItemPtr = TItem::Ptr;
    using Predicate = std::function<bool(const TItem&)>;

    virtual ~IInventoryService() = default;

    Event<const ItemPtr&> itemAdded;
    Event<const ItemPtr&> itemRemoved;
    Event<const ItemPtr&> itemSelected;

    /// Loads the stored record. The catalogue must be configured first.
    virtual void Configure() = 0;

    virtual bool Contains(const ItemPtr& item) const = 0;
    virtual bool TryAdd(const ItemPtr& item) = 0;
    virtual bool TryRemove(const ItemPtr& item) = 0;
    /// The owned items, in catalogue order.
    virtual TItem::List GetItemsByCategory(Category category, const Predicate& predicate) const = 0;

    /// Whether the item is the one shown as chosen.
    virtual bool IsSelected(const ItemPtr& item) const = 0;
    /// Selects the default first if nothing is chosen yet, so it may raise `itemSelected`. While the catalogue lacks
    /// the chosen item, gives its category's default and keeps the choice. Null for a category without items.
    virtual ItemPtr GetSelected(Category category) = 0;
    /// Refuses an item that is not owned.
    virtual bool TrySelect(const ItemPtr& item) = 0;
    virtual void SelectInternal(const ItemPtr& item, bool notify) = 0;
    virtual ItemPtr SelectDefault(Category category) = 0;
};

using IShopInventoryService = IInventoryService<ShopItem>;

}  // namespace PL
