#pragma once

#include "api/economy/inventory_service.h"
#include "base/event.h"

// The workshop, in which the daily games repair one car after another. Each service needs those above it configured.
namespace PL {

enum class WorkshopItemCategory { Default = 0, Special = 1 };
enum class WorkshopItemRarity { Common = 0, Rare = 1, Unique = 2, Exotic = 3 };
enum class WorkshopUnlockType { LevelComplete = 0 };

/// What a car takes to repair and what it pays.
struct WorkshopItemContent {
    void MapJson(JsonFields& f) {
        f("Rarity", rarity);
        f("UnlockType", unlockType);
        f("Amount", amount);
        f("CoinsRewardAmount", coinsRewardAmount);
    }

    WorkshopItemRarity rarity = WorkshopItemRarity::Common;
    WorkshopUnlockType unlockType = WorkshopUnlockType::LevelComplete;
    /// The repair steps that the car needs.
    int amount = 1;
    int coinsRewardAmount = 0;
};

using WorkshopItem = StorageItem<WorkshopItemCategory, WorkshopItemContent>;
using WorkshopItemPtr = WorkshopItem::Ptr;

/// The catalogue of cars.
class IWorkshopStorageService {
public:
    virtual ~IWorkshopStorageService() = default;

    virtual void Configure() = 0;
};

/// Knows which cars the player has finished.
using IWorkshopInventoryService = IInventoryService<WorkshopItem>;

/// Holds the car that is in repair.
class IWorkshopService {
public:
    virtual ~IWorkshopService() = default;

    Event<> configured;
    /// A car has had its last repair step.
    Event<const WorkshopItemPtr&> workshopItemUnlocked;

    virtual void Configure() = 0;
    /// Null while the catalogue has no car.
    virtual WorkshopItemPtr GetCurrentItem() = 0;
    virtual int GetUnlockProgress(const WorkshopItemPtr& item) const = 0;
    /// True when the car was finished by these steps.
    virtual bool TryAddUnlockProgress(const WorkshopItemPtr& item, int progress) = 0;
};

/// Counts how often each car was finished.
class IWorkshopStatistic {
public:
    virtual ~IWorkshopStatistic() = default;

    virtual void Configure() = 0;
};

}  // namespace PL
