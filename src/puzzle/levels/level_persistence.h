#pragma once

#include <string>

#include "api/puzzle/levels_controller.h"
#include "puzzle/rules/level_data.h"

namespace PL {

class IPrefsPersistence;
class LevelModelFactory;

/// Keeps one game type's level in progress in the preference store. Neither saving nor loading throws: at worst the
/// level starts afresh, and a saved game that can't be played is set aside under a key of its own. A save that fails
/// is reported, and play goes on.
class DefaultLevelPersistence {
public:
    DefaultLevelPersistence(IPrefsPersistence& persistence, const LevelModelFactory& modelFactory, ErrorSink& errors,
                            const std::string& savePrefix)
        : persistence(persistence),
          modelFactory(modelFactory),
          errors(errors),
          key(savePrefix + "game_saved_state"),
          asideKey(key + "_damaged") {}

    void SaveLevelState(const LevelState& state);
    /// The saved game if it is one of this level and can be played, otherwise the level's start.
    LevelState LoadLevelState(LevelData initialData) const;
    void ResetState();

private:
    IPrefsPersistence& persistence;
    const LevelModelFactory& modelFactory;
    ErrorSink& errors;
    std::string key;
    std::string asideKey;
};

/// Saves the level being played when the game goes to the background or quits.
class ApplicationLevelStateSaver {
public:
    ApplicationLevelStateSaver(ILevelStateSaver& saver, const Event<bool>& pauseChanged, const Event<>& quitting);

    void SaveState() { saver.SaveLevelState(); }

private:
    ILevelStateSaver& saver;
    Connections connections;
};

}  // namespace PL
