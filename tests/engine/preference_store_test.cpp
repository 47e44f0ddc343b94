#include "engine/services/preference_store.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/services/files.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

struct Store : testing::Test {
    void Execute(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    PreferenceStore::Values OnDisk() const { return PreferenceStore(path).All(); }

    TempFolder folder;
    std::string path = folder / "prefs.db";
};

TEST_F(Store, AWriteIsOnDiskWhenItReturns) {
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    PreferenceStore store(path);
    store.SetInt("int", -7);
    store.SetFloat("float", 0.1f);
    store.SetString(awkward, awkward);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");

    EXPECT_EQ(OnDisk(), store.All());
    EXPECT_EQ(store.All().size(), 5);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
}

TEST_F(Store, ATransactionReachesTheDiskWholeAtItsOutermostEnd) {
    PreferenceStore store(path);
    {
        const PreferenceStore::Transaction outer(store);
        store.SetInt("coins", 0);
        {
            const PreferenceStore::Transaction inner(store);
            store.SetString("owned", "skin");
        }
        EXPECT_EQ(store.GetString("owned"), "skin");
        EXPECT_TRUE(OnDisk().empty());
    }
    EXPECT_EQ(OnDisk().size(), 2);
}

TEST_F(Store, PutOffWaitsStillWriteAtOnceAndTheFileTakesAllAtTheWait) {
    // The file alone, as a power cut could leave it: what the log holds may be lost.
    const auto fileAlone = [&] {
        const std::string copy = folder / "alone.db";
        std::filesystem::remove(copy + "-wal");
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        return PreferenceStore(copy).All();
    };
    PreferenceStore store(path);
    store.PutOffDiskWaits();
    {
        const PreferenceStore::Transaction startUp(store);
        store.SetInt("launches", 3);
    }
    store.SetString("pushes", "[]");
    // Far more than the log holds before it is folded in, which must wait until the log is sure to be on the disk.
    store.SetString("pages", std::string(size_t{8} << 20, 'x'));
    EXPECT_EQ(OnDisk(), store.All());
    EXPECT_TRUE(fileAlone().empty());

    EXPECT_TRUE(store.WaitForDisk());
    EXPECT_EQ(fileAlone(), store.All());
    // From then on each write waits for the disk as it did.
    store.SetInt("launches", 4);
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(Store, ForeignValuesGiveTheFallbackAndSpoilNothingElse) {
    PreferenceStore(path).SetInt("good", 1);
    Execute("INSERT INTO prefs VALUES ('huge', 1 << 40), ('blob', x'00ff'), ('null', NULL), ('real', 1e300)");

    const PreferenceStore store(path);
    for (const char* key : {"huge", "blob", "null", "real"}) {
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.GetInt(key, 5), 5);
        EXPECT_EQ(store.GetFloat(key, 5), 5);
        EXPECT_EQ(store.GetString(key), std::nullopt);
    }
    EXPECT_EQ(store.GetInt("good"), 1);
}

TEST_F(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    PreferenceStore(path).SetString("progress", std::string(20000, 'x'));
    const std::string cutShort = ReadFile(path)->substr(0, 9000);
    const std::string garbage(5000, '?');

    for (const auto& damaged : {cutShort, garbage}) {
        WriteFile(path, damaged);
        testing::internal::CaptureStderr();
        PreferenceStore(path).SetInt("fresh", 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("prefs.db.damaged"), std::string::npos);
        EXPECT_EQ(OnDisk().size(), 1);
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), cutShort);
    EXPECT_EQ(ReadFile(path + ".damaged-2"), garbage);
    EXPECT_EQ(PreferenceStore(path).KeptCopy(), "");
    WriteFile(path, garbage);
    EXPECT_EQ(PreferenceStore(path).KeptCopy(), path + ".damaged-3");
}

TEST_F(Store, AFileDeletedUnderItIsMadeAnewWithEverything) {
    const std::string inner = folder / "data/prefs.db";
    std::filesystem::create_directory(folder / "data");
    PreferenceStore store(inner);
    std::vector<std::string> madeAnew;
    store.onMadeAnew = [&madeAnew](const std::string& where) { madeAnew.push_back(where); };
    store.SetInt("level", 4);
    store.SetString("skins", "owned");
    testing::internal::CaptureStderr();
    std::filesystem::remove_all(folder / "data");
    store.SetInt("level", 5);
    store.SetInt("coins", 80);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(madeAnew, std::vector{inner});
    EXPECT_EQ(PreferenceStore(inner).All(), store.All());
    EXPECT_EQ(store.All().size(), 3);

    // The file alone, whose log is left behind.
    std::filesystem::remove(inner);
    testing::internal::CaptureStderr();
    store.SetInt("coins", 90);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(madeAnew.size(), 2U);
    EXPECT_EQ(PreferenceStore(inner).All(), store.All());
}

TEST_F(Store, AFolderThatCannotBeWrittenIsAnError) {
    EXPECT_THROW(PreferenceStore(folder / "missing/prefs.db"), StoreError);
}

TEST_F(Store, AFailedWriteIsReportedOnceAndMadeUpForLater) {
    PreferenceStore store(path);
    store.SetInt("level", 11);
    std::string told;
    store.onWriteFailed = [&](const StoreError&) { told += "failed "; };
    store.onWriteRecovered = [&] { told += "recovered "; };
    for (int round = 0; round < 2; ++round) {
        {
            const FullDisk full;
            store.SetInt("level", 12);
            store.SetInt("coins", 100);
            EXPECT_THROW(store.FlushOrThrow(), StoreError);
        }
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"level", int64_t{11}}}));
        store.FlushOrThrow();
        EXPECT_EQ(OnDisk(), store.All());
        store.SetInt("level", 11);
        store.DeleteKey("coins");
    }
    EXPECT_EQ(told, "failed recovered failed recovered ");
}

TEST_F(Store, ACopyIsKeptOnceARunAsTheDiskHadIt) {
    PreferenceStore store(path);
    store.SetString("coins", "150");
    EXPECT_EQ(store.KeptCopy(), "");
    std::string told;
    store.onCopyKept = [&](const std::string& copy) { told += copy; };
    {
        const PreferenceStore::Transaction unsaved(store);
        store.SetString("coins", "0");
        EXPECT_EQ(store.KeepCopy(), path + ".damaged");
    }
    EXPECT_EQ(store.KeepCopy(), std::nullopt);
    EXPECT_EQ(told, path + ".damaged");
    EXPECT_EQ(store.KeptCopy(), path + ".damaged");
    EXPECT_EQ(PreferenceStore(path + ".damaged").GetString("coins"), "150");
    EXPECT_EQ(OnDisk().at("coins"), PreferenceStore::Value("0"));
}

}  // namespace
}  // namespace PL
