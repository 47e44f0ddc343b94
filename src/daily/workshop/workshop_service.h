#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/scope.h"
#include "daily/workshop/workshop_storage.h"

namespace PL {

class IAssetProvider;
class IPrefsPersistence;

/// The preference prefix of a category's records. Throws for a value outside the enumeration.
std::string GetCategoryPrefix(WorkshopItemCategory category);

/// The car in repair, frozen with its content until it is finished, so that a change of the catalogue meanwhile
/// leaves its steps and its reward as they were.
struct WorkshopItemState {
    void MapJson(JsonFields& f) { f("Item", item); }

    WorkshopItemPtr item;
};

/// Hands out the cars of one category, or of the category whose turn it is.
class IWorkshopItemProvider {
public:
    virtual ~IWorkshopItemProvider() = default;

    virtual WorkshopItemCategory Category() const = 0;
    virtual int CurrentIndex() const = 0;
    virtual void Configure() = 0;
    virtual bool HasNotUnlockedItems() const = 0;
    /// Null for a category without cars.
    virtual WorkshopItemPtr GetCurrentItem() = 0;
    virtual void CompleteItem() = 0;
};

/// The cars of one category, one after another, starting over after the last.
class WorkshopItemProvider final : public IWorkshopItemProvider {
public:
    WorkshopItemProvider(WorkshopItemCategory category, IPrefsPersistence& persistence,
                         const IStorageService<WorkshopItem>& storage,
                         const IInventoryService<WorkshopItem>& inventory);

    WorkshopItemCategory Category() const override { return category; }
    int CurrentIndex() const override;
    void Configure() override;
    bool HasNotUnlockedItems() const override;
    WorkshopItemPtr GetCurrentItem() override;
    void CompleteItem() override;

private:
    void SetCurrentIndex(int index);

    const WorkshopItemCategory category;
    IPrefsPersistence& persistence;
    const IStorageService<WorkshopItem>& storage;
    const IInventoryService<WorkshopItem>& inventory;
    const std::string indexKey;
    const std::string savedStateKey;
    WorkshopItem::List cars;
    Connection catalogueChanged;
};

/// Gives the special cars their turn while any of them has yet to be finished, and the default ones otherwise.
class WorkshopItemProviderFacade final : public IWorkshopItemProvider {
public:
    WorkshopItemProviderFacade(IPrefsPersistence& persistence, const IStorageService<WorkshopItem>& storage,
                               const IInventoryService<WorkshopItem>& inventory);

    WorkshopItemCategory Category() const override { return current->Category(); }
    int CurrentIndex() const override { return current->CurrentIndex(); }
    void Configure() override { SelectProvider(); }
    bool HasNotUnlockedItems() const override { return current->HasNotUnlockedItems(); }
    WorkshopItemPtr GetCurrentItem() override;
    void CompleteItem() override { current->CompleteItem(); }

private:
    void SelectProvider();

    std::array<WorkshopItemProvider, 2> providers;
    IWorkshopItemProvider* current;
};

/// The car in repair and its steps. A finished car joins the inventory and gives way to the next.
class WorkshopService final : public IWorkshopService {
public:
    WorkshopService(IWorkshopItemProvider& provider, IUnlockProgressService<WorkshopItem>& unlockProgress);

    void Configure() override;
    WorkshopItemPtr GetCurrentItem() override { return provider.GetCurrentItem(); }
    int GetUnlockProgress(const WorkshopItemPtr& item) const override { return unlockProgress.GetUnlockProgress(item); }
    bool TryAddUnlockProgress(const WorkshopItemPtr& item, int progress) override;

private:
    IWorkshopItemProvider& provider;
    IUnlockProgressService<WorkshopItem>& unlockProgress;
    Connection itemUnlocked;
};

/// How many times each car was finished. It is kept for the analytics, and nothing reads it yet.
class WorkshopStatistic final : public IWorkshopStatistic {
public:
    WorkshopStatistic(IPrefsPersistence& persistence, IWorkshopService& workshop);

    void Configure() override;
    int GetCompletedCount(const WorkshopItem& item) const { return data.GetProgress(item.id); }

private:
    void OnItemUnlocked(const WorkshopItemPtr& item);

    IPrefsPersistence& persistence;
    IWorkshopService& workshop;
    UnlockProgressData data;
    Connection itemUnlocked;
};

/// What a car looks like in the workshop.
struct WorkshopGraphicsSettings {
    void MapJson(JsonFields& f) {
        f("Sprite", sprite);
        f("Preview", preview);
        f("StartMaskPosition", startMaskPosition);
        f("MaxMaskPosition", maxMaskPosition);
    }

    /// Art addresses: the car as it is repaired, and its small picture.
    std::string sprite;
    std::string preview;
    /// Where the repaired part ends at 0 % and at 100 %.
    Vec2 startMaskPosition{-40, 0};
    Vec2 maxMaskPosition{900, 0};
};

struct WorkshopCarSettings {
    void MapJson(JsonFields& f) {
        f("Id", id);
        f("Settings", settings);
    }

    std::string id;
    WorkshopGraphicsSettings settings;
};

/// Loads the looks of the car in repair, and lets go of the previous car's.
class WorkshopItemViewSettingsProvider final {
public:
    WorkshopItemViewSettingsProvider(Scheduler& scheduler, IAssetProvider& assets, IWorkshopService& workshop);

    void PreloadSettings();
    /// Throws for a car without shipped looks.
    Task<std::shared_ptr<const WorkshopCarSettings>> GetSettings(WorkshopItemPtr item);

private:
    IAssetProvider& assets;
    IWorkshopService& workshop;
    std::string activeId;
    std::string activeAddress;
    std::shared_ptr<const WorkshopCarSettings> loaded;
    Connection configured;
    Scope scope;
};

}  // namespace PL
