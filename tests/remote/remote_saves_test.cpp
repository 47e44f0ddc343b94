#include "core/time/pause_checker.h"
#include "remote/saves/remote_data_applier.h"
#include "remote/saves/remote_saves_installer.h"
#include "remote/saves/save_providers.h"
#include "support/log_capture.h"
#include "support/service_fixture.h"

namespace PL::RemoteSaves {
namespace {

// Writes down what it is told, so that one string shows both the calls and their order: a value is
// saved before it is used.
struct NumberApplier final : RemoteDataApplier<int> {
    using RemoteDataApplier::Apply;

    // The last argument is the name the type goes by in failure reports.
    NumberApplier(const JsonSerializer& serializer, ICrashReporter& reporter)
        : RemoteDataApplier(serializer, reporter, "int") {}

    void SaveToPrefs(const std::string& key, const int&) override { steps += "save " + key; }
    void Apply(const int& value) override { steps += ", use " + std::to_string(value) + ";"; }

    std::string steps;
};

// The fixture itself says which keys may be saved and who applies them: "private" is refused,
// "old" is deprecated, and "unknown" has no applier.
struct Saves : ServiceFixture, IRemoteSavableKeysProvider, IRemoteSavableHandlersProvider {
    bool IsRemoteSavable(std::string_view key) const override { return key != "private"; }
    std::vector<std::string> DeprecatedKeys() const override { return {"old"}; }
    IRemoteDataApplier* GetHandler(std::string_view key) override { return key == "unknown" ? nullptr : &applier; }

    // remote goes in twice, once as the store and once as the authenticator.
    void Initialize() { manager.Initialize({remote, remote, local, applyService, *this}); }

