#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/economy/inventory_service.h"
#include "base/event.h"
#include "core/dev_log.h"
#include "economy/storage/item_records.h"
#include "economy/storage/storage_service.h"

namespace PL {

/// An inventory over any catalogue, kept as one JSON text. A subclass says where that text is stored.
template <class TItem>
class InventoryServiceBase : public IInventoryService<TItem> {
public:
    using Category = TItem::Category;
    using ItemPtr = TItem::Ptr;
    using Predicate = IInventoryService<TItem>::Predicate;

    void Configure() final {
        const std::string text = InventoryJson();
        std::optional<InventoryData> loaded = InventoryData::TryLoad(text);
        const bool isDamaged = !loaded;
        // The owned items are bought progress: what can still be made out of a damaged record stays, and the record
        // itself is kept for whoever wants to know what happened. The rest is saved at once, or each start would find
        // the same damage again.
        if (isDamaged) {
            loaded = InventoryData::Salvage(text);
            SetInventoryJsonAside(text);
        }
        data = std::move(*loaded);
        for (const std::string& id : unlockedByDefault) {
            data.TryAdd(id, false);
        }
        if (isDamaged) {
            data.DropUnownedSelections();
            Save();
        }
        OnConfigure();
    }

    bool Contains(const ItemPtr& item) const final { return data.Contains(item->id); }

    bool TryAdd(const ItemPtr& item) final {
        if (!data.TryAdd(item->id, stackable)) {
            return false;
        }
        Save();
        this->itemAdded.Raise(item);
        return true;
    }

    bool TryRemove(const ItemPtr& item) final {
        if (!data.TryRemove(item->id, stackable)) {
            return false;
        }
        this->itemRemoved.Raise(item);
        const ItemPtr selected = GetSelected(item->category);
        if (selected && selected->id == item->id && !Contains(item)) {
            SelectDefault(item->category);
        }
        Save();
        return true;
    }

    TItem::List GetItemsByCategory(Category category, const Predicate& predicate) const final {
        auto items = storage.GetItems(category);
        std::erase_if(items, [&](const ItemPtr& item) { return !Contains(item) || (predicate && !predicate(*item)); });
        return items;
    }

    /// The item shown: the chosen one, or its category's default while the catalogue lacks it.
    bool IsSelected(const ItemPtr& item) const final {
        const std::string chosen = data.GetSelected(EnumName(item->category));
        if (chosen == item->id) {
            return true;
        }
        const ItemPtr shown = chosen.empty() ? nullptr : Shown(item->category, chosen);
        return shown && shown->id == item->id;
    }

    ItemPtr GetSelected(Category category) final {
        try {
            const std::string chosen = data.GetSelected(EnumName(category));
            return chosen.empty() ? SelectDefault(category) : Shown(category, chosen);
        } catch (const std::exception&) {
            // Callers take a missing selection as "nothing to dress", which is the best a broken catalogue allows;
            // the failure itself is the game's to count and report.
            errors.Report(std::current_exception());
            return nullptr;
        }
    }

    bool TrySelect(const ItemPtr& item) final {
        if (!Contains(item)) {
            DevLog::Error("Item {} not unlocked", item->id);
            return false;
        }
        // The default that stands in for a missing choice becomes the choice once the player takes it.
        if (data.GetSelected(EnumName(item->category)) != item->id) {
            SelectInternal(item, true);
        }
        return true;
    }

    void SelectInternal(const ItemPtr& item, bool notify) final {
        data.Select(EnumName(item->category), item->id);
        Save();
        if (notify) {
            this->itemSelected.Raise(item);
        }
    }

    ItemPtr SelectDefault(Category category) final {
        ItemPtr item = storage.GetDefaultFrom(category);
        if (item) {
            SelectInternal(item, true);
        }
        return item;
    }

protected:
    /// A stackable inventory counts how many of an item the player has.
    InventoryServiceBase(const IStorageService<TItem>& storage, ErrorSink& errors,
                         std::vector<std::string> unlockedByDefault, bool stackable)
        : storage(storage), errors(errors), unlockedByDefault(std::move(unlockedByDefault)), stackable(stackable) {}

    virtual std::string InventoryJson() const = 0;
    virtual void SetInventoryJson(const std::string& json) = 0;
    /// Keeps a stored text that could not be read in full, and tells the player.
    virtual void SetInventoryJsonAside(const std::string& damaged) = 0;
    virtual void OnConfigure() {}

    const IStorageService<TItem>& storage;

private:
    /// A catalogue may lack the chosen item only for now: one that could not be read, or a remote one that left it out
    /// and may bring it back. So the choice stays stored, and the default is shown meanwhile.
    ItemPtr Shown(Category category, std::string_view chosen) const {
        const ItemPtr item = storage.GetItem(category, chosen);
        return item ? item : storage.GetDefaultFrom(category);
    }

    ErrorSink& errors;

    void Save() {
        const std::string json = ToJson(data);
        SetInventoryJson(json);
        DevLog::Debug("[Inventory] Save: {}", json);
    }

    std::vector<std::string> unlockedByDefault;
    bool stackable;
    InventoryData data;
};

}  // namespace PL
