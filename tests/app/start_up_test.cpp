/*
 * Takes the game from launch to the board and checks how start-up handles consent, stored
 * progress, damaged assets, bad settings and failing services. The StartUp tests write a settings
 * file into a temporary data folder, then open a Session or a Game on it and drive it until the
 * board is up or an error comes out. A second session on the same folder stands for the player's
 * next launch, so the first is closed or restarted before it. The LaunchOptions tests call the
 * command-line helpers directly, and the Migrations tests run storage upgrades without a game.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/gameplay_context.h"
#include "app/launch_options.h"
#include "app/project_context.h"
#include "app/states/loading_states.h"
#include "app/ui_context.h"
#include "core/persistence/preference_keys.h"
#include "drive/player.h"
#include "engine/services/files.h"
#include "support/environment.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// Each test gets a fixture of its own and so starts with an empty data folder. Whatever must
// survive from one session to the next within a test survives through that folder alone.
class StartUp : public testing::Test {
protected:
    // Rewrites settings.json on each call, so a later call without an argument puts back the empty
    // object, while the stored progress beside it stays. The file must exist before the returned
    // options are used, which is why writing and returning are one step.
    EngineOptions Options(std::string_view settings = "{}") const {
        WriteFile(folder / "settings.json", settings);
        return {.dataDirectory = folder.path, .settingsFile = folder / "settings.json"};
    }

    // As a member it outlives the sessions, which are locals of the test bodies, so the folder is
    // still there while they shut down.
    TempFolder folder;
};

TEST_F(StartUp, WaitsAtTheTermsAndTheConsentFormOnlyOnce) {
    Session session(Options(R"({"consent": {"required": true}})"));
    session.Wait(5);
    // Five seconds without an answer must not start the ads: they wait for the player.
    EXPECT_FALSE(session.GetGame().Project().ads.controller.IsInitialized());
    session.TapControl("terms.agree");
    session.Wait(5);
    // Agreeing to the terms is half of the way. With consent required, no level may exist until
    // the second form is answered too.
    EXPECT_EQ(session.Level(), nullptr);
    session.TapControl("consent.decline");
    // Declining is an answer like agreeing, and the game goes on to the board.
    ASSERT_TRUE(session.RunUntil([&] { return session.IsBoardReady(); }, 2));
    EXPECT_TRUE(session.GetGame().StateMachine().IsIn<GameLoopState>());

    session.Restart();
    // Nothing is tapped after the restart, and a quarter of a second replaces the two seconds
    // allowed above, so either form showing up again would make this time out.
    EXPECT_TRUE(session.RunUntil([&] { return session.IsBoardReady(); }, 0.25));
}

TEST_F(StartUp, AScreenThatCannotBeBuiltEndsTheGameWithItsError) {
    // A set of levels without the standard ones passes the settings' checks, but the board cannot be built from it.
    Session session(Options(
        R"({"levels": {"configs": [{"id": "default", "configs": [{"type": "Tutorial", "textAsset": "levels/tutorial.txt"}]}]}})"));
    // A try block instead of EXPECT_THROW, because the text of the error is compared as well. The
    // session is declared outside it so that its engine can still be asked afterwards.
    try {
        ReachBoard(session);
        ADD_FAILURE() << "reached the board";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "LevelsConfigs for type [Standard] not found");
    }
    // Throwing is not enough: the engine must also have been told to quit, or its loop would go on
    // without a screen.
    EXPECT_TRUE(session.GetEngine().HasQuit());
}

/// The shipped package with one file damaged at its own size; the others are links to their shipped files.
std::string DamagedPackage(const TempFolder& folder, const std::string& damaged, char fill) {
    namespace fs = std::filesystem;
    const fs::path shipped = PackagedFiles().Root();
    const fs::path root = folder / "package";
    // Rebuilds the tree file by file. Directories are skipped here and made on demand below, as
    // links to whole directories would leave no place for the one file that differs.
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path name = entry.path().lexically_relative(shipped);
        fs::create_directories((root / name).parent_path());
        // Both sides are paths relative to the package, such as "levels/standard.txt". A name that
        // matches no shipped file would leave the package whole, and the calling test would then
        // fail for want of an error.
        if (name == damaged) {
            // Keeping the length means that a comparison of sizes cannot notice the damage; the
            // content has to be looked at.
            WriteFile(root / name, std::string(entry.file_size(), fill));
        } else {
            fs::create_symlink(entry.path(), root / name);
        }
    }
    return root;
}

// Each case pairs a damaged file with how far the game must be played before that file is needed.
// The error may come at any point up to there, but it has to name the file and the package.
TEST_F(StartUp, AShippedFileDamagedAtItsOwnSizeStopsTheGameNamingIt) {
    const struct {
        const char* file;
        char fill;
        std::function<void(Session&)> play;
    } cases[] = {
        // The standard levels follow the tutorial's.
        {"levels/standard.txt", '\0', [](Session& session) { Play(session, 4); }},
        {"quest/star_limits.txt", 'x', ReachBoard},
        {"Config/default_config.android.json", 'x', ReachBoard},
        // The list of the files itself, which would otherwise name no file.
        {"manifest", '\0', ReachBoard},
    };
    for (const auto& [file, fill, play] : cases) {
        SCOPED_TRACE(file);
        // A fresh folder for each case, since the links and the damaged file of the previous one
        // would be in the way.
        const TempFolder package;
        EngineOptions options = Options();
        options.packageDirectory = DamagedPackage(package, file, fill);
        try {
            // Built inside the try block, so an error thrown while the session is being
            // constructed counts as well as one thrown during play.
            Session session(options);
            play(session);
            ADD_FAILURE() << "played on";
        } catch (const DamagedAsset& error) {
            // Compares the beginning alone, which leaves the error free to add details after it.
            EXPECT_TRUE(std::string(error.what())
                            .starts_with(fmt::format("the asset {} in {}/package is damaged", file, package.path)))
                << error.what();
        }
    }
}

// Three sessions share one data folder: the first picks skins, the second fails on a damaged
// catalogue, the third must find the picks untouched. A start that fell back to default skins and
// stored them before failing would be caught here.
TEST_F(StartUp, ADamagedCatalogueLeavesThePlayersChoiceOfSkinsAsItWas) {
    const auto selected = [](Session& session, StorageCategory category) {
        return session.GetGame().Project().skins.inventory.GetSelected(category)->id;
    };
    // Keeps ids and not items, because the items belong to a session that is gone by the time they
    // are compared.
    std::map<StorageCategory, std::string> chosen;
    {
        Session session(Options());
        ReachBoard(session);
        auto& skins = session.GetGame().Project().skins;
        for (const auto category : {StorageCategory::Rings, StorageCategory::Stick}) {
            const ShopItemPtr other = skins.storage.GetItems(category).back();
            // If the last item were the selected one already, choosing it would change nothing and
            // the final comparison would prove nothing.
            ASSERT_NE(other->id, selected(session, category));
            skins.inventory.TryAdd(other);
            ASSERT_TRUE(skins.inventory.TrySelect(other));
            chosen[category] = other->id;
        }
        session.Quit();
    }
    {
        const TempFolder package;
        EngineOptions options = Options();
        // The package differs but the data folder does not, so this session sees the choice stored
        // by the first.
        options.packageDirectory = DamagedPackage(package, "Config/default_config.android.json", 'x');
        Session session(options);
        EXPECT_THROW(ReachBoard(session), DamagedAsset);
    }
    Session session(Options());
    ReachBoard(session);
    for (const auto& [category, id] : chosen) {
        EXPECT_EQ(selected(session, category), id);
    }
}

// Covers both outlets of a failure: first the decision whether a window can be shown, then what
// RunCommand prints, passes on and returns.
TEST(LaunchOptions, AFailureIsToldOnStandardErrorAndInAWindowWhenThereIsADisplay) {
    const struct {
        const char* driver;
        const char* x11;
        const char* wayland;
        bool shows;
    } cases[] = {
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"", ":0", "", true},
        {"x11", ":1", nullptr, true},
        {"wayland", nullptr, "wayland-1", true},
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
        {"offscreen", ":0", "wayland-0", false},
        {"dummy", ":0", nullptr, false},
        {"x11", nullptr, "wayland-0", false},
        {"wayland", ":0", nullptr, false},
    };
    // An empty variable counts as one that is not set: {"", ":0", ""} shows a window, {nullptr,
    // "", ""} does not. A driver that is named needs its own kind of display, so "x11" with just a
    // Wayland display shows none, and neither do "offscreen" and "dummy" with a display at hand.
    for (const auto& [driver, x11, wayland, shows] : cases) {
        EXPECT_EQ(ShowsFailureInWindow(driver, x11, wayland), shows)
            << (driver ? driver : "-") << " " << (x11 ? x11 : "-") << " " << (wayland ? wayland : "-");
    }

    // Takes the arguments by value because argv needs writable characters, and the copies have to
    // live until RunCommand returns. The result holds the exit status, the text on standard error
    // and the messages given to the callback.
    const auto run = [](std::vector<std::string> arguments, const std::function<int()>& body) {
        CLI::App command("A test", "ringlet");
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        std::vector<std::string> told;
        // Has to be matched by GetCapturedStderr below, which ends the capture and hands over the
        // text.
        testing::internal::CaptureStderr();
        const int status = RunCommand(command, static_cast<int>(argv.size()), argv.data(), body,
                                      [&](const std::string& message) { told.push_back(message); });
        return std::tuple(status, testing::internal::GetCapturedStderr(), told);
    };
    const auto [status, printed, told] =
        run({"ringlet"}, []() -> int { throw DamagedAsset("the asset a.txt in /x is damaged"); });
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_EQ(printed, "ringlet: the asset a.txt in /x is damaged\n");
    EXPECT_EQ(told, std::vector<std::string>{"the asset a.txt in /x is damaged"});

    // The body would return 0, so the failure status can come from nothing but the unknown option.
    // The wording is left to the parser; the two outlets just have to agree on it.
    const auto [badStatus, badPrinted, badTold] = run({"ringlet", "--nothing"}, [] { return 0; });
    EXPECT_EQ(badStatus, EXIT_FAILURE);
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_EQ(badTold.size(), 1);
    EXPECT_EQ(badPrinted, "ringlet: " + badTold.front() + "\n");

    // Success is silent on both outlets.
    EXPECT_EQ(run({"ringlet"}, [] { return 0; }), std::tuple(0, std::string(), std::vector<std::string>()));
}

TEST(LaunchOptions, TheDataFolderFollowsTheDesktopsConventionAndElseNeedsAHome) {
    const Environment home("HOME", "/home/player");
    {
        const Environment data("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(DefaultDataDirectory(), "/srv/data/ringlet");
    }
    // A relative path in this variable is ignored, as the desktop convention demands, and the
    // folder under HOME is used instead.
    const Environment relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/ringlet");
    // An empty HOME counts as none. The relative data folder is still set here, so no source is
    // left and the call throws.
    const Environment homeless("HOME", "");
    EXPECT_THROW(DefaultDataDirectory(), std::runtime_error);
}

TEST_F(StartUp, TheScreensHearOfALevelBeforeTheBoardShowsIt) {
    Session session(Options());
    ReachBoard(session);
    const Game& game = session.GetGame();
    const GameView& board = game.Gameplay()->board.gameView;
    const ColumnViewBase* oldColumn = board.Columns().front();
    const ColumnViewBase* shownMeanwhile = nullptr;
    // Records which column the board holds at the moment the booster's event is raised. The
    // connection is kept in a variable so that the handler stays subscribed during the load.
    const Connection listener = game.UI()->boosters.extraColumn.extraColumnStateChanged.Connect(
        [&] { shownMeanwhile = board.Columns().front(); });

    game.Gameplay()->levels.facade.LoadLevel();
    // The variable started as null, so equality also proves that the event was raised during
    // LoadLevel. The columns are compared by address and not read through.
    EXPECT_EQ(shownMeanwhile, oldColumn);
    EXPECT_NE(board.Columns().front(), oldColumn);
}

TEST_F(StartUp, ReachesTheBoardWhenOutsideServicesFail) {
    Session session(Options(R"({"ads": {"start_fails": true}, "remote_config": {"source": "/no/such/file"},
                                "backend": {"url": "http://127.0.0.1:1/", "token": "t"}})"));
    Play(session, 1);
    // Reaching the board is not enough: the failing services must not be counted as errors of the
    // session either.
    EXPECT_EQ(session.ErrorCount(), 0);
}

/// Turns the numbers within `value` into words. Returns how many there were.
int SpoilNumbers(Json& value) {
    // Numbers become strings and the rest stays, so {"a": 1, "b": [2, "x"]} turns into {"a":
    // "many", "b": ["many", "x"]} and gives 2.
    if (value.is_number()) {
        value = "many";
        return 1;
    }
    int count = 0;
    // The check is needed because iterating over a plain JSON value yields that value itself, so a
    // string would lead to endless recursion.
    if (value.is_structured()) {
        for (Json& item : value) {
            count += SpoilNumbers(item);
        }
    }
    return count;
}

TEST_F(StartUp, ABadValueInAnySettingStopsItAndIsNamed) {
    // Each case has a single top-level key, the section at fault, because the check below takes
    // the expected name from the first key.
    std::vector<Json> cases = {
        {{"levels", {{"fallbackConfig", "none"}}}},
        {{"gameplay", {{"columnSettings", {{"columnWidth", 0}}}}}},
        {{"fly_animation", {{"spawnCount", INT_MAX}}}},
        {{"levels", {{"overrideConfigs", {{{"levelAssets", {{{"textAsset", "levels/none.txt"}}}}}}}}}},
        {{"style_colors", {{"tabs", {{"colors", {{"Green", "greenish"}}}}}}}},
        {{"gifts", {{"giftsConfigurations", Json::parse(R"([{"id": "a", "giftVisual": 1}, {"id": "a"}])")}}}},
        {{"gifts", {{"giftsConfigurations", Json::parse(R"([{"id": "a", "giftVisual": 4}])")}}}},
        {{"goals", {{"defaultPacks", Json::array()}}}},
        {{"app", {{"dailyGameType", 3}}}},
        {{"remote_config", {{"defaults", {{"shop_data", Json::object()}}}}}},
    };
    const PackagedFiles files;
    for (const std::string& file : files.List("settings")) {
        // SpoilNumbers changes the member in place before it is stored under the file's stem. A
        // file without numbers is left out, since it would still be valid and the game would
        // start.
        if (Json member = ParseJson(files.Read(file)); SpoilNumbers(member) > 0) {
            cases.push_back({{std::filesystem::path(file).stem().string(), member}});
        }
    }
    for (const Json& settings : cases) {
        try {
            // The constructor alone must refuse the settings; no frame is run.
            const Game game(Options(DumpJson(settings)));
            ADD_FAILURE() << "started with " << settings;
        } catch (const SettingsError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(folder / "settings.json: " + settings.begin().key()))
                << error.what();
        }
    }
}

// A first session collects the keys that the game stores; then each kind of garbage is written
// under those keys and the game must play a level without reporting an error.
TEST_F(StartUp, PlaysWithGarbageUnderEveryStoredKey) {
    std::vector<std::string> keys;
    {
        Session session(Options());
        Play(session, 3);
        session.Restart();
        for (const auto& [key, value] : session.GetEngine().store.All()) {
            keys.push_back(key);
        }
    }
    using Spoil = void (*)(PreferenceStore&, const std::string&);
    // Text that is cut off in the middle of its JSON and holds a byte that is not UTF-8, then the
    // two extremes of int, where adding or subtracting one would overflow. Each is written
    // whatever type the key held before.
    for (const Spoil spoil : std::initializer_list<Spoil>{
             [](PreferenceStore& store, const std::string& key) { store.SetString(key, "{\"a\":[\xff"); },
             [](PreferenceStore& store, const std::string& key) { store.SetInt(key, INT_MAX); },
             [](PreferenceStore& store, const std::string& key) { store.SetInt(key, INT_MIN); },
         }) {
        {
            // The block closes the store before the session opens the same database.
            PreferenceStore store(folder / "prefs.db");
            std::ranges::for_each(keys, [&](const std::string& key) { spoil(store, key); });
        }
        Session session(Options());
        Play(session, 1);
        EXPECT_EQ(session.ErrorCount(), 0);
    }
}

TEST_F(StartUp, InAWindowAReturningPlayerSkipsTheLoadingScreenAndNeitherSnowNorTheDailyButtonKeepsAWaitingBoardAwake) {
    EngineOptions options = Options();
    // A fixed moment keeps the result from depending on the day on which the test runs.
    options.clock = WallClock(DateTime::Of(2026, 12, 26, 12, 0));
    {
        Session first(options);
        // Far enough for the daily game's button, whose picture sways.
        first.GetEngine().store.SetInt(PreferenceKeys::gameTotalLevelIndexKey, 20);
        Play(first, 3);
    }
    // SDL reads the variable when its video starts, so it has to be set before the session opens
    // its window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    options.headless = false;
    options.size = {180, 320};
    Session session(options);
    Engine& engine = session.GetEngine();
    // Checked before a single wait, so the level has to exist as soon as the session is
    // constructed.
    EXPECT_NE(session.Level(), nullptr);
    EXPECT_TRUE(session.RunUntil([&] { return session.CanTap("hud.daily"); }, 2));

    // Advances the scene by itself, 50 steps of 0.1 for 5 seconds, without the cost of drawing
    // them. The first wait lets the engine send what that jump left to draw; the board is still if
    // the second wait sends no further frame.
    const auto isStillAfter = [&](int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) {
            engine.scene.Step(0.1);
        }
        session.Wait(0.1);
        const long sent = engine.FramesSent();
        session.Wait(0.1);
        return engine.FramesSent() == sent;
    };
    EXPECT_FALSE(isStillAfter(5));
    // These 30 seconds come on top of the 5 before. By then the endless decorations must have
    // stopped asking for frames.
    EXPECT_TRUE(isStillAfter(30));
    // Moving the pointer counts as activity and starts the motion again.
    session.Move({1, 160});
    EXPECT_FALSE(isStillAfter(5));
}

class Migrations : public ServiceFixture {
protected:
    // Takes over the base constructors, so it is built from a store and a name like the real
    // migrations, and it fails on each run.
    struct Broken final : MigrationBase {
        using MigrationBase::MigrationBase;
        void Migration() override { throw std::runtime_error("broken"); }
    };

    GameStateMachine stateMachine;
};

TEST_F(Migrations, RunOnceAndAFailureStopsNoOther) {
    preferences.SetTotalLevelIndex(12);
    Preferences updated(persistence, clock, "9.0.0");
    Broken broken(persistence, "broken");
    UndoInitialCountMigration undo(persistence, updated);
    LevelsCompletedStatsMigration stats(persistence, updated);
    // The broken migration comes first, so the results below prove that the others still run after
    // it.
    MigrationState state(stateMachine, {&broken, &undo, &stats}, crashReporter);

    state.Run();
    state.Run();
    EXPECT_EQ(updated.UndoLeftCount(), 10);
    EXPECT_EQ(updated.TotalCompletedLevelsCount().at(GameType::Default), 12);
    // One entry for each run: a failed migration is not marked as done, as the missing key below
    // shows, and is tried again the next time.
    EXPECT_EQ(journal.Entries("crash", "exception").size(), 2U);
    EXPECT_FALSE(persistence.HasKey("migrations.broken"));
}

TEST_F(Migrations, FreshInstallationKeepsItsUndoCountUnset) {
    UndoInitialCountMigration(persistence, preferences).Run();
    // Without earlier progress the count has to stay unset, not become the 10 that the test above
    // gets for an old installation.
    EXPECT_EQ(preferences.UndoLeftCount(), std::nullopt);
}

}  // namespace
}  // namespace PL
