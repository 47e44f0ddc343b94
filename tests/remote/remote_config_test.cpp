/*
 * Checks how configuration values are read, fetched, kept and overridden, from the text of one
 * value up to whole game runs. The first tests set values straight on a TestRemoteConfig and read
 * them through typed keys. The BoundSource tests go through settings, a fetch from a file or local
 * server, and the copy kept in the data folder, moving game time on with ComeBackAfter. Runs
 * within one test share that folder, so the order of writes, starts and returns decides what a
 * read gives. The last test lays forced values over another source.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "api/economy/shop_data.h"
#include "remote/errors.h"
#include "remote/fake_remote_config.h"
#include "remote/remote_fixture.h"
#include "support/loopback.h"
#include "support/source_dir.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

using Levels = std::vector<int>;

TEST(ShippedDefaults, CoverEveryDeclaredKeyInItsType) {
    const TestRemoteConfig remote;
    const auto keys = ReadFile(SourceDir() + "/src/remote/keys.h").value();
    // A declaration such as constexpr RemoteConfigKeyInt steps{"steps"} gives "Int" and "steps". A
    // templated key gives an empty type, because \w* stops at the angle bracket, and [^;"]* keeps
    // a match from running into the next declaration.
    const std::regex declaration(R"re(constexpr (?:Needed)?RemoteConfigKey(\w*)[^;"]*"([^"]+)")re");
    size_t count = 0;
    for (std::sregex_iterator key(keys.begin(), keys.end(), declaration), end; key != end; ++key, ++count) {
        const std::string type = (*key)[1];
        const RemoteValue* value = remote.values.FindDefault(key->str(2));
        ASSERT_TRUE(value) << key->str(2);
        EXPECT_TRUE(type == "Int"    ? value->integer.has_value()
                    : type == "Bool" ? value->boolean.has_value()
                                     : !type.empty() || (value->json && value->json->is_structured()))
            << key->str(2);
    }
    // The defaults hold this many entries beyond the declared keys. Comparing totals catches a
    // default without a declaration, which the loop cannot see.
    constexpr size_t ratingQuestKeys = 12;
    EXPECT_EQ(remote.values.defaults.size(), count + ratingQuestKeys);
    EXPECT_GT(remote[RemoteConfigKeyInt{"leaderboard_first_show"}], 0);
}

TEST(TypedReads, ConvertScalarsAndFallBackWhenTheyCannot) {
    TestRemoteConfig remote;
    const int shipped = remote[Keys::undoSteps];
    // 4294967297 is 2^32 + 1 and keeps its low 32 bits, giving 1, while 2.5 and 1e300 fall back to
    // the shipped value. Blanks around a number and a zero fraction are accepted.
    const std::pair<const char*, int> cases[] = {{"12", 12},        {" -3 ", -3},       {"7.0", 7},
                                                 {"4294967297", 1}, {"2.5", shipped},   {"many", shipped},
                                                 {"", shipped},     {"1e300", shipped}, {"[1]", shipped}};
    for (const auto& [text, expected] : cases) {
        remote.Set(Keys::undoSteps, text);
        EXPECT_EQ(remote[Keys::undoSteps], expected) << text;
    }
    remote.Set(Keys::undoSteps, 0.1);
    EXPECT_EQ(remote[RemoteConfigKeyFloat{"undo_steps"}], 0.1f);
    EXPECT_EQ(remote[RemoteConfigKeyString{"undo_steps"}], "0.1");

    remote.Set(Keys::isInterstitialFromBackgroundEnabled, "TRUE");
    EXPECT_TRUE(remote[Keys::isInterstitialFromBackgroundEnabled]);
    // Names are compared with their case: this spelling is another key than the one just set, and
    // a bool without a value reads as false.
    EXPECT_FALSE(remote[RemoteConfigKeyBool{"inter_softlaunch"}]);
    EXPECT_EQ(remote[RemoteConfigKeyString{"absent"}], "");
    EXPECT_THROW(remote[RemoteConfigKeyList{"rate_us_show_levels"}], NotImplementedError);
    EXPECT_THROW(remote[RemoteConfigKeyDictionary{"shop_data"}], NotImplementedError);
}

TEST(TypedReads, OnlyARecordThatFailsToDecodeFallsBack) {
    TestRemoteConfig remote;
    const auto shipped = remote.GetValue(Keys::levelsToShowRateUs);
    ASSERT_TRUE(shipped);
    // Empty text and null decode to no value, and that answer stands. Text that breaks off, an
    // element of the wrong type or an object in place of a list fails to decode, and then the
    // whole shipped list is returned, not the readable part.
    const std::pair<const char*, std::optional<Levels>> cases[] = {{"[1,2]", Levels{1, 2}}, {"", std::nullopt},
                                                                   {"null", std::nullopt},  {"[1,", shipped},
                                                                   {R"([1,"x"])", shipped}, {"{}", shipped}};
    for (const auto& [text, expected] : cases) {
        remote.Set(Keys::levelsToShowRateUs, text);
        EXPECT_EQ(remote.GetValue(Keys::levelsToShowRateUs), expected) << text;
    }
    // The last case left "{}" set, which fails to decode, and now no shipped record is there to
    // replace it.
    remote.values.defaults.clear();
    EXPECT_EQ(remote.GetValue(Keys::levelsToShowRateUs), std::nullopt);
}

struct BoundSource : RemoteFixture {
    // Both arguments are pasted into the JSON as they are: source must need no escaping, and more
    // has to begin with a comma, as in , "fetch_timeout": 30.
    IRemoteConfigService& Start(const std::string& source, const std::string& more = "") {
        auto& remote = Launch(R"({"remote_config": {"source": ")" + source + "\"" + more + "}}").remoteConfig;
        // Each launch makes a new game, so both listeners are connected again, and before
        // Configure, so that nothing the first fetch raises is lost. The counts go on from earlier
        // starts in the same test.
        reported = game->scheduler.errorCaught.Connect(
            [this](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
        listener = remote.remoteConfigChanged.Connect([this] { ++changes; });
        Await(remote.Configure());
        game->scheduler.RunFor(0.2);
        return remote;
    }

    void TearDown() override { EXPECT_EQ(errors, std::vector<std::string>()); }

    std::string file = folder / "values.json";
    int changes = 0;
    Connection listener;
    /// What reached the game's error handler, which no test expects unless it takes it.
    std::vector<std::string> errors;
    Connection reported;
};

TEST_F(BoundSource, ServesDefaultsWithTheirReplacementsAndNamesTheDevice) {
    auto& remote = Start("", R"(, "defaults": {"undo_steps": 9})");
    EXPECT_EQ(remote[Keys::undoSteps], 9);
    EXPECT_GT(remote[Keys::undoInitialCount], 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(game->journal.Entries("analytics", "user_property").at(0).Param("qa_device_id"), "advert");
}

TEST_F(BoundSource, AnnouncesOnlyNewValuesAndKeepsThemForLaterRuns) {
    WriteFile(file, R"({"undo_steps": 8, "rate_us_show_levels": [4]})");
    EXPECT_EQ(Start(file)[Keys::undoSteps], 8);
    ComeBackAfter(1);
    EXPECT_EQ(changes, 1);

    // The first run of a version is never throttled; the later ones are.
    WriteFile(file, R"({"undo_steps": 7, "rate_us_show_levels": [4]})");
    ComeBackAfter(1);
    EXPECT_EQ(changes, 2);
    WriteFile(file, R"({"undo_steps": 6})");
    // A second run on the same source has to wait. About 3500 seconds after the last fetch it
    // still serves the kept 7, and the further 100 seconds end the wait and bring the 6.
    auto& remote = Start(file);
    ComeBackAfter(3500);
    EXPECT_EQ(remote[Keys::undoSteps], 7);
    EXPECT_EQ(remote.GetValue(Keys::levelsToShowRateUs), Levels{4});
    ComeBackAfter(100);
    EXPECT_EQ(remote[Keys::undoSteps], 6);
    // A fetch replaces the whole set of values. The new file has no list, so the kept [4] goes
    // too.
    EXPECT_NE(remote.GetValue(Keys::levelsToShowRateUs), Levels{4});
}

TEST_F(BoundSource, AnotherSourceOrAClockSetBackEndsTheWait) {
    WriteFile(file, R"({"undo_steps": 8})");
    Start(file);
    WriteFile(folder / "other.json", R"({"undo_steps": 2})");
    auto& remote = Start(folder / "other.json");
    EXPECT_EQ(remote[Keys::undoSteps], 2);
    WriteFile(folder / "other.json", R"({"undo_steps": 3})");
    // The last fetch now lies 30 days in the future. Counting the wait from there would hold the
    // next fetch back for a month, so it is dropped.
    game->clock.Advance(TimeSpan::FromDays(-30));
    ComeBackAfter(1);
    EXPECT_EQ(remote[Keys::undoSteps], 3);
}

TEST_F(BoundSource, ABadSourceIsLoggedAndLeavesTheLastGoodValues) {
    WriteFile(file, R"({"undo_steps": 8})");
    auto& remote = Start(file);
    std::string wide = "{";
    // The loop alone writes maxJsonMembers + 1 members, so the text is refused for its width
    // although it is valid JSON.
    for (int i = 0; i <= maxJsonMembers; ++i) {
        wide += fmt::format("\"{}\":0,", i);
    }
    // Each text must be refused as a whole. Two of them hold undo_steps 1, which would show if
    // part of such a text were used.
    const std::string sources[] = {"",
                                   R"({"undo_steps": 1)",
                                   "[1]",
                                   "null",
                                   R"({"a":)" + std::string(100'000, '['),
                                   wide + R"("undo_steps": 1})",
                                   R"({"a": ")" + std::string(LocalRemoteValues::maxSourceBytes, 'x') + R"("})"};
    for (const auto& text : sources) {
        WriteFile(file, text);
        testing::internal::CaptureStderr();
        ComeBackAfter(1);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(remote[Keys::undoSteps], 8) << text.substr(0, 20);
        // The player's log says why, and a source that does not read is no fault of the game's to report.
        EXPECT_NE(told.find("the remote values were not fetched"), std::string::npos) << text.substr(0, 20) << told;
    }
    // The new run cannot fetch and serves the 8 kept by the one before. The count stays at 1, as
    // neither refused sources nor restored values are announced.
    EXPECT_EQ(Start("http://127.0.0.1:1/")[Keys::undoSteps], 8);
    EXPECT_EQ(changes, 1);

    // The kept values break off in mid text here. The run still starts, reads the shipped value
    // and, by TearDown, reports no error.
    WriteFile(folder / "remote_values.json", R"({"values": [)");
    EXPECT_EQ(Start("")[Keys::undoSteps], TestRemoteConfig()[Keys::undoSteps]);
}

TEST_F(BoundSource, AFetchedShopRecordThatWouldPayBelowZeroGivesWayToTheShippedOne) {
    const ShopData shipped = TestRemoteConfig().GetValueOrShipped(Keys::shopData).value();
    // One bad amount refuses the whole record: a reward of 30 next to an amount of -80 gives the
    // shipped reward, not 30.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {R"({"LevelCompleteReward": -1, "EarnCurrencyAmount": 80})",
         {shipped.levelCompleteReward, shipped.earnCurrencyAmount}},
        {R"({"LevelCompleteReward": 30, "EarnCurrencyAmount": -80})",
         {shipped.levelCompleteReward, shipped.earnCurrencyAmount}},
        // A win may pay nothing.
        {R"({"LevelCompleteReward": 0, "EarnCurrencyAmount": 0})", {0, 0}},
    };
    int sources = 0;
    for (const auto& [record, coins] : cases) {
        // Each from a source of its own, which is fetched at once.
        const std::string source = folder / fmt::format("values{}.json", ++sources);
        WriteFile(source, fmt::format(R"({{"shop_data": {}}})", record));
        log.text.clear();
        const auto data = Start(source).GetValueOrShipped(Keys::shopData).value();
        EXPECT_EQ(std::pair(data.levelCompleteReward, data.earnCurrencyAmount), coins) << record;
        EXPECT_EQ(log.Has("shop_data: ") && log.Has(": expected 0 coins or more"), coins != std::pair(0, 0))
            << log.text;
    }
}

TEST_F(BoundSource, FetchesAUrlAndGivesUpOnASilentOne) {
    httplib::Server server;
    std::atomic_flag released;
    server.Get("/good",
               [](const auto&, auto& reply) { reply.set_content(R"({"undo_steps": 8})", "application/json"); });
    server.Get("/failing", [](const auto&, auto& reply) {
        reply.status = 503;
        reply.set_content(R"({"undo_steps": 1})", "application/json");
    });
    server.Get("/cut", [](const auto&, httplib::Response& reply) {
        // The reply promises 100 bytes, sends the 17 of this JSON and breaks off, so a body that
        // would parse is still refused.
        reply.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
            sink.os << R"({"undo_steps": 2})";
            return false;
        });
    });
    server.Get("/silent", [&released](const auto&, auto&) { released.wait(false); });
    const Listening site(server);

    // Each path is a source of its own and so is fetched at once. A timeout of 0 does not cut the
    // good fetch off, while 0.05 seconds ends the silent one.
    for (const auto& [path, timeout] : {std::pair("/good", "0"), std::pair("/failing", "30"), std::pair("/cut", "30"),
                                        std::pair("/silent", "0.05")}) {
        auto& remote = Start(site.Url(path) + "?key=hush", std::string(R"(, "fetch_timeout": )") + timeout);
        // The server answers in real time, which the 0.2 seconds of game time in Start may not
        // cover.
        RunUntil([this] { return game->remote->remoteValues.Status() != LastFetchStatus::Pending; });
        EXPECT_EQ(remote[Keys::undoSteps], 8) << path;
    }
    // The handler of /silent still blocks its thread, and the server could not finish stopping
    // while it waits.
    released.test_and_set();
    released.notify_all();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ((log.text + *ReadFile(folder / "remote_values.json")).find("hush"), std::string::npos);
}

TEST_F(BoundSource, AFailedBackEndStartStillServesTheDefaultsButNeverFetches) {
    WriteFile(file, R"({"undo_steps": 88})");
    // The broken shim throws when asked for the region, and Configure passes that on. The 88 in
    // the file would show if a return still fetched.
    shim.isBroken = true;
    auto& remote = Launch(R"({"remote_config": {"source": ")" + file + R"("}})").remoteConfig;
    EXPECT_THROW(Await(remote.Configure()), std::runtime_error);
    // Launch is used in place of Start, so TearDown does not see this error. The local counter
    // hides the member of that name.
    int errors = 0;
    const Connection listening = game->scheduler.errorCaught.Connect([&] { ++errors; });
    ComeBackAfter(1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(remote[Keys::undoSteps], TestRemoteConfig()[Keys::undoSteps]);
}

TEST_F(BoundSource, ADamagedDefaultsFileDoesNotStopTheStart) {
    shim.defaults = "[]";
    // The damaged text supplies no default, and an int without one reads as 0.
    EXPECT_EQ(Start("")[Keys::undoSteps], 0);
    // Taking the errors out empties the member, or TearDown would fail the test.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1U) << "a damaged install is the game's to report";
}

TEST_F(BoundSource, UnusableSettingsNameTheirMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backend": {"url": "http://example.com/"}})", "backend.url"},
        {R"({"backend": {"token": "hush\n"}})", "backend.token"},
        {R"({"remote_config": {"source": "ftp://127.0.0.1/"}})", "remote_config.source"},
        {R"({"remote_config": {"defaults": {"undo_steps": "many"}}})", "remote_config.defaults.undo_steps"},
        {R"({"remote_config": {"defaults": {"shop_data": "{"}}})", "remote_config.defaults.shop_data"},
    };
    for (const auto& [settings, member] : cases) {
        try {
            Launch(settings);
            ADD_FAILURE() << settings;
        } catch (const SettingsError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(fmt::format("settings.json: {}: ", member)))
                << error.what();
        }
    }
}

TEST(ForcedValues, ReplaceListedKeysWhileTheSwitchIsOn) {
    const PackagedFiles files;
    TestRemoteConfig wrapped;
    wrapped.Set(Keys::undoSteps, 3);
    wrapped.Set(Keys::levelsToShowRateUs, "[9]");
    FakeRemoteConfigValuesSO values(files);
    const Json asset = ParseJson(R"({"fakeConfigValues": [
        {"keyString": "undo_steps", "valueString": "12"},
        {"keyString": "inter_SoftLaunch", "valueString": "tRUE"},
        {"keyString": "undo_initial_count", "valueString": "many"},
        {"keyString": "rate_us_show_levels"},
        {"keyString": "file", "valueString": "no", "useTextAsset": true, "valueTextAsset": "settings/backend.json"}]})");
    ReadJson(JsonReader(asset, TimeZone()), values);
    FakeRemoteConfigService remote(&values, wrapped, wrapped.faults);
    int changes = 0;
    const Connection listener = remote.remoteConfigChanged.Connect([&changes] { ++changes; });
    EXPECT_EQ(remote[Keys::undoSteps], 3);

    values.overrideRemoteConfigValues = true;
    EXPECT_EQ(remote[Keys::undoSteps], 12);
    EXPECT_EQ(remote[RemoteConfigKeyLong{"undo_steps"}], 12);
    EXPECT_EQ(remote[RemoteConfigKeyDouble{"undo_steps"}], 12.0);
    EXPECT_TRUE(remote[Keys::isInterstitialFromBackgroundEnabled]);
    // A list or a dictionary is asked of the wrapped source first, whatever is forced, and this one reads neither.
    EXPECT_THROW(remote[RemoteConfigKeyList{"rate_us_show_levels"}], NotImplementedError);
    EXPECT_THROW(remote[RemoteConfigKeyDictionary{"shop_data"}], NotImplementedError);
    EXPECT_EQ(remote[Keys::levelConfigId], wrapped[Keys::levelConfigId]);
    // With useTextAsset the value is the content of the named packaged file, and the "no" beside
    // it is ignored.
    EXPECT_EQ(remote[RemoteConfigKeyString{"file"}], files.Read("settings/backend.json"));
    // Forced text that is no number throws, where a fetched one falls back to the shipped value.
    EXPECT_THROW(remote[Keys::undoInitialCount], std::invalid_argument);
    // This entry is listed without a valueString and so leaves the wrapped value in place.
    EXPECT_EQ(remote.GetValue(Keys::levelsToShowRateUs), Levels{9});

    // Reads do not see the new list, and the old 12 stays, until Update takes it over. Update and
    // the wrapped source's Announce then raise one change each.
    values.fakeConfigValues = {{"rate_us_show_levels", "[1,"}};
    EXPECT_EQ(remote[Keys::undoSteps], 12);
    values.Update();
    wrapped.Announce();
    EXPECT_EQ(changes, 2);
    // A forced record that fails to decode gives no value, not the wrapped [9].
    EXPECT_EQ(remote.GetValue(Keys::levelsToShowRateUs), std::nullopt);
}

}  // namespace
}  // namespace PL
