/*
 * Checks PreferenceStore, which keeps its values in memory and in an SQLite file with a
 * write-ahead log, against real files in a temporary folder. Tests write through one store and
 * compare its All with a second reading: OnDisk opens the same path with its log, FileAlone a copy
 * without it. The handlers that Listen sets gather the store's events into one string, so order
 * and number are compared at once. Files are cut, swapped, deleted or kept from growing under a
 * store to see what it keeps, moves aside and writes anew.
 */
#include "engine/services/preference_store.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/services/files.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace {

/// Each wait for the disk, which the library makes at the commit of a write that is to survive a power cut and not at
/// one that is to survive a kill.
std::atomic<int> diskWaits = 0;

}  // namespace

// C linkage and the same signature let this take the place of the C library's function for the
// test program, SQLite included. It goes straight to the system call, since calling fdatasync here
// would call itself for ever. Result and errno pass through, so a failed wait still looks failed
// to the caller.
extern "C" int fdatasync(int file) {
    ++diskWaits;
    return static_cast<int>(syscall(SYS_fdatasync, file));
}

namespace PL {
namespace {

struct Store : testing::Test {
    // Works through a connection of its own, as another program would, and closes it so that no
    // lock on the store stays behind.
    void Execute(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // Sees what is committed, in the file or its log, even while the test's own store is still
    // open.
    PreferenceStore::Values OnDisk() const { return PreferenceStore(path).All(); }

    /// The file alone, as a copy of it or a power cut could leave it: what the log holds may be lost.
    PreferenceStore::Values FileAlone() const {
        const std::string copy = folder / "alone.db";
        // An earlier call may have left a log beside the copy, which SQLite would read together
        // with the new one.
        std::filesystem::remove(copy + "-wal");
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        return PreferenceStore(copy).All();
    }

    /// What the store tells, in order.
    void Listen(PreferenceStore& store) {
        store.onWriteFailed = [this](const StoreError& error) {
            // The cast of a pointer gives null for another kind of error instead of throwing, so
            // whatever isn't a busy store counts as "failed".
            told += dynamic_cast<const StoreBusyError*>(&error) ? "busy " : "failed ";
        };
        store.onWriteRecovered = [this] { told += "recovered "; };
        store.onMadeAnew = [this](const std::string&, const std::string& movedTo) { told += "anew " + movedTo + " "; };
    }

    // Declared before the path, which is built from it as the members are initialised in order.
    TempFolder folder;
    std::string path = folder / "prefs.db";
    // Each event ends in a space, so "failed recovered " is exactly two events, and a repeated one
    // breaks the comparison.
    std::string told;
};

TEST_F(Store, AWriteIsOnDiskWhenItReturns) {
    // The length is given because the text would otherwise end at its zero byte, after 24 of the
    // 26 bytes. The quote, the zero and the 0xff, which is not valid UTF-8, must all come through,
    // as key and as value.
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
    // Six keys were set and "gone" was deleted again; the empty text counts as a value.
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
        // The transaction sees its own writes from memory, while the second store below sees
        // nothing until the outer one ends.
        EXPECT_EQ(store.GetString("owned"), "skin");
        EXPECT_TRUE(OnDisk().empty());
    }
    EXPECT_EQ(OnDisk().size(), 2);
}

TEST_F(Store, ATransactionThatOnlyGathersWritesLetsEachSurviveWhatItWouldHaveAlone) {
    using enum PreferenceStore::Survives;
    PreferenceStore store(path);
    // Written before the counting starts, so that the waits for a new file and its first write
    // stay out of the first measurement.
    store.SetInt("board", 0);
    const auto waitsOf = [&](PreferenceStore::Survives outer, const std::function<void()>& writes) {
        const int before = diskWaits;
        {
            const PreferenceStore::Transaction transaction(store, outer);
            writes();
        }
        // Read after the inner block, since the commit and its waits come as the transaction is
        // destroyed.
        return diskWaits - before;
    };
    const auto often = [&](const char* key, int value) {
        const PreferenceStore::Transaction transaction(store, Kill);
        store.SetInt(key, value);
    };

    EXPECT_EQ(waitsOf(AsWritten, [&] { often("board", 1), often("moves", 1); }), 0);
    // One plain SetInt among the gathered writes makes the whole commit wait. The number of waits
    // is left open, as the library may sync more than once for a commit.
    EXPECT_GT(waitsOf(AsWritten, [&] { often("board", 2), store.SetInt("hint_shown", 1); }), 0);
    // A transaction that says what its writes survive says it for all of them.
    EXPECT_EQ(waitsOf(Kill, [&] { often("board", 3), store.SetInt("hint_shown", 2); }), 0);
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(Store, PutOffWaitsStillWriteAtOnceAndTheFileTakesAllAtTheWait) {
    PreferenceStore store(path);
    store.PutOffDiskWaits();
    {
        const PreferenceStore::Transaction startUp(store);
        store.SetInt("launches", 3);
    }
    store.SetString("pushes", "[]");
    // Far more than the log holds before it is folded in, which must wait until the log is sure to be on the disk.
    store.SetString("pages", std::string(size_t{8} << 20, 'x'));
    // At 4096 bytes a page the 8 MiB are 2048 pages, twice the 1000 at which SQLite folds the log
    // in by default, yet the file alone must still hold nothing.
    EXPECT_EQ(OnDisk(), store.All());
    EXPECT_TRUE(FileAlone().empty());

    EXPECT_TRUE(store.WaitForDisk());
    EXPECT_EQ(FileAlone(), store.All());
    // From then on each write waits for the disk as it did.
    store.SetInt("launches", 4);
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(Store, ForeignValuesGiveTheFallbackAndSpoilNothingElse) {
    PreferenceStore(path).SetInt("good", 1);
    // Values another program can store but the getters below can't give: 1 << 40 is beyond an int,
    // 1e300 beyond a float, and the blob and NULL are neither number nor text.
    Execute("INSERT INTO prefs VALUES ('huge', 1 << 40), ('blob', x'00ff'), ('null', NULL), ('real', 1e300)");

    const PreferenceStore store(path);
    for (const char* key : {"huge", "blob", "null", "real"}) {
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.GetInt(key, 5), 5);
        // 1 << 40 is a power of two that a float could hold exactly, but whole numbers are taken
        // as floats up to 2^24 alone, as the table of StoredNumbers has it.
        EXPECT_EQ(store.GetFloat(key, 5), 5);
        EXPECT_EQ(store.GetString(key), std::nullopt);
    }
    EXPECT_EQ(store.GetInt("good"), 1);
}

TEST_F(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    PreferenceStore(path).SetString("progress", std::string(20000, 'x'));
    // Cut like this, the file keeps its header but has no room for the 20000 bytes of the value;
    // the garbage below lacks even the header.
    const std::string cutShort = ReadFile(path)->substr(0, 9000);
    const std::string garbage(5000, '?');

    for (const auto& damaged : {cutShort, garbage}) {
        WriteFile(path, damaged);
        testing::internal::CaptureStderr();
        // The store lives for one statement: opening it moves the damaged file aside, and the
        // write goes into the new one, where "fresh" is then the one key.
        PreferenceStore(path).SetInt("fresh", 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("prefs.db.damaged"), std::string::npos);
        EXPECT_EQ(OnDisk().size(), 1);
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), cutShort);
    EXPECT_EQ(ReadFile(path + ".damaged-2"), garbage);
    // KeptCopy speaks of this opening alone. The file is whole now, so it is empty although older
    // copies lie beside it.
    EXPECT_EQ(PreferenceStore(path).KeptCopy(), "");
    WriteFile(path, garbage);
    EXPECT_EQ(PreferenceStore(path).KeptCopy(), path + ".damaged-3");
}

TEST_F(Store, AFileDeletedUnderItIsMadeAnewWithEverything) {
    const std::string inner = folder / "data/prefs.db";
    std::filesystem::create_directory(folder / "data");
    PreferenceStore store(inner);
    std::vector<std::string> madeAnew;
    store.onMadeAnew = [&madeAnew](const std::string& where, const std::string&) { madeAnew.push_back(where); };
    store.SetInt("level", 4);
    store.SetString("skins", "owned");
    testing::internal::CaptureStderr();
    std::filesystem::remove_all(folder / "data");
    // This write finds the folder gone and has it made again with the file; the next finds
    // everything in place, so both give one event. "skins" isn't set again, so it can come back
    // from memory alone.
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

TEST_F(Store, ALogDeletedUnderItIsToldOnceAndEverythingIsWrittenAnew) {
    for (const bool isIndexDeleted : {false, true}) {
        SCOPED_TRACE(isIndexDeleted ? "with its index" : "alone");
        std::filesystem::remove(path);
        PreferenceStore store(path);
        std::vector<std::string> madeAnew;
        store.onMadeAnew = [&madeAnew](const std::string& where, const std::string& found) {
            madeAnew.push_back(where + found);
        };
        store.SetInt("level", 4);
        store.SetString("skins", "owned");
        // Removing the name doesn't close the file: writes to the nameless log would go on without
        // an error, and the next start would find nothing of them.
        std::filesystem::remove(path + "-wal");
        if (isIndexDeleted) {
            std::filesystem::remove(path + "-shm");
        }
        testing::internal::CaptureStderr();
        store.SetInt("level", 5);
        store.SetInt("coins", 80);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("prefs.db-wal was deleted"), std::string::npos);
        // The handler joins its second argument to the path, so the bare path also shows that
        // nothing was moved aside.
        EXPECT_EQ(madeAnew, std::vector{path});
        // As the next start after a kill would find it.
        EXPECT_EQ(OnDisk(), store.All());
        EXPECT_EQ(store.All().size(), 3);
    }
}

TEST_F(Store, AFileThatCantStandWithoutItsLostLogIsKeptAsideAndEverythingWrittenAnew) {
    PreferenceStore store(path);
    std::vector<std::string> madeAnew;
    store.onMadeAnew = [&madeAnew](const std::string& where, const std::string& keptAt) {
        madeAnew.push_back(where + " " + keptAt);
    };
    bool isFailureTold = false;
    store.onWriteFailed = [&isFailureTold](const StoreError&) { isFailureTold = true; };
    store.SetInt("level", 4);
    // Puts "level" into the file, while "skins", written next, is in the log alone and is lost
    // with it.
    store.FoldLogIn();
    store.SetString("skins", "owned");
    // Spoilt as a partial fold of the log could leave it, past the header, which holds the store's identity.
    const std::string spoilt =
        ReadFile(path)->substr(0, 100) + std::string(std::filesystem::file_size(path) - 100, '?');
    // The first 100 bytes, SQLite's file header, stay, and the rest turns to "?" at the same
    // length. Opened with in, the file is written over without being emptied or replaced, so it is
    // still the store's own.
    std::ofstream(path, std::ios::binary | std::ios::in) << spoilt;
    std::filesystem::remove(path + "-wal");
    testing::internal::CaptureStderr();
    store.SetInt("coins", 80);
    testing::internal::GetCapturedStderr();
    // The write that meets the damage also repairs it, so no failure is told on the way.
    EXPECT_FALSE(isFailureTold);
    EXPECT_EQ(madeAnew, std::vector{path + " " + path + ".damaged"});
    EXPECT_EQ(ReadFile(path + ".damaged"), spoilt);
    EXPECT_EQ(OnDisk(), store.All());
    EXPECT_EQ(store.All().size(), 3);
}

TEST_F(Store, AFoldLeavesTheFileAloneHoldingEverythingAtTheEndOfATransaction) {
    PreferenceStore store(path);
    store.SetInt("level", 3);
    EXPECT_TRUE(FileAlone().empty());
    store.FoldLogIn();
    EXPECT_EQ(FileAlone(), store.All());
    // Emptied, so that the next write takes room anew and a full disk is told.
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0U);
    {
        const PreferenceStore::Transaction win(store);
        store.SetInt("level", 4);
        // Asked for in the middle, the fold waits for the end of the transaction and so takes in
        // "coins" too, which is set after it.
        store.FoldLogIn();
        store.SetInt("coins", 50);
    }
    EXPECT_EQ(FileAlone(), store.All());
    // Kept in the log until the first picture's wait, since a log not yet on the disk can't be folded in safely.
    store.PutOffDiskWaits();
    store.SetInt("level", 5);
    store.FoldLogIn();
    // The 5 is in the log, and the file still has the 4 of the last fold.
    EXPECT_EQ(FileAlone().at("level"), PreferenceStore::Value(int64_t{4}));
    store.WaitForDisk();
    EXPECT_EQ(FileAlone(), store.All());
}

TEST_F(Store, AnotherFileInItsPlaceIsMovedAsideBeforeEverythingIsWrittenAnew) {
    const std::string other = folder / "other.db";
    PreferenceStore(other).SetInt("level", 40);
    // Dropped in by a new file's name, or copied over the open one in place; noticed at the next write, or at a fold
    // of the log, which must not write this run's log into the other file.
    for (const bool isInPlace : {false, true}) {
        for (const bool isFoldFirst : {false, true}) {
            // Once a sound store, whose level 40 must not slip in, and once bytes that are no
            // store at all. With two ways to put them there and two first calls, that makes eight
            // rounds.
            for (const auto& found : {ReadFile(other).value(), std::string(5000, '?')}) {
                SCOPED_TRACE(fmt::format("{}, {} first, {} bytes", isInPlace ? "in place" : "renamed",
                                         isFoldFirst ? "fold" : "write", found.size()));
                const TempFolder place;
                const std::string at = place / "prefs.db";
                PreferenceStore store(at);
                std::vector<std::string> madeAnew;
                store.onMadeAnew = [&madeAnew](const std::string& where, const std::string& movedTo) {
                    madeAnew.push_back(where + " " + movedTo);
                };
                store.SetInt("level", 5);
                if (isInPlace) {
                    // Written in place, the file keeps its inode, and the store's handle reads
                    // foreign bytes. After the rename below, the path leads to another inode while
                    // the handle keeps the old one.
                    std::ofstream(at, std::ios::binary | std::ios::trunc) << found;
                } else {
                    WriteFile(at + ".new", found);
                    std::filesystem::rename(at + ".new", at);
                }
                testing::internal::CaptureStderr();
                if (isFoldFirst) {
                    store.FoldLogIn();
                }
                store.SetInt("coins", 80);
                store.SetInt("level", 6);
                store.FoldLogIn();
                EXPECT_NE(testing::internal::GetCapturedStderr().find("another file took the place"),
                          std::string::npos);
                EXPECT_EQ(madeAnew, std::vector{at + " " + at + ".found"});
                // Byte for byte as it was put there, so nothing of this run's log went into it.
                EXPECT_EQ(ReadFile(at + ".found"), found);
                // This run's log holds nothing that the memory does not.
                EXPECT_FALSE(std::filesystem::exists(at + ".found-wal"));
                EXPECT_EQ(PreferenceStore(at).All(), store.All());
            }
        }
    }
}

TEST_F(Store, AFoldThatFailsPartWayLeavesTheFileItsOwnAndWithItsLog) {
    PreferenceStore store(path);
    Listen(store);
    store.SetInt("level", 1);
    store.FoldLogIn();
    // Some 40000 bytes that are in the log alone, so the fold has many pages to copy and the file
    // would have to grow for them.
    for (int key = 0; key < 200; ++key) {
        store.SetString(fmt::format("key{}", key), std::string(200, 'x'));
    }
    // Taken before the disk fills, so it has no "coins": what couldn't be written must not show on
    // the disk, and what was there must still be whole.
    const auto stored = store.All();
    {
        // The file may be written over in place but not grow, so the fold writes some of the log into it and fails.
        const FullDisk full(std::filesystem::file_size(path));
        store.FoldLogIn();
        store.SetInt("coins", 80);
        store.WaitForDisk();
        store.SetInt("coins", 90);
        // As the next start after a kill would find it, with the disk still full.
        EXPECT_EQ(OnDisk(), stored);
    }
    // With room again, this write takes the missed "coins" along. The calls that failed before it
    // count as one failure.
    store.SetInt("stars", 3);
    store.FoldLogIn();
    EXPECT_EQ(told, "failed recovered ");
    EXPECT_EQ(FileAlone(), store.All());
    EXPECT_FALSE(std::filesystem::exists(path + ".found"));
}

TEST_F(Store, AnotherProgramsTouchReadOrFoldIsNoEvent) {
    PreferenceStore store(path);
    Listen(store);
    store.SetInt("level", 4);
    // New times on file, log and index with the content unchanged: a time alone is no sign of
    // another's write.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::last_write_time(path + suffix, std::filesystem::file_time_type::clock::now());
    }
    store.SetInt("level", 5);
    Execute("SELECT count(*) FROM prefs");
    // PASSIVE copies what it can without waiting, RESTART also makes the next writer begin the log
    // anew, and TRUNCATE cuts it to no bytes. Each is followed by a write that has to take the
    // changed log as normal.
    Execute("PRAGMA wal_checkpoint(PASSIVE)");
    store.SetInt("coins", 30);
    store.FoldLogIn();
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
    store.SetInt("coins", 40);
    Execute("PRAGMA wal_checkpoint(RESTART)");
    store.SetInt("coins", 50);
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    store.SetInt("coins", 60);
    // As a program that wrote over the log with nothing would leave it, and what the log held with it.
    store.SetInt("stars", 1);
    std::ofstream(path + "-wal", std::ios::binary | std::ios::trunc);
    store.SetInt("stars", 2);
    EXPECT_EQ(told, "");
    EXPECT_EQ(OnDisk(), store.All());
    EXPECT_FALSE(std::filesystem::exists(path + ".found"));
}

