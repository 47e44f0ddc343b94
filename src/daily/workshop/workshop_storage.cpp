/*
 * Supplies the car catalogue from the remote value, and connects the shared inventory and unlock
 * progress logic to the workshop's own preference records.
 */
#include "daily/workshop/workshop_storage.h"

#include "core/persistence/preferences.h"
#include "remote/keys.h"

namespace PL {

WorkshopItem::List WorkshopRemoteConfigStorageDataProvider::Get() const {
    std::optional<WorkshopConfig> config = remote.GetValue(Keys::workshopConfig);
    if (!config) {
        DevLog::Error("[Workshop] No car in \"{}\"", Keys::workshopConfig.rawValue);
        return {};
    }
    // Null entries are dropped along with cars without looks. The rest keep their order, which the
    // providers' stored index counts on.
    std::erase_if(config->storageItems, [this](const WorkshopItemPtr& item) {
        if (item && hasLooks(item->id)) {
            return false;
        }
        DevLog::Error("[Workshop] A car without looks is left out: {}", item ? item->id : "");
        return true;
    });
    return config->storageItems;
}

std::string WorkshopInventoryService::InventoryJson() const {
    return preferences.WorkshopInventoryJson();
}

void WorkshopInventoryService::SetInventoryJson(const std::string& json) {
    preferences.SetWorkshopInventoryJson(json);
}

void WorkshopInventoryService::SetInventoryJsonAside(const std::string& damaged) {
    preferences.SetWorkshopInventoryJsonAside(damaged);
}

WorkshopUnlockProgressService::WorkshopUnlockProgressService(IPreferences& preferences, IPrefsPersistence& persistence,
                                                             IInventoryService<WorkshopItem>& inventory)
    : UnlockStorageItemProgressServiceBase(inventory, persistence), preferences(preferences) {
    // Called here rather than left to the base constructor, because only now is `preferences`
    // bound and do virtual calls reach the overrides below.
    Configure();
}

std::string WorkshopUnlockProgressService::ProgressDataJson() const {
    return preferences.UnlockWorkshopItemProgressJson();
}

void WorkshopUnlockProgressService::SetProgressDataJson(const std::string& json) {
    preferences.SetUnlockWorkshopItemProgressJson(json);
}

bool WorkshopUnlockProgressService::IsUnlocked(const WorkshopItemPtr& item) const {
    // Needs a non-null item. With 5 steps asked, 4 is not enough, while 5 or a surplus such as 7
    // counts as finished.
    return GetUnlockProgress(item) >= item->content.amount;
}

}  // namespace PL
