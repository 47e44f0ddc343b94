/*
 * Takes a snapshot of a running game as one JSON object. It only reads, without running a frame,
 * and throws DriveError once the game has quit, because it asks for the engine first.
 */
#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "api/puzzle/levels_controller.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

Json DescribePreferences(const PreferenceStore& store) {
    Json preferences = Json::object();
    for (const auto& [key, stored] : store.All()) {
        // Indexing makes the member at once as null, so a preference without a value (monostate)
        // is listed as null instead of being dropped.
        Json& member = preferences[key];
        const auto assign = [&member]<class T>(const T& value) {
            if constexpr (!std::is_same_v<T, std::monostate>) {
                member = value;
            }
        };
        std::visit(assign, stored);
    }
    return preferences;
}

}  // namespace

Json DescribeState(const Session& session) {
    Engine& engine = session.GetEngine();
    const ILevelsController* levels = session.Levels();
    const auto level = session.Level();
    const auto selected = session.SelectedColumn();
    // Without a level, `level` and `selected` are null, but `completed` is false rather than null.
    return {
        {"game_type", EnumName(levels ? levels->Type() : GameType::None)},
        {"position", levels ? Json(levels->Position()) : Json()},
        {"selected", selected ? Json(*selected) : Json()},
        {"completed", level && level->IsCompleted()},
        {"level", level ? ParseJson(ToJson(level->State())) : Json()},
        {"popups", session.Popups()},
        {"controls", session.Controls()},
        {"texts", engine.canvas.VisibleTexts()},
        {"clipped_texts", engine.canvas.OverflowingTexts()},
        {"prefs", DescribePreferences(engine.store)},
        {"sounds", session.Sounds()},
        {"errors", session.ErrorCount()},
        {"clipboard", engine.ClipboardText()},
    };
}

}  // namespace PL