TEST_F(Store, AnotherStoresLogOrIndexCopiedOverTheOpenOneKeepsTheProgress) {
    const std::string other = folder / "other.db";
    // Stays open to the end of the test, since SQLite deletes log and index as the last connection
    // closes, and the rounds copy both.
    PreferenceStore another(other);
    another.SetInt("level", 40);
    another.SetString("skins", std::string(5000, 's'));
    // Noticed at a fold of the log, which must not fold in another's, or at the quit, which folds it too.
    for (const char* suffix : {"-wal", "-shm"}) {
        for (const bool isQuit : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", suffix, isQuit ? "quit" : "fold"));
            const TempFolder place;
            const std::string at = place / "prefs.db";
            PreferenceStore::Values kept;
            told.clear();
            {
                PreferenceStore store(at);
                Listen(store);
                store.SetInt("level", 5);
                store.SetInt("coins", 80);
                std::ofstream(at + suffix, std::ios::binary | std::ios::trunc) << ReadFile(other + suffix).value();
                if (!isQuit) {
                    store.FoldLogIn();
                    store.SetInt("stars", 2);
                }
                // Read before the block ends, as its end destroys the store, which is the quit.
                kept = store.All();
            }
            EXPECT_EQ(PreferenceStore(at).All(), kept);
            // The second letter tells "-wal" from "-shm". A foreign log is moved aside in both
            // cases but told as an event at the fold alone. Of a foreign index nothing is kept, as
            // SQLite can build one again from the log.
            const bool isLog = *(suffix + 1) == 'w';
            EXPECT_EQ(told, isLog && !isQuit ? fmt::format("anew {}-wal.found ", at) : "");
            EXPECT_EQ(std::filesystem::exists(at + "-wal.found"), isLog);
        }
    }
    // Put in beside the file after the run, or with a kill, and read as the next start opens it.
    const PreferenceStore::Values kept{{"level", int64_t{5}}};
    PreferenceStore(path).SetInt("level", 5);
    // SQLite replays a log whose checksums hold, whatever file it was written for, so left to
    // itself it could bring in the other store's level 40.
    WriteFile(path + "-wal", ReadFile(other + "-wal").value());
    const PreferenceStore store(path);
    EXPECT_EQ(store.All(), kept);
    EXPECT_EQ(store.KeptCopy(), path + "-wal.found");
    EXPECT_EQ(OnDisk(), kept);
}

