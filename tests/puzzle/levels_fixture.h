/*
 * Sets up a complete game on small level files that are written into a temporary folder. The
 * constructor writes one file per provider type and lists it in a "default" configuration, but no
 * game exists until `Start` builds one from the settings and services held here. Tests change
 * settings, assets or stored values first, then call `Start`, then load and play levels through
 * the helpers. Those helpers reach into `game`, so they need an earlier `Start`, and `Level` needs
 * a loaded level as well.
 */
#pragma once

#include <algorithm>

#include <fmt/core.h>

#include "ads/ads_app_values.h"
#include "levels/files/level_writer.h"
#include "puzzle/event_log.h"
#include "puzzle/levels_installer.h"
#include "support/boards.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"
#include "support/test_remote_config.h"

namespace PL {

/// All five game types on short lists of one tiny board. A level's id is its list and line, such as "Standard 7", and
/// its move limit is 20 plus its line.
class LevelsFixture : public ServiceFixture, private IExtraColumnCapacity {
protected:
    LevelsFixture() {
        using enum LevelProviderType;
        LevelConfig& config = levelSettings.configs.emplace_back(LevelConfig{"default"});
        for (const auto& [type, count] : {std::pair{Tutorial, 3},
                                          {Standard, 20},
                                          {Question, 2},
                                          {SpecialCustom, 3},
                                          {SpecialHorizontal, 3},
                                          {LimitMoves, 12},
                                          {ExtraHard, 4},
                                          {KittyQuestion, 4}}) {
            config.configs.push_back(WriteAsset(type, EnumName(type), count));
        }
    }

    // Each line holds the same board and differs just in its hash and move limit, so the id of a
    // loaded level tells which file and line it came from. The returned asset is not yet part of
    // any configuration; the caller adds it.
    LevelAsset WriteAsset(LevelProviderType type, const std::string& name, int count) const {
        std::string text;
        for (int line = 0; line < count; ++line) {
            LevelData level = SketchLevel("AAB BBA A B -");
            level.hash = fmt::format("{} {}", name, line);
            level.movesLimitCount = 20 + line;
            // The second newline leaves an empty line after each level. Readers have to pass over
            // it, or "Tutorial" would not count 3 lines.
            text += EncodeLevelLine(level) + "\n\n";
        }
        WriteFile(folder / name, text);
        LevelAsset asset;
        asset.textAsset = name;
        asset.type = type;
        asset.takeCountType = LevelAsset::TakeCountType::LevelsCount;
        return asset;
    }

    // The search result is dereferenced unchecked, so the type must be listed in the first
    // configuration. A test that edits the asset does so before `Start`.
    LevelAsset& AssetOf(LevelProviderType type) {
        return *std::ranges::find(levelSettings.configs[0].configs, type, &LevelAsset::type);
    }

    /// Starts the game, or starts it again on the same store without letting it save.
    void Start() {
        // The old game goes before the services of the new one are gathered, so two games never
        // share the stores and signals. References into the old game dangle from here on.
        game.reset();
        game.emplace(levelSettings, ServicesOn(persistence, preferences));
    }

    // The two stores are parameters so that a game can run on others than the fixture's own. The
    // fixture passes itself as the source of the extra column capacity.
    LevelsInstaller::Services ServicesOn(IPrefsPersistence& store, IPreferences& settings) {
        return {levelFiles, clock, random, pauseChanged, quitting, store, settings,
                context,    stats, remote, adsAppValues, signals,  *this, scheduler};
    }

    /// By default a level of two columns that swap a pair of rings each, which takes four moves.
    void SetRemoteLevel(GameType mode, int position, std::string_view flasks = defaultRemoteFlasks) {
        // Doubled braces are literal ones to fmt, which leaves three places to fill: mode,
        // position and flasks.
        remote.Set(Keys::remoteLevels, fmt::format(R"({{"Levels":[{{"Mode":{},"Position":{},
            "RatingStarsSteps":{{"ThreeStars":3,"TwoStars":5,"OneStar":8}},
            "LevelData":{{"Hash":"remote","Flasks":{}}}}}]}})",
                                                   static_cast<int>(mode), position, flasks));
        remote.Announce();
    }

    static constexpr std::string_view defaultRemoteFlasks =
        R"([{"segments":[{"size":2},{"colorId":1,"size":2}],"maxSegmentsCount":4},
            {"segments":[{"colorId":1,"size":2},{"size":2}],"maxSegmentsCount":4}])";

    ILevelsController& Levels() { return game->facade; }
    ILevelModel& Level() { return *Levels().CurrentLevel(); }
    void SwitchTo(GameType type) { game->gameTypeController.SetGameType(type); }

    std::string Load() {
        Levels().LoadLevel();
        return Level().Id();
    }

    // The index counts from 0 and the three tutorials come first, so index 4 loads "Standard 1".
    std::string LoadAt(int index) {
        Levels().LoadLevelWithIndex(index);
        return Level().Id();
    }

    /// The first of the five moves that `Win` makes.
    void MakeFirstMove() { TouchColumns(Level(), {0, 4}); }

    // On "AAB BBA A B -", with the top ring last, the first move puts B into column 4. Then A goes
    // 1 to 0 and 2 to 0, which gives AAAA, and B goes 3 to 1 and 4 to 1, which gives BBBB.
    void Win() {
        MakeFirstMove();
        TouchColumns(*Levels().CurrentLevel(), {1, 0, 2, 0, 3, 1, 4, 1});
    }

    // The order of these members matters: `levelFiles` needs the folder's path, and `game` stands
    // after the services it uses, so it is destroyed before them.
    TempFolder folder;
    PackagedFiles levelFiles{folder.path};
    LevelSettings levelSettings{"default"};
    std::optional<int> customExtraCapacity;
    Event<bool> pauseChanged;
    Event<> quitting;
    GameContext context;
    GameStats stats{preferences};
    TestRemoteConfig remote;
    AdsAppValues adsAppValues{preferences};
    LevelSignals signals;
    std::optional<LevelsInstaller> game;
    EventLog log;

private:
    std::optional<int> CustomExtraColumnCapacity(int /*layoutId*/) const override { return customExtraCapacity; }
};

}  // namespace PL
