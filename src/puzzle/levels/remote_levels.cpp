/*
 * Converts the remote level overrides and the special-mode settings between JSON and structs, and
 * answers lookups in them. Reading the list ends by dropping the entries whose level data doesn't
 * convert, so a later lookup repeats a conversion that has already succeeded once.
 */
#include "puzzle/levels/remote_levels.h"

#include <algorithm>

#include "base/json.h"
#include "core/dev_log.h"
#include "puzzle/rules/level_validation.h"

namespace PL {
namespace {

void MapRequired(JsonFields& f, std::string_view name, int& field) {
    // Reading starts from an empty optional, so a missing key ends in an error and can't pass as
    // the field's default of 0.
    std::optional<int> value = f.IsReading() ? std::nullopt : std::optional(field);
    f(name, value);
    if (f.IsReading()) {
        field = value ? *value : throw JsonError("is required", std::string(name));
    }
}

bool IsUnplayable(const RemoteLevelData& entry) {
    try {
        // An entry without level data takes the same test with a default value in its place.
        // Exceptions other than `LevelFormatError` pass through to the reader.
        entry.levelData.value_or(LevelSegmentedData{}).ConvertToLevelData();
        return false;
    } catch (const LevelFormatError& error) {
        DevLog::Error("Ignored remote level {} of {}: {}", entry.position, EnumName(entry.mode), error.what());
        return true;
    }
}

}  // namespace

void RemoteRatingStarsSteps::MapJson(JsonFields& f) {
    MapRequired(f, "ThreeStars", threeStars);
    MapRequired(f, "TwoStars", twoStars);
    MapRequired(f, "OneStar", oneStar);
}

void RemoteLevelData::MapJson(JsonFields& f) {
    f("Mode", mode);
    f("Position", position);
    f("LevelData", levelData);
    f("RatingStarsSteps", ratingStarsSteps);
}

const RemoteLevelData* RemoteLevelsData::FindRemote(GameType mode, int position) const {
    const auto found = std::ranges::find_if(
        levels, [&](const RemoteLevelData& entry) { return entry.mode == mode && entry.position == position; });
    // The first match wins if two entries share a mode and position. The pointer leads into
    // `levels`, so a change to that vector can invalidate it.
    return found == levels.end() ? nullptr : &*found;
}

std::optional<LevelData> RemoteLevelsData::Find(GameType mode, int position) const {
    const RemoteLevelData* entry = FindRemote(mode, position);
    return entry && entry->levelData ? std::optional(entry->levelData->ConvertToLevelData()) : std::nullopt;
}

void RemoteLevelsData::MapJson(JsonFields& f) {
    LenientList<RemoteLevelData> list{levels};
    f("Levels", list);
    if (f.IsReading()) {
        std::erase_if(levels, IsUnplayable);
    }
}

LevelLayoutType SpecialModeConfig::GetLevelLayoutType(int place) const {
    const size_t at = std::max(place, 0);
    auto layout = LevelLayoutType::Horizontal;
    if (at < initialLevelOrder.size()) {
        layout = initialLevelOrder[at];
    } else if (!frequencyLevelOrder.empty()) {
        // The remainder comes from the place itself, not from its distance past the initial order:
        // with 2 initial and 3 repeating entries, places 2, 3 and 4 read repeating entries 2, 0
        // and 1.
        layout = frequencyLevelOrder[at % frequencyLevelOrder.size()];
    }
    return IsEnumerator(layout) ? layout : LevelLayoutType::Horizontal;
}

void SpecialModeConfig::MapJson(JsonFields& f) {
    f("show_popup", popupShowingEnabled);
    f("popup_first_show", popupFirstShow);
    f("popup_frequency", popupFrequency);
    f("level_complete_reward", levelCompleteReward);
    f("initial_level_order", initialLevelOrder);
    f("frequency_level_order", frequencyLevelOrder);
    if (f.IsReading() && levelCompleteReward < 0) {
        throw JsonError("expected 0 coins or more", "level_complete_reward");
    }
}

}  // namespace PL
