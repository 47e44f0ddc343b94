/*
 * Switches between the main and the special levels and records the outcome in two preference
 * flags, completed and in progress. Entering, skipping and leaving all settle both flags, and the
 * load event of a special level sets the second one again.
 */
#include "puzzle/services/special_mode_service.h"

#include "core/persistence/preferences.h"

namespace PL {

// The handler captures the preferences object itself, not this service, so that object has to
// outlive the connection.
SpecialModeService::SpecialModeService(ISpecialLevelsController& specialLevels, IGameTypeController& gameTypeController,
                                       IPreferences& preferences)
    : specialLevels(specialLevels),
      gameTypeController(gameTypeController),
      preferences(preferences),
      levelLoaded(
          specialLevels.levelLoaded.Connect([&preferences] { preferences.SetIsSpecialLevelInProgress(true); })) {}

bool SpecialModeService::IsLevelInProgress() const {
    return preferences.IsSpecialLevelInProgress();
}

bool SpecialModeService::IsCurrentLevelCompleted() const {
    return preferences.IsCurrentSpecialLevelCompleted();
}

void SpecialModeService::SkipLevel() {
    specialLevels.SkipLevel();
    Settle(true);
}

void SpecialModeService::Play() {
    // Settling comes before the switch because it clears the in-progress flag, which loading the
    // special level sets.
    Settle(false);
    SwitchTo(GameType::Special);
}

void SpecialModeService::MarkCurrentLevelAsCompleted() {
    // A main level can finish while a special one is still on offer; without this test it would
    // close that offer.
    if (gameTypeController.CurrentType() == GameType::Special) {
        Settle(true);
    }
}

void SpecialModeService::MarkCurrentLevelAsNotCompleted() {
    preferences.SetIsCurrentSpecialLevelCompleted(false);
}

void SpecialModeService::Exit() {
    Settle(true);
    SwitchTo(GameType::Default);
}

void SpecialModeService::Settle(bool completed) {
    preferences.SetIsCurrentSpecialLevelCompleted(completed);
    preferences.SetIsSpecialLevelInProgress(false);
}

void SpecialModeService::SwitchTo(GameType type) {
    // The type is set first, since the controller to load from is asked for afterwards.
    gameTypeController.SetGameType(type);
    gameTypeController.LevelsController().LoadLevel();
}

}  // namespace PL
