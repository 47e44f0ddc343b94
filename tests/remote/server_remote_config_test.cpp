/*
 * Runs RemoteConfig against a test server and checks what it accepts, keeps on disk and serves.
 * Start launches a game, waits for its networking and builds a client on it. A test then changes
 * the reply and asks for a fetch, or lets ComeBackAfter bring one about. Values and their metadata
 * live in two files in the data folder, through which a later Start picks up what an earlier one
 * fetched.
 */
#include "remote/server_config/server_remote_config.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "api/economy/shop_data.h"
#include "engine/services/settings.h"
#include "remote/backend_fixture.h"
#include "remote/errors.h"
#include "remote/keys.h"

namespace PL {
namespace {

constexpr RemoteConfigKeyInt steps{"steps"};

struct ServerConfig : BackendFixture {
    // The phone ships steps as 5 and the server sends 8, so a read tells which of the two it came
    // from.
    ServerConfig() {
        shim.defaults =
            R"([{"key": "steps", "value": 5}, {"key": "flag", "value": true}, {"key": "list", "value": [1]}])";
        ReplyWith(200, R"([{"key": "steps", "value": 8}])");
    }

    RemoteConfig& Start(uint64_t schemaVersion = 0, QuibNetworking::Server server = {}) {
        // The client was built on parts of the old game, which the launch is about to destroy.
        client.reset();
        // Counted before the launch, so that the wait below is for a request of this run and not
        // for an earlier one.
        const auto sent = Received().size();
        auto& remote = LaunchOnline();
        reported = game->scheduler.errorCaught.Connect(
            [this](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
        remote.quibCore.SetServer(server);
        Await(remote.quibCore.Configure());
        AwaitRequest(sent);
        client.emplace(remote.platform, remote.quibCore, game->store,
                       RemoteConfig::Configuration{schemaVersion, "defaults"});
        listener = client->remoteConfigChanged.Connect([this] { ++changes; });
        return *client;
    }

    /// Whether coming back after so long starts an update.
    bool UpdatesAfter(double seconds) {
        // Lines of earlier updates would give a false answer. Waiting for the end below keeps an
        // update from running on into the next check.
        log.text.clear();
        ComeBackAfter(seconds);
        const bool hasStarted = log.Has("start updating");
        RunUntil([&] { return !hasStarted || log.Has("finish updating"); });
        return hasStarted;
    }

    std::string dataFile = folder / "com.pellarin.ringlet/com.remote-config.file";
    std::string metaFile = folder / "com.pellarin.ringlet/com.remote-config.meta.file";
    std::optional<RemoteConfig> client;
    Connection listener;
    int changes = 0;
    /// What the error handlers of the games started here were given.
    std::vector<std::string> errors;
    Connection reported;
};

TEST_F(ServerConfig, FetchesStoresAndRestores) {
    auto& remote = Start();
    EXPECT_EQ(remote[steps], 5);
    remote.UpdateSettings({.customParameters = {{"level", 5}}});
    Await(remote.Fetch());
    EXPECT_TRUE(
        Received().back().target.starts_with("/v1/app/sdk/remote-config?custom_conditions%5Blevel%5D=5&idfv=vendor"));
    EXPECT_EQ(ReadFile(dataFile), R"({"steps":8})");
    // The fetch time is the fixture's starting clock, so another start time there changes this
    // text.
    EXPECT_EQ(
        ReadFile(metaFile),
        R"({"LastFetchStatus":1,"LastFetchTime":134255682000000000,"Source":1,"SchemaVersion":0,"IsEmergencyStateActive":false})");

    EXPECT_EQ(Start()[steps], 8);
    EXPECT_TRUE(client->Fetch().IsDone()) << "once a day is enough";
    // One comes from the real fetch and one from the Fetch that was not due, which announces as
    // well.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Start(1)[steps], 5) << "another schema";
    // This server has files of its own, with .qa1 added to the name, so the 8 kept for the other
    // one is not found.
    EXPECT_EQ(Start(0, QuibNetworking::Server::Qa1)[steps], 5) << "another server";
    Await(client->Fetch());
    EXPECT_TRUE(ReadFile(dataFile + ".qa1"));

    // Kept values that can't be read leave the defaults, and are reported; none kept at all is a first start.
    WriteFile(dataFile, "null");
    EXPECT_EQ(Start().Info().lastFetchStatus, FetchStatus::NoFetchYet);
    EXPECT_EQ((*client)[steps], 5);
    EXPECT_EQ(errors.size(), 1U);
    std::filesystem::remove(dataFile);
    std::filesystem::remove(metaFile);
    EXPECT_EQ(Start()[steps], 5);
    EXPECT_EQ(errors.size(), 1U);
}

TEST_F(ServerConfig, TakesOnlyValuesOfTheTypeAskedFor) {
    // Of several usable entries for a name the last wins. The null does not replace 4294967297,
    // which is held at the largest int and not wrapped, and entries without a text name are
    // skipped.
    ReplyWith(
        200,
        R"([{"key": "steps", "value": 1}, {"key": "steps", "value": 4294967297}, {"key": "steps", "value": null}, {"key": 1, "value": 1}, 7,
                       {"key": "low", "value": -4294967297}, {"key": "flag", "value": "false"}, {"key": "half", "value": "0.5"}, {"key": "list", "value": ["x"]}])");
    auto& remote = Start();
    Await(remote.Fetch());
    EXPECT_EQ(remote[steps], 2147483647);
    EXPECT_EQ(remote[RemoteConfigKeyInt{"low"}], -2147483648);
    EXPECT_TRUE(remote[RemoteConfigKeyBool{"flag"}]);
    EXPECT_EQ(remote[RemoteConfigKeyFloat{"half"}], 0.5f);
    EXPECT_EQ(remote[RemoteConfigKeyDouble{"half"}], 0.5);
    EXPECT_EQ(DumpJson(remote[RemoteConfigKeyList{"list"}]), R"(["x"])");
    // The fetched list holds no ints, so the shipped [1] is decoded instead, though the untyped
    // read above returns the list as fetched.
    EXPECT_EQ(remote.GetValue(RemoteConfigKey<std::vector<int>>{"list"}), std::vector{1});
    EXPECT_EQ(DumpJson(remote[RemoteConfigKeyDictionary{"list"}]), "{}");
    EXPECT_EQ(remote[RemoteConfigKeyString{"steps"}], "");
    EXPECT_TRUE(log.Has("Missing value for key = steps, type = string"));
}

TEST_F(ServerConfig, UpdatesOncePerLocalDayOrAtItsInterval) {
    auto& remote = Start();
    Await(remote.Fetch());
    // The clock starts at 07:30, and 16 hours 29 minutes stay within that day. The next 120
    // seconds cross midnight.
    EXPECT_FALSE(UpdatesAfter((16 * 60 + 29) * 60)) << "23:59";
    EXPECT_TRUE(UpdatesAfter(120));

    remote.UpdateSettings({.isUpdateOncePerDay = false});
    // The two absences add up: 1700 seconds after the last update are too few, and 1800 are
    // enough.
    EXPECT_FALSE(UpdatesAfter(1700));
    EXPECT_TRUE(UpdatesAfter(100));
    remote.UpdateSettings({.isAutoUpdateEnabled = false});
    EXPECT_FALSE(UpdatesAfter(200'000));
}

TEST_F(ServerConfig, AFailureKeepsTheValuesAndRetriesAtTheNextReturn) {
    auto& remote = Start();
    Await(remote.Fetch());
    // An object where an array is expected counts as a failure. The fetch time goes to 0 and the
    // emergency flag is set, so one second away is enough for the next try.
    ReplyWith(200, R"({"error": "down"})");
    Await(remote.ForceFetch());
    EXPECT_EQ(remote[steps], 8);
    EXPECT_EQ(ReadFile(metaFile),
              R"({"LastFetchStatus":1,"LastFetchTime":0,"Source":1,"SchemaVersion":0,"IsEmergencyStateActive":true})");
    EXPECT_TRUE(UpdatesAfter(1));
    // The two are the first fetch and the failed ForceFetch, which announces although no value
    // changed.
    EXPECT_EQ(changes, 2) << "an update of its own fails silently";

    // null is accepted as an empty set, so steps returns to the shipped 5. The folder put in place
    // of the data file makes the write fail, yet the new state is used in memory.
    ReplyWith(200, "null");
    std::filesystem::remove(dataFile);
    std::filesystem::create_directory(dataFile);
    EXPECT_TRUE(UpdatesAfter(1));
    EXPECT_TRUE(log.Has("failed to store"));
    EXPECT_FALSE(remote.Info().isEmergencyStateActive);
    EXPECT_EQ(remote[steps], 5);
}

TEST_F(ServerConfig, StartsOnItsDefaultsWhenItsStateCannotBeWritten) {
    std::filesystem::create_directories(metaFile);
    EXPECT_EQ(Start()[steps], 5);
    EXPECT_TRUE(log.Has("failed to store"));
}

TEST_F(ServerConfig, ANewUpdateCancelsTheRunningOne) {
    auto& remote = Start();
    ReplyWith(silence);
    const auto first = remote.ForceFetch();
    // The first request must have reached the server before the reply is changed, or it would get
    // the 9 itself.
    AwaitRequest(1);
    ReplyWith(200, R"([{"key": "steps", "value": 9}])");
    Await(remote.ForceFetch());
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(remote[steps], 9);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(log.Has("can't fetch"));
}

TEST_F(ServerConfig, NeedsTheNetworkingAndAFolder) {
    {
        auto& remote = LaunchOnline();
        // starter refers to this game, so the block ends it before Start replaces the game.
        QuibRemoteConfig starter(remote.platform, remote.quibCore, game->store);
        EXPECT_THROW(starter.Client().Initialize(), InvalidOperationError);
        Await(starter.Configure());
        RunUntil([this] { return log.Has("config changed Remote"); });
    }
    shim.directory = std::nullopt;
    EXPECT_THROW(Start(), FileNotFoundError);
}

TEST_F(ServerConfig, IsTheGamesSourceWhenTheSettingsAskForIt) {
    // Drops the array set by the fixture, so that the packaged defaults are read.
    shim.defaults.reset();
    ReplyWith(200, R"([{"key": "undo_steps", "value": 8}])");
    auto& remote = LaunchOnline(R"({"provider": "Backend", "defaults": {"undo_initial_count": 7}})");
    listener = remote.config.remoteConfigChanged.Connect([this] { ++changes; });
    EXPECT_EQ(remote.config[Keys::undoSteps], 5) << "the shipped object of defaults";
    EXPECT_EQ(remote.config[Keys::undoInitialCount], 7) << "a tester's default";
    EXPECT_EQ(DumpJson(remote.config[RemoteConfigKeyList{"rate_us_show_levels"}]), "[17,40,100]");
    EXPECT_EQ(remote.config[RemoteConfigKeyDictionary{"shop_data"}].at("LevelCompleteReward"), 20);
    EXPECT_EQ(remote.config.GetValueOrShipped(Keys::shopData)->levelCompleteReward, 20);
    Await(remote.config.Configure());
    RunUntil([this] { return changes > 0; });
    EXPECT_EQ(remote.config[Keys::undoSteps], 8);
    EXPECT_TRUE(std::ranges::any_of(
        Received(), [](const auto& request) { return request.target.starts_with("/v1/app/sdk/remote-config?"); }));
    // The announcement does not show that the file is written yet, and the next launch needs it.
    RunUntil([this] { return ReadFile(dataFile) == R"({"undo_steps":8})"; });
    EXPECT_FALSE(log.Has("cannot be loaded"));

    EXPECT_EQ(LaunchOnline(R"({"provider": "Backend"})").config[Keys::undoSteps], 8) << "kept for the next run";
}

TEST_F(ServerConfig, IsRefusedWithoutABackEnd) {
    // These settings describe no back end, which this provider cannot do without.
    EXPECT_THROW(Launch(R"({"remote_config": {"provider": "Backend"}})"), SettingsError);
    EXPECT_THROW(Launch(R"({"remote_config": {"provider": "Elsewhere"}})"), SettingsError);
}

}  // namespace
}  // namespace PL
