/*
 * Runs the special levels, where the total index gives a layout and the layout gives a provider
 * with an index of its own. A remote level for the position takes the place of the provider's,
 * both in the id and in what is loaded. `SetTotalLevelIndex` moves the total and the providers'
 * indexes together.
 */
#include "puzzle/levels/controllers/special_levels_controller.h"

#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"
#include "puzzle/rules/level_model.h"
#include "remote/keys.h"

namespace PL {

SpecialLevelsController::SpecialLevelsController(Providers providers, const LevelsControllerServices& services)
    : LevelsControllerBase(GameType::Special, services, "special_"), providers(providers) {}

std::string SpecialLevelsController::CurrentLevelId() const {
    if (const auto remoteLevel = FindRemoteLevel(Position())) {
        return remoteLevel->hash;
    }
    std::string id = CurrentProvider().GetLevelByCurrentIndex().hash;
    DevLog::Info("Get current special level id: {}", id);
    return id;
}

void SpecialLevelsController::LoadLevel() {
    std::optional<LevelData> remoteLevel = FindRemoteLevel(Position());
    Begin(remoteLevel ? std::move(*remoteLevel) : CurrentProvider().GetLevelByCurrentIndex(), {.reportsMoves = false});
    DevLog::Info("Load special level id: {}", CurrentLevel()->Id());
    levelLoaded.Raise();
}

void SpecialLevelsController::CompleteLevel() {
    SaveCompletedLevel();
    RecordCompletion();
    levelCompleted.Raise();
}

void SpecialLevelsController::FinishLevel() {
    // Held until the event has been raised, with the transaction of `SkipLevel` nested inside it.
    const auto transaction = services.persistence.BeginTransaction();
    SkipLevel();
    levelFinished.Raise();
}

void SpecialLevelsController::SkipLevel() {
    const auto transaction = services.persistence.BeginTransaction();
    ShiftTotalLevelIndex(1);
    DropSavedLevel();
}

// Each place passed belongs to one layout, whose provider has to move along with it.
void SpecialLevelsController::SetTotalLevelIndex(int index) {
    const auto transaction = services.persistence.BeginTransaction();
    const SpecialModeConfig config = Config();
    // Going from 3 to 5 steps the providers of places 3 and 4 on. Both loops start from the stored
    // total, so it has to be written after them.
    for (int place = TotalLevelIndex(); place < index; ++place) {
        GetLevelProvider(config.GetLevelLayoutType(place)).IncreaseIndex();
    }
    for (int place = TotalLevelIndex() - 1; place >= index; --place) {
        GetLevelProvider(config.GetLevelLayoutType(place)).DecreaseIndex();
    }
    services.preferences.SetSpecialTotalLevelIndex(index);
}

SpecialModeConfig SpecialLevelsController::Config() const {
    return services.remote.GetValue(Keys::specialModeConfig).value_or(SpecialModeConfig{});
}

// With 20 plain levels, index 19 still gets the plain provider and 20 the random one. An increase
// can thus change the answer, so the provider is looked up again for each place.
ISpecialLevelProvider& SpecialLevelsController::GetLevelProvider(LevelLayoutType layout) const {
    const bool isCustom = layout == LevelLayoutType::Custom;
    ISpecialLevelProvider& plain = isCustom ? providers.custom : providers.horizontal;
    ISpecialLevelProvider& random = isCustom ? providers.randomCustom : providers.randomHorizontal;
    return plain.CurrentIndex() < plain.LevelsCount() ? plain : random;
}

}  // namespace PL