TEST_F(Store, AnySchemaButTheGamesOwnTableIsADamagedStore) {
    for (const char* schema : {
             "CREATE TRIGGER w AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; END",
             "CREATE VIEW shown AS SELECT key FROM prefs",
             "CREATE INDEX byValue ON prefs(value)",
             "CREATE TABLE other(x)",
             "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)",
         }) {
        SCOPED_TRACE(schema);
        std::filesystem::remove(path);
        // Otherwise the copy of the next round would be named ".damaged-2".
        std::filesystem::remove(path + ".damaged");
        PreferenceStore(path).SetInt("level", 40);
        // The last schema keeps the table's names but would make "level" and "Level" one key.
        Execute(schema);
        testing::internal::CaptureStderr();
        PreferenceStore store(path);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.KeptCopy(), path + ".damaged");
        EXPECT_TRUE(store.All().empty());
        // Two writes, because the trigger of the first schema deletes every other row at an insert
        // and would leave "coins" alone.
        store.SetInt("level", 1);
        store.SetInt("coins", 2);
        EXPECT_EQ(OnDisk(), store.All());
    }
}

TEST_F(Store, ATransactionLeftByAnExceptionWritesNothingOfIt) {
    PreferenceStore store(path);
    store.SetInt("coins", 10);
    store.SetString("results", "unpaid");
    const auto before = store.All();
    try {
        const PreferenceStore::Transaction grant(store);
        store.SetInt("coins", 60);
        {
            // Ends in good order, yet it belongs to the outer one, so the exception after it takes
            // "stars" back as well.
            const PreferenceStore::Transaction inner(store);
            store.SetInt("stars", 3);
        }
        throw std::runtime_error("between the coins and the results");
    } catch (const std::runtime_error&) {
    }
    // The memory goes back too, or the game would go on with 60 coins while the disk has 10.
    EXPECT_EQ(store.All(), before);
    EXPECT_EQ(OnDisk(), before);

    // An inner one takes back only its own writes, if the outer one goes on.
    {
        const PreferenceStore::Transaction outer(store);
        store.SetInt("coins", 60);
        try {
            const PreferenceStore::Transaction inner(store);
            store.DeleteKey("results");
            store.SetInt("stars", 3);
            // Wipes even the coins set by the outer transaction. After the throw they are back at
            // its 60, not at the earlier 10, and "results" is back too.
            store.DeleteAll();
            throw std::runtime_error("inner");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", int64_t{60}}, {"results", "unpaid"}}));
    EXPECT_EQ(store.All(), OnDisk());
}

TEST_F(Store, AnotherProgramHoldingTheStoreIsToldAsSuch) {
    PreferenceStore store(path);
    Listen(store);
    store.SetInt("level", 1);
    sqlite3* holder = nullptr;
    sqlite3_open(path.c_str(), &holder);
    // Takes the write lock at once, where a plain BEGIN would put it off to the first write.
    // Others can still read, but their writes are refused as busy.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    testing::internal::CaptureStderr();
    store.SetInt("level", 2);
    store.SetInt("coins", 5);
    store.FoldLogIn();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.GetInt("level"), 2);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The first write after the lock is gone carries the 2 and the 5 along, and the three calls
    // made under the lock were told as one "busy".
    store.SetInt("stars", 1);
    EXPECT_EQ(told, "busy recovered ");
    EXPECT_EQ(OnDisk(), store.All());
}

TEST_F(Store, ANameThatCantBeLookedAtFailsAWriteWithinATransaction) {
    // Too long a name for the name of a copy beside it.
    const std::string at = folder / std::string(250, 's');
    // A name has at most 255 bytes on the usual Linux file systems: 250 with "-wal" make 254 and
    // fit, with ".found" they make 256 and don't.
    PreferenceStore(path).SetInt("level", 1);
    std::filesystem::rename(path, at);
    PreferenceStore store(at);
    Listen(store);
    store.SetInt("level", 2);
    WriteFile(folder / "other", std::string(5000, '?'));
    std::filesystem::rename(folder / "other", at);
    {
        const PreferenceStore::Transaction win(store);
        // The failure is told by the handler and not thrown out of the block, and the memory keeps
        // the 3.
        store.SetInt("level", 3);
    }
    EXPECT_EQ(told, "failed ");
    EXPECT_EQ(store.GetInt("level"), 3);
}

TEST(StoredNumbers, HaveOneRuleWhicheverWayTheyAreKept) {
    using Value = PreferenceStore::Value;
    constexpr auto none = std::nullopt;
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    constexpr int64_t smallest = std::numeric_limits<int64_t>::min();
    struct Row {
        Value stored;
        std::optional<int> asInt;
        std::optional<int64_t> asInt64;
        std::optional<float> asFloat;
        std::optional<double> asDouble;
    };
    // A whole number must fit the asked type exactly, while a fraction may take the nearest value.
    // So 2^24 + 1 is an int and a double but no float, and 2^53 + 1 is an int64 alone. -2^63
    // stored as a double is an int64 yet no double, as it lies beyond 2^53. Text passes in one
    // form alone: "12" does, "0100" and "1e3" don't.
    const Row rows[] = {
        {int64_t{12}, 12, 12, 12.0f, 12.0},
        {"12", 12, 12, 12.0f, 12.0},
        {12.0, 12, 12, 12.0f, 12.0},
        {"-7", -7, -7, -7.0f, -7.0},
        {"0", 0, 0, 0.0f, 0.0},
        {"12.5", none, none, 12.5f, 12.5},
        {-0.25, none, none, -0.25f, -0.25},
        {"0.10000000000000001", none, none, 0.1f, 0.1},
        {"1.0000000000000001E-05", none, none, 1e-5f, 1e-5},
        // Each type's own range: a float counts one by one up to 2^24, a double up to 2^53.
        {int64_t{1} << 24, 1 << 24, int64_t{1} << 24, 16777216.0f, 16777216.0},
        {"16777217", 16777217, 16777217, none, 16777217.0},
        {int64_t{2147483648}, none, 2147483648, none, 2147483648.0},
        {"2147483648", none, 2147483648, none, 2147483648.0},
        {"9007199254740992", none, int64_t{1} << 53, none, 9007199254740992.0},
        {"9007199254740993", none, (int64_t{1} << 53) + 1, none, none},
        {largest, none, largest, none, none},
        {"9223372036854775807", none, largest, none, none},
        {"9223372036854775808", none, none, none, none},
        {"-9223372036854775808", none, smallest, none, none},
        {-9223372036854775808.0, none, smallest, none, none},
        {9223372036854775808.0, none, none, none, none},
        {"1E+20", none, none, none, none},
        {1e300, none, none, none, none},
        {std::numeric_limits<double>::quiet_NaN(), none, none, none, none},
        {std::numeric_limits<double>::infinity(), none, none, none, none},
        // Text that is not exactly a number as the game writes one.
        {"1e3", none, none, none, none},
        {"1E3", none, none, none, none},
        {" 100", none, none, none, none},
        {"100 ", none, none, none, none},
        {"+100", none, none, none, none},
        {"0100", none, none, none, none},
        {".5", none, none, none, none},
        {"5.", none, none, none, none},
        {"1,5", none, none, none, none},
        {"0x10", none, none, none, none},
        {"inf", none, none, none, none},
        {"-", none, none, none, none},
        {"", none, none, none, none},
        {std::string("15\0", 3), none, none, none, none},
        {Value{}, none, none, none, none},
    };
    for (const auto& [stored, asInt, asInt64, asFloat, asDouble] : rows) {
        SCOPED_TRACE(testing::PrintToString(stored));
        // Two empty optionals compare equal, so a refusal is checked just like a number.
        EXPECT_EQ(PreferenceStore::NumberOf<int>(stored), asInt);
        EXPECT_EQ(PreferenceStore::NumberOf<int64_t>(stored), asInt64);
        EXPECT_EQ(PreferenceStore::NumberOf<float>(stored), asFloat);
        EXPECT_EQ(PreferenceStore::NumberOf<double>(stored), asDouble);
    }
}

TEST_F(Store, AFolderThatCannotBeWrittenIsAnError) {
    // The constructor doesn't make the missing folder. It throws, as no handler can be set before
    // it returns.
    EXPECT_THROW(PreferenceStore(folder / "missing/prefs.db"), StoreError);
}

TEST_F(Store, AFailedWriteIsReportedOnceAndMadeUpForLater) {
    PreferenceStore store(path);
    store.SetInt("level", 11);
    std::string told;
    store.onWriteFailed = [&](const StoreError&) { told += "failed "; };
    store.onWriteRecovered = [&] { told += "recovered "; };
    // A failure of its own is not taken for another's file in its place.
    store.onMadeAnew = [&](const std::string&, const std::string&) { told += "anew "; };
    // The second round shows that after a recovery a new failure is told again.
    for (int round = 0; round < 2; ++round) {
        {
            const FullDisk full;
            store.SetInt("level", 12);
            store.SetInt("coins", 100);
            // The setters report through the handler alone; this call hands the failure to its
            // caller, and adds no second "failed".
            EXPECT_THROW(store.FlushOrThrow(), StoreError);
        }
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"level", int64_t{11}}}));
        store.FlushOrThrow();
        EXPECT_EQ(OnDisk(), store.All());
        // Back to what the round began with, so that the disk holds level 11 alone when the next
        // one fills it.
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
        // Made while the transaction is open, the copy has the committed 150 and not the pending
        // 0, which still reaches the store's own file at the end of the block.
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
