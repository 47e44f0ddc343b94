#include "puzzle/levels/level_persistence.h"

#include <fmt/core.h>

#include "core/persistence/prefs_persistence.h"
#include "engine/services/engine_log.h"
#include "puzzle/levels/level_model_factory.h"
#include "puzzle/rules/level_validation.h"

namespace PL {
namespace {

bool IsStateValid(const LevelState& state, const LevelData& initialData) {
    return state.initialData.hash == initialData.hash;
}

}  // namespace

void DefaultLevelPersistence::SaveLevelState(const LevelState& state) {
    // After every move, where waiting for the disk would hold up the frame. A power cut may cost the last moves, but
    // the board comes back whole.
    const auto transaction = persistence.BeginTransaction(PreferenceStore::Survives::Kill);
    try {
        persistence.Save(key, ToSavedJson(state));
    } catch (const std::exception&) {
        // The last good save stays, so a later start resumes a few moves back.
        errors.Report(std::current_exception());
    }
}

LevelState DefaultLevelPersistence::LoadLevelState(LevelData initialData) const {
    const std::string text = persistence.LoadString(key, "");
    try {
        if (!text.empty()) {
            if (auto saved = FromJson<LevelState>(text); IsStateValid(saved, initialData)) {
                Validate(saved, initialData, modelFactory.GetExtraColumnMaxItemsCount(saved.initialData));
                return saved;
            }
        }
    } catch (const std::exception& error) {
        // Unlike the development log, this always reaches the player's log.
        EngineLog::Warning(
            fmt::format("set the saved game of level {} aside under {}: {}", initialData.hash, asideKey, error.what()));
        // A damaged disk or a hand may have altered it, and the player's board must not change on its own. The text
        // stays for whoever wants to know what happened, and the level starts afresh.
        const auto transaction = persistence.BeginTransaction();
        persistence.Save(asideKey, text);
        persistence.Save(key, "");
    }
    return {std::move(initialData)};
}

void DefaultLevelPersistence::ResetState() {
    persistence.Save(key, "");
}

ApplicationLevelStateSaver::ApplicationLevelStateSaver(ILevelStateSaver& saver, const Event<bool>& pauseChanged,
                                                       const Event<>& quitting)
    : saver(saver) {
    connections += quitting.Connect([this] { SaveState(); });
    connections += pauseChanged.Connect([this](bool isPaused) {
        if (isPaused) {
            SaveState();
        }
    });
}

}  // namespace PL
