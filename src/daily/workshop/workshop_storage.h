#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/daily/workshop_service.h"
#include "economy/storage/inventory_service_base.h"
#include "economy/storage/storage_service.h"
#include "economy/storage/unlock_progress_service.h"

namespace PL {

class IPreferences;
class IRemoteConfigValues;

/// The remote value "workshop_config".
struct WorkshopConfig {
    void MapJson(JsonFields& f) { f("StorageItems", storageItems); }

    WorkshopItem::List storageItems;
};

/// The cars of the remote value, as it is when asked. A car that the game has no looks for is left out, since
/// nothing could show its repair.
class WorkshopRemoteConfigStorageDataProvider final : public IStorageDataProvider<WorkshopItem> {
public:
    using LooksCheck = std::function<bool(const std::string& id)>;

    WorkshopRemoteConfigStorageDataProvider(const IRemoteConfigValues& remote, LooksCheck hasLooks)
        : remote(remote), hasLooks(std::move(hasLooks)) {}

    WorkshopItem::List Get() const override;

private:
    const IRemoteConfigValues& remote;
    const LooksCheck hasLooks;
};

/// The catalogue of cars, in the order of the remote value.
class WorkshopStorageService final : public BasicStorageService<WorkshopItem>, public IWorkshopStorageService {
public:
    explicit WorkshopStorageService(const IStorageDataProvider<WorkshopItem>& provider)
        : BasicStorageService({&provider}) {}

    void Configure() override { BasicStorageService::Configure(); }
};

/// The cars that have been finished at least once.
class WorkshopInventoryService final : public InventoryServiceBase<WorkshopItem> {
public:
    WorkshopInventoryService(IPreferences& preferences, const IStorageService<WorkshopItem>& storage, ErrorSink& errors)
        : InventoryServiceBase(storage, errors, {}, false), preferences(preferences) {}

private:
    std::string InventoryJson() const override;
    void SetInventoryJson(const std::string& json) override;
    void SetInventoryJsonAside(const std::string& damaged) override;

    IPreferences& preferences;
};

/// The repair steps done on each car under way.
class WorkshopUnlockProgressService final : public UnlockStorageItemProgressServiceBase<WorkshopItem> {
public:
    WorkshopUnlockProgressService(IPreferences& preferences, IPrefsPersistence& persistence,
                                  IInventoryService<WorkshopItem>& inventory);

private:
    std::string ProgressDataJson() const override;
    void SetProgressDataJson(const std::string& json) override;
    /// A car that asks for no steps is finished by its first.
    bool IsUnlocked(const WorkshopItemPtr& item) const override;

    IPreferences& preferences;
};

}  // namespace PL