    JsonSerializer serializer{clock.zone};
    NumberApplier applier{serializer, crashReporter};
    EditorRemoteSavesProvider remote;
    PlayerPrefsSavesProvider local{store, scheduler};
    RemoteSavesManager manager;
    RemoteDataApplyService applyService{manager, *this};
};

TEST_F(Saves, NothingWorksBeforeInitialize) {
    FailReason reason = FailReason::None;
    manager.Set("coins", "1");
    manager.Save([] { ADD_FAILURE(); }, [&reason](FailReason why) { reason = why; });
    manager.Load({}, {});
    EXPECT_EQ(reason, FailReason::NotInitialized);
    // Reset, or the next check would pass on the answer to Save.
    reason = FailReason::None;
    manager.DeleteRemote([] { ADD_FAILURE(); }, [&reason](FailReason why) { reason = why; });
    EXPECT_EQ(reason, FailReason::NotInitialized);
    EXPECT_EQ(manager.GetLocalData(), std::nullopt);
    EXPECT_EQ(manager.GetRemoteData(), std::nullopt);
    EXPECT_FALSE(store.HasKey("RemoteSavable"));
}

TEST_F(Saves, TheStandInRemoteStoreSaysYesToEverythingAndKeepsNothing) {
    Initialize();
    EXPECT_TRUE(remote.IsAuthenticated());
    manager.Set("coins", "50");
    std::string steps;
    manager.Save([&steps] { steps += "saved "; }, {});
    manager.DeleteRemote([&steps] { steps += "deleted"; }, [](FailReason) { ADD_FAILURE(); });
    EXPECT_EQ(steps, "saved deleted");
    // An empty set and not nullopt, which is the answer before Initialize.
    EXPECT_EQ(manager.GetRemoteData(), SaveData());
    EXPECT_EQ(manager.GetLocalData(), (SaveData{{"coins", "50"}}));
}

TEST_F(Saves, TheExportHoldsCurrentSavableKeysAndOutlivesALocalDelete) {
    // old is dropped as deprecated, while level is carried into the next export though no test
    // code sets it.
    store.SetString("RemoteSavable", R"({"old": "1", "level": "7"})");
    Initialize();
    manager.Set("coins", "50");
    manager.Set("private", "x");
    // This empties the stored text alone. The manager still holds coins and level, so the next
    // Save writes them again.
    manager.DeleteLocal();
    EXPECT_EQ(store.GetString("RemoteSavable"), "{}");
    bool isSaved = false;
    manager.Save([&isSaved] { isSaved = true; }, {});
    EXPECT_TRUE(isSaved);
    EXPECT_EQ(store.GetString("RemoteSavable"), R"({"coins":"50","level":"7"})");

    // Text that is no object of strings loads as nothing, even when a single member is wrong.
    for (const char* damaged : {"null", "{", R"({"a": []})"}) {
        store.SetString("RemoteSavable", damaged);
        EXPECT_TRUE(local.Load().empty()) << damaged;
    }
}

TEST_F(Saves, ApplyingSkipsKnownValuesAndGetsPastBadOnes) {
    Initialize();
    manager.Set("same", "1");
    // The entries take different paths: absent and bad fail to decode and are reported, coins is
    // applied, same equals the manager's value and is skipped, and unknown has no applier and is
    // passed over without a report.
    applyService.Apply({{"absent", std::nullopt}, {"bad", "x"}, {"coins", "50"}, {"same", "1"}, {"unknown", "2"}});
    EXPECT_EQ(applier.steps, "save coins, use 50;");
    const auto reports = journal.Entries("crash", "exception");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_NE(testing::PrintToString(reports[0].params)
                  .find("Failed to deserialize value '_null' to type int with key : absent"),
              std::string::npos);
}

TEST_F(Saves, ValuesTravelAsTextAndComeBack) {
    const auto expectText = [this]<class T>(const T& value, const char* text) {
        EXPECT_EQ(serializer.Serialize(value), text);
        EXPECT_EQ(serializer.Deserialize<T>(text), value) << text;
    };
    // A string travels bare, without the quotes and escapes that JSON would add.
    expectText(std::string("a \"b\""), "a \"b\"");
    expectText(-12, "-12");
    expectText(0.1f, "0.1");
    expectText(true, "True");
    expectText(clock.Now(), "2026-06-10T07:30:00.0000000+02:00");
    expectText(std::vector{1, 2}, "[1,2]");
    expectText(std::optional<int>(), "null");
}

/// The game's own wiring, as the settings choose it.
struct Mirror : ServiceFixture {
    // The settings go in before the installer that is given them. A second call destroys the first
    // installer, so references to it end there.
    RemoteSavesInstaller& Start(std::string_view settingsText = "{}") {
        Configure(settingsText);
        return saves.emplace(store, settings, pauses, crashReporter, scheduler);
    }

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    PauseChecker pauses{scheduler, timeSource, pauseChanged, focusChanged};
    std::optional<RemoteSavesInstaller> saves;
};

TEST_F(Mirror, TheListedValuesGoOutEachTimeTheGameGoesAway) {
    EXPECT_FALSE(Start().manager.IsInitialized()) << "as the game ships";
    store.SetString("RemoteSavable", R"({"old": "1"})");
    auto& mirror = Start(R"({"remote_saves": {"keys": ["currency_gold", "name"], "deprecated_keys": ["old"]}})");
    // The one stored member is deprecated, so the local data starts empty.
    EXPECT_EQ(mirror.manager.GetLocalData(), SaveData());
    // A pulled value of a listed key goes into the store as it is; any other has no one to take it.
    ASSERT_NE(mirror.GetHandler("name"), nullptr);
    mirror.GetHandler("name")->Apply("name", "Bo");
    EXPECT_EQ(store.GetString("name"), "Bo");
    EXPECT_EQ(mirror.GetHandler("game_total_level_index"), nullptr);
    store.SetInt("currency_gold", 250);
    store.SetString("name", "Ana");
    store.SetInt("game_total_level_index", 3);
    // The pause collects the listed values from the store. An int is exported as text, 250 as
    // "250", and the unlisted level index stays out.
    pauseChanged.Raise(true);
    EXPECT_EQ(store.GetString("RemoteSavable"), R"({"currency_gold":"250","name":"Ana"})");
}

/// A remote store that cannot be reached.
struct UnreachableRemote final : IRemoteSaveProvider, IAuthenticator {
    void Authenticate(OnSuccess /*onSuccess*/, OnFail onFail) override { onFail(FailReason::NotAvailable); }
    bool IsAuthenticated() const override { return false; }
    void Save(const SaveData& /*data*/, OnSuccess /*onSuccess*/, OnFail onFail) override {
        onFail(FailReason::Timeout);
    }
    void Load(OnSuccess /*onSuccess*/, OnFail onFail) override { onFail(FailReason::NotAvailable); }
    void DeleteAll(OnSuccess /*onSuccess*/, OnFail onFail) override { onFail(FailReason::NotAvailable); }
    SaveData GetData() const override { return {}; }
};

TEST_F(Mirror, ARemoteStoreOutOfReachIsLoggedAndTheLocalCopyIsStillWritten) {
    auto& mirror = Start(R"({"remote_saves": {"keys": ["name"]}})");
    UnreachableRemote remote;
    PlayerPrefsSavesProvider local{store, scheduler};
    RemoteDataApplyService applyService{mirror.manager, mirror};
    // Puts the unreachable store in place of the installer's remote side and keeps mirror as the
    // provider of keys and appliers.
    mirror.manager.Initialize({remote, remote, local, applyService, mirror});
    const LogCapture log;
    store.SetString("name", "Ana");
    pauseChanged.Raise(true);
    EXPECT_TRUE(log.Has("Remote saves failed: Timeout")) << log.text;
    EXPECT_EQ(store.GetString("RemoteSavable"), R"({"name":"Ana"})");
}

TEST_F(Mirror, APulledValueKeepsTheFormOfTheStoredOne) {
    JsonSerializer serializer;
    StoredValueApplier applier(store, serializer, crashReporter);
    store.SetInt("coins", 5);
    store.SetFloat("volume", 0.5f);
    // The kind already stored decides: coins stays an int and volume a float, while name, not
    // stored yet, becomes a string. Text that does not fit leaves the value alone, so coins ends
    // at 70 after "lots", "70.5" and null have raised a report each.
    for (const auto& [key, text] : std::vector<std::pair<std::string, SaveText>>{{"coins", "70"},
                                                                                 {"volume", "0.25"},
                                                                                 {"name", "Ana"},
                                                                                 {"coins", "lots"},
                                                                                 {"coins", "70.5"},
                                                                                 {"coins", std::nullopt}}) {
        applier.Apply(key, text);
    }
    EXPECT_EQ(store.FindInt("coins"), 70);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Ana");
    EXPECT_EQ(journal.Entries("crash", "exception").size(), 3U) << "a text or a fraction where a count is, and nothing";
}

}  // namespace
}  // namespace PL::RemoteSaves
