#pragma once

#include <string>

#include "api/economy/inventory_service.h"
#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"
#include "economy/storage/item_records.h"

namespace PL {

/// Counts the steps towards items that are earned bit by bit, and hands an item over with its last step.
template <class TItem>
class IUnlockProgressService {
public:
    using ItemPtr = TItem::Ptr;

    virtual ~IUnlockProgressService() = default;

    /// Carries the item's new total.
    Event<const ItemPtr&, int> unlockProgressIncreased;
    Event<const ItemPtr&> itemUnlocked;

    /// Loads the stored record again.
    virtual void Configure() = 0;
    /// 0 again once the item is unlocked.
    virtual int GetUnlockProgress(const ItemPtr& item) const = 0;
    /// True only when this call unlocked the item.
    virtual bool TryAddUnlockProgress(const ItemPtr& item, int progress) = 0;
};

/// Unlock progress that ends in an inventory. A subclass says where it is stored and when an item is earned, and
/// calls `Configure` as it is made.
template <class TItem>
class UnlockStorageItemProgressServiceBase : public IUnlockProgressService<TItem> {
public:
    using ItemPtr = TItem::Ptr;

    void Configure() final { data = UnlockProgressData::Load(ProgressDataJson()); }
    int GetUnlockProgress(const ItemPtr& item) const final { return data.GetProgress(item->id); }

    bool TryAddUnlockProgress(const ItemPtr& item, int progress) final {
        if (!data.TryAdd(item->id, progress)) {
            return false;
        }
        this->unlockProgressIncreased.Raise(item, GetUnlockProgress(item));
        if (!IsUnlocked(item)) {
            Save();
            return false;
        }
        {
            // The item and the end of its progress reach the disk together, or a kill between them would leave steps
            // stored towards an item already owned.
            const auto transaction = persistence.BeginTransaction();
            inventory.TryAdd(item);
            data.Remove(item->id);
            Save();
        }
        this->itemUnlocked.Raise(item);
        return true;
    }

protected:
    UnlockStorageItemProgressServiceBase(IInventoryService<TItem>& inventory, IPrefsPersistence& persistence)
        : inventory(inventory), persistence(persistence) {}

    virtual std::string ProgressDataJson() const = 0;
    virtual void SetProgressDataJson(const std::string& json) = 0;
    virtual bool IsUnlocked(const ItemPtr& item) const = 0;

private:
    void Save() {
        const std::string json = ToJson(data);
        SetProgressDataJson(json);
        DevLog::Debug("[UnlockProgress] Save: {}", json);
    }

    IInventoryService<TItem>& inventory;
    IPrefsPersistence& persistence;
    UnlockProgressData data;
};

}  // namespace PL
