/*
 * Decides which car is in repair, keeps it fixed until it is finished, and loads its looks.
 * WorkshopService asks the facade, which picks the provider of one category, and that provider
 * keeps its index and current car in the preferences. When the unlock progress reports a finished
 * car, the provider moves on first and listeners such as the statistic hear of it afterwards.
 */
#include "daily/workshop/workshop_service.h"

#include <stdexcept>

#include "core/asset_provider.h"
#include "core/constants.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {

std::string GetCategoryPrefix(WorkshopItemCategory category) {
    switch (category) {
    case WorkshopItemCategory::Default:
        return std::string(PreferenceKeys::gameDailyPrefix) + "default_";
    case WorkshopItemCategory::Special:
        return std::string(PreferenceKeys::gameDailyPrefix) + "special_";
    }
    throw std::logic_error("No preference prefix for this workshop category");
}

WorkshopItemProvider::WorkshopItemProvider(WorkshopItemCategory category, IPrefsPersistence& persistence,
                                           const IStorageService<WorkshopItem>& storage,
                                           const IInventoryService<WorkshopItem>& inventory)
    : category(category),
      persistence(persistence),
      storage(storage),
      inventory(inventory),
      indexKey(GetCategoryPrefix(category) + PreferenceKeys::dailyWorkshopItemIndexKey),
      savedStateKey(GetCategoryPrefix(category) + PreferenceKeys::workshopItemSavedStateKey),
      catalogueChanged(storage.itemsChanged.Connect([this] { Configure(); })) {}

int WorkshopItemProvider::CurrentIndex() const {
    return persistence.LoadInt(indexKey, 0);
}

void WorkshopItemProvider::SetCurrentIndex(int index) {
    persistence.Save(indexKey, index);
}

// Runs on each catalogue change. The facade's Configure only selects a provider, so `cars` stays
// empty until the storage raises its event.
void WorkshopItemProvider::Configure() {
    cars = storage.GetItems(category);
}

bool WorkshopItemProvider::HasNotUnlockedItems() const {
    // Compares counts, not ids: 2 finished of 3 cars gives true, 3 of 3 gives false. A category
    // with no cars and nothing finished gives false too, so the facade passes it over.
    return inventory.GetItemsByCategory(category, {}).size() != cars.size();
}

WorkshopItemPtr WorkshopItemProvider::GetCurrentItem() {
    const auto saved = persistence.LoadJson<WorkshopItemState>(savedStateKey);
    // The saved car wins over the index and the catalogue, so it is returned even if the catalogue
    // no longer lists it.
    if (saved && saved->item) {
        return saved->item;
    }
    if (cars.empty()) {
        return nullptr;
    }
    // The catalogue may have shrunk since the index was stored.
    if (CurrentIndex() < 0 || CurrentIndex() >= static_cast<int>(cars.size())) {
        // Written back, not just used here, so that CompleteItem counts on from the corrected
        // place. A stored 5 with 3 cars becomes 0.
        SetCurrentIndex(0);
    }
    const WorkshopItemPtr car = cars[CurrentIndex()];
    persistence.SaveJson(savedStateKey, WorkshopItemState{car});
    return car;
}

void WorkshopItemProvider::CompleteItem() {
    // The saved car has to go as well as the index moving, or GetCurrentItem would keep handing
    // out the finished one. With 3 cars the index runs 0, 1, 2, 0.
    persistence.Save(savedStateKey, std::string_view());
    SetCurrentIndex(CurrentIndex() + 1 < static_cast<int>(cars.size()) ? CurrentIndex() + 1 : 0);
}

// The providers are constructed in place in the array. Each one's catalogue handler holds its own
// `this`, and `current` points into the array, so neither may be relocated.
WorkshopItemProviderFacade::WorkshopItemProviderFacade(IPrefsPersistence& persistence,
                                                       const IStorageService<WorkshopItem>& storage,
                                                       const IInventoryService<WorkshopItem>& inventory)
    : providers{WorkshopItemProvider(WorkshopItemCategory::Default, persistence, storage, inventory),
                WorkshopItemProvider(WorkshopItemCategory::Special, persistence, storage, inventory)},
      current(&providers.front()) {}

