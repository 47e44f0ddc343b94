/*
 * Finds the file that holds a kind of level and decodes one line of it at a time. One remote id
 * names the set of files, with the fallback set behind it; another names the overrides, which go
 * by game type and position. An asset indexes its lines once and keeps the index, while the text
 * of a level is read and parsed again on every request. The `MapJson` methods tie the fields to
 * their names in the settings.
 */
#include "puzzle/levels/level_assets.h"

#include <algorithm>

#include "core/dev_log.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"
#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_validation.h"
#include "remote/keys.h"

namespace PL {

const std::vector<FileSpan>& BaseLevelAsset::Lines(const PackagedFiles& files) const {
    // If indexing throws, `lines` stays empty and the next call tries again.
    if (!lines) {
        if (FileName().empty()) {
            throw std::runtime_error("TextAsset and BinaryAsset are null");
        }
        lines = files.IndexLines(FileName());
    }
    return *lines;
}

std::string BaseLevelAsset::ReadLine(const PackagedFiles& files, int index) const {
    // A negative index turns into a huge `size_t`, so `at` throws for it too.
    return files.Read(FileName(), Lines(files).at(static_cast<size_t>(index)));
}

// One damaged line must not leave the player before an empty board for good, since the same place comes back at every
// start: the next line that can be played stands in for it.
LevelData BaseLevelAsset::Decode(const PackagedFiles& files, int index) const {
    const int count = LinesCount(files);
    if (count == 0) {
        throw std::runtime_error(fmt::format("{} holds no levels", FileName()));
    }
    const int first = std::max(index, 0) % count;
    for (int tried = 0; tried < count; ++tried) {
        const int line = (first + tried) % count;
        try {
            // Only a `LevelFormatError` moves on to the next line, wrapping from the last to the
            // first; other exceptions reach the caller.
            return DecodeLevelLine(ReadLine(files, line));
        } catch (const LevelFormatError& error) {
            EngineLog::Warning(fmt::format("skipped line {} of {}, which is not a level that can be played: {}",
                                           line + 1, FileName(), error.what()));
        }
    }
    throw std::runtime_error(fmt::format("{} holds no level that can be played", FileName()));
}

int LevelAsset::RandomTakeLastLevelsCount(int lineCount) const {
    switch (takeCountType) {
    case TakeCountType::Value:
        return randomTakeLastLevelsCount;
    case TakeCountType::LevelsCount:
        return lineCount;
    }
    throw std::out_of_range("takeCountType");
}

const LevelAsset& LevelConfig::GetLevelAsset(LevelProviderType type) const {
    const auto found = std::ranges::find(configs, type, &LevelAsset::type);
    if (found == configs.end()) {
        throw std::runtime_error(fmt::format("LevelsConfigs for type [{}] not found", EnumName(type)));
    }
    return *found;
}

const LevelAsset& LevelTextAssetProvider::GetLevelAsset(LevelProviderType type) const {
    // Read on every call, so a change of the remote id counts from the next call on.
    const std::string id = remote[Keys::levelConfigId];
    const LevelConfig* config = FindConfig(id);
    DevLog::Info("GetLevelAsset:{}", config ? config->id : "");
    if (!config) {
        DevLog::Error("Config with id [{}] was not found", id);
        return GetFallbackAsset(type);
    }
    // A set may exist and yet lack this kind. The fallback is looked up outside the `try`, so if
    // it lacks the kind as well, the exception reaches the caller.
    try {
        return config->GetLevelAsset(type);
    } catch (const std::runtime_error& error) {
        DevLog::LogException(error);
        return GetFallbackAsset(type);
    }
}

const LevelConfig* LevelTextAssetProvider::FindConfig(const std::string& id) const {
    const auto found = std::ranges::find(settings.configs, id, &LevelConfig::id);
    return found == settings.configs.end() ? nullptr : &*found;
}

const LevelAsset& LevelTextAssetProvider::GetFallbackAsset(LevelProviderType type) const {
    const LevelConfig* fallback = FindConfig(settings.fallbackConfig);
    if (!fallback) {
        throw std::runtime_error(fmt::format("The fallback level config [{}] doesn't exist", settings.fallbackConfig));
    }
    return fallback->GetLevelAsset(type);
}

std::optional<LevelData> OverrideLevelConfig::GetLevelAsset(const PackagedFiles& files, GameType type,
                                                            int position) const {
    const auto entry = std::ranges::find(levelsIndexes, position, &LevelIndex::position);
    if (type != gameType || entry == levelsIndexes.end()) {
        return std::nullopt;
    }
    // A `pack` beyond the files throws, whereas an `indexInPack` beyond the lines wraps round in
    // `Decode`.
    return levelAssets.at(entry->pack).Decode(files, entry->indexInPack);
}

std::optional<LevelData> OverrideLevelProvider::GetLevelByPosition(GameType gameType, int position) const {
    const std::string overrideConfigId = remote[Keys::overrideLevelConfigId];
    const auto config = std::ranges::find(configs, overrideConfigId, &OverrideLevelConfig::id);
    // An unknown id is no error here: it means that no position is overridden.
    return config == configs.end() ? std::nullopt : config->GetLevelAsset(files, gameType, position);
}

void BaseLevelAsset::MapJson(JsonFields& f) {
    f("textAsset", textAsset);
    f("binaryAsset", binaryAsset);
}

void LevelAsset::MapJson(JsonFields& f) {
    BaseLevelAsset::MapJson(f);
    f("type", type);
    f("randomMoveToEndCount", randomMoveToEndCount);
    f("takeCountType", takeCountType);
    f("randomTakeLastLevelsCount", randomTakeLastLevelsCount);
    f("repeatedSkipLevelsCount", repeatedSkipLevelsCount);
    // With -2 levels to skip, a repeated list would start at line -2, which `Decode` raises to 0,
    // so indexes 0 to 2 would all start from the first line. `randomTakeLastLevelsCount` is not
    // checked, since its default is -1.
    if (randomMoveToEndCount < 0 || repeatedSkipLevelsCount < 0) {
        throw JsonError("a count of levels is negative");
    }
}

void LevelConfig::MapJson(JsonFields& f) {
    f("id", id);
    f("configs", configs);
}

void OverrideLevelConfig::LevelIndex::MapJson(JsonFields& f) {
    f("position", position);
    f("pack", pack);
    f("indexInPack", indexInPack);
}

void OverrideLevelConfig::MapJson(JsonFields& f) {
    f("id", id);
    f("gameType", gameType);
    f("levelAssets", levelAssets);
    f("levelsIndexes", levelsIndexes);
}

void LevelSettings::MapJson(JsonFields& f) {
    f("fallbackConfig", fallbackConfig);
    f("configs", configs);
    f("overrideConfigs", overrideConfigs);
}

}  // namespace PL
