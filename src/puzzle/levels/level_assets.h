#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/puzzle/game_type.h"
#include "engine/services/files.h"
#include "puzzle/rules/level_data.h"

namespace PL {

class IRemoteConfigValues;

/// The kinds of level. The random kinds have no asset: they shuffle that of their plain twin.
enum class LevelProviderType {
    Tutorial = 0,
    Standard = 1,
    Random = 2,
    Question = 3,
    RandomQuestion = 4,
    SpecialCustom = 5,
    SpecialRandomCustom = 6,
    SpecialHorizontal = 7,
    SpecialRandomHorizontal = 8,
    LimitMoves = 9,
    ExtraHard = 10,
    ExtraHardRandom = 11,
    KittyQuestion = 12,
    KittyQuestionRandom = 13,
};

/// A shipped file with one level on each line. Its lines are found when first needed, so modes never played cost
/// nothing, and each is read when its level is: the main list alone is a megabyte of text.
class BaseLevelAsset {
public:
    const std::string& FileName() const { return textAsset.empty() ? binaryAsset : textAsset; }
    int LinesCount(const PackagedFiles& files) const { return static_cast<int>(Lines(files).size()); }
    /// Throws `std::out_of_range` beyond the lines.
    std::string ReadLine(const PackagedFiles& files, int index) const;
    /// An index beyond the lines wraps round: stored places and orders outlive a switch to a shorter file.
    LevelData Decode(const PackagedFiles& files, int index) const;

    void MapJson(JsonFields& f);

    /// File names; the second serves when the first is empty.
    std::string textAsset;
    std::string binaryAsset;

private:
    const std::vector<FileSpan>& Lines(const PackagedFiles& files) const;

    mutable std::optional<std::vector<FileSpan>> lines;
};

/// The file of one kind of level, and how its levels repeat once they are used up.
struct LevelAsset : BaseLevelAsset {
    enum class TakeCountType { Value = 0, LevelsCount = 1 };

    /// How many of the last levels a random order holds.
    int RandomTakeLastLevelsCount(int lineCount) const;

    void MapJson(JsonFields& f);

    LevelProviderType type = LevelProviderType::Tutorial;
    /// So many of the last levels, which were played most recently, wait until the end of the first random order.
    int randomMoveToEndCount = 0;
    TakeCountType takeCountType = TakeCountType::Value;
    int randomTakeLastLevelsCount = -1;
    int repeatedSkipLevelsCount = 0;
};

/// A full set of level files. A remote value chooses among the sets.
struct LevelConfig {
    /// Throws if the set has no such asset.
    const LevelAsset& GetLevelAsset(LevelProviderType type) const;

    void MapJson(JsonFields& f);

    std::string id;
    std::vector<LevelAsset> configs;
};

/// Levels that take the place of the usual ones at chosen positions of one game type.
struct OverrideLevelConfig {
    struct LevelIndex {
        void MapJson(JsonFields& f);

        int position = 0;
        int pack = 0;
        int indexInPack = 0;
    };

    std::optional<LevelData> GetLevelAsset(const PackagedFiles& files, GameType type, int position) const;

    void MapJson(JsonFields& f);

    std::string id;
    GameType gameType = GameType::None;
    std::vector<BaseLevelAsset> levelAssets;
    std::vector<LevelIndex> levelsIndexes;
};

/// The settings member "levels".
struct LevelSettings {
    void MapJson(JsonFields& f);

    /// The id of the set to use when the remote value names none.
    std::string fallbackConfig;
    std::vector<LevelConfig> configs;
    std::vector<OverrideLevelConfig> overrideConfigs;
};

/// Finds the asset of a kind of level in whichever set the remote values name at the moment.
class LevelTextAssetProvider {
public:
    LevelTextAssetProvider(const LevelSettings& settings, const PackagedFiles& files, const IRemoteConfigValues& remote)
        : settings(settings), files(files), remote(remote) {}

    const LevelAsset& GetLevelAsset(LevelProviderType type) const;
    const PackagedFiles& Files() const { return files; }

private:
    const LevelConfig* FindConfig(const std::string& id) const;
    const LevelAsset& GetFallbackAsset(LevelProviderType type) const;

    const LevelSettings& settings;
    const PackagedFiles& files;
    const IRemoteConfigValues& remote;
};

/// Gives the levels of whichever override set the remote values name at the moment.
class OverrideLevelProvider {
public:
    OverrideLevelProvider(const LevelSettings& settings, const PackagedFiles& files, const IRemoteConfigValues& remote)
        : configs(settings.overrideConfigs), files(files), remote(remote) {}

    std::optional<LevelData> GetLevelByPosition(GameType gameType, int position) const;

private:
    const std::vector<OverrideLevelConfig>& configs;
    const PackagedFiles& files;
    const IRemoteConfigValues& remote;
};

}  // namespace PL