WorkshopItemPtr WorkshopItemProviderFacade::GetCurrentItem() {
    SelectProvider();
    return current->GetCurrentItem();
}

void WorkshopItemProviderFacade::SelectProvider() {
    // The default provider is the fallback when no category has cars left to finish. The loop runs
    // from the back, so the special cars are asked first.
    current = &providers.front();
    for (auto provider = providers.rbegin(); provider != providers.rend(); ++provider) {
        if (provider->HasNotUnlockedItems()) {
            current = &*provider;
            return;
        }
    }
}

WorkshopService::WorkshopService(IWorkshopItemProvider& provider, IUnlockProgressService<WorkshopItem>& unlockProgress)
    : provider(provider),
      unlockProgress(unlockProgress),
      itemUnlocked(unlockProgress.itemUnlocked.Connect([this](const WorkshopItemPtr& item) {
          // The provider moves on before the event is raised, so a listener that asks for the
          // current car gets the next one. `this->` is needed because the constructor's parameter
          // has the same name.
          this->provider.CompleteItem();
          workshopItemUnlocked.Raise(item);
      })) {}

void WorkshopService::Configure() {
    provider.Configure();
    // Raised last, because the looks provider answers it by asking for the current car.
    configured.Raise();
}

bool WorkshopService::TryAddUnlockProgress(const WorkshopItemPtr& item, int progress) {
    return unlockProgress.TryAddUnlockProgress(item, progress);
}

WorkshopStatistic::WorkshopStatistic(IPrefsPersistence& persistence, IWorkshopService& workshop)
    : persistence(persistence), workshop(workshop) {}

void WorkshopStatistic::Configure() {
    // Counts are loaded before the connection is made; otherwise an unlock could save a fresh
    // record over the stored one.
    data = UnlockProgressData::Load(persistence.LoadString(PreferenceKeys::workshopCompletedCarsKey).value_or(""));
    itemUnlocked = workshop.workshopItemUnlocked.Connect([this](const WorkshopItemPtr& item) { OnItemUnlocked(item); });
}

void WorkshopStatistic::OnItemUnlocked(const WorkshopItemPtr& item) {
    if (item->id.empty()) {
        DevLog::Error("ItemId can not be null or empty");
        return;
    }
    data.TryAdd(item->id, 1);
    const std::string json = ToJson(data);
    persistence.Save(PreferenceKeys::workshopCompletedCarsKey, std::string_view(json));
    DevLog::Debug("[Workshop] Save: {}", json);
}

WorkshopItemViewSettingsProvider::WorkshopItemViewSettingsProvider(Scheduler& scheduler, IAssetProvider& assets,
                                                                   IWorkshopService& workshop)
    : assets(assets),
      workshop(workshop),
      configured(workshop.configured.Connect([this] { PreloadSettings(); })),
      scope(scheduler) {}

void WorkshopItemViewSettingsProvider::PreloadSettings() {
    if (WorkshopItemPtr car = workshop.GetCurrentItem()) {
        scope.Run(GetSettings(std::move(car)));
    }
}

// Takes the pointer by value, so the coroutine holds the car itself while it waits for the load.
Task<std::shared_ptr<const WorkshopCarSettings>> WorkshopItemViewSettingsProvider::GetSettings(WorkshopItemPtr item) {
    // Each request for the current car reads it anew from the preferences, so only the id tells it apart.
    if (loaded && item->id == activeId) {
        co_return loaded;
    }
    std::string address = Constants::workshopViewSettingsAddressPrefix + item->id;
    auto settings = co_await assets.LoadAssetAsync<WorkshopCarSettings>(address);
    if (!settings) {
        throw std::runtime_error("No workshop looks for the car " + item->id);
    }
    // The active car changes only after a successful load, so a failed one leaves the previous
    // looks in place.
    const std::string previous = std::exchange(activeAddress, address);
    activeId = item->id;
    loaded = settings;
    // Two requests for the same car can overlap, such as a preload and a screen. The second then
    // finds its own address as the previous one and must not unload it.
    if (!previous.empty() && previous != address) {
        assets.UnloadAsset(previous);
    }
    co_return settings;
}

}  // namespace PL
