#include "engine/services/preference_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <random>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/engine_log.h"

namespace PL {
namespace {

/// Long enough for another program's short transaction, short enough to keep the frames moving when one holds the
/// store for longer; while it does, the writes that follow don't wait at all.
constexpr int busyTimeoutMilliseconds = 20;

constexpr std::string_view tableDefinition = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

struct DamagedStoreError final : StoreError {
    using StoreError::StoreError;
};

/// A log beside the file that holds another store's identity.
struct ForeignLogError final : StoreError {
    using StoreError::StoreError;
};

struct SqliteDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Statement = std::unique_ptr<sqlite3_stmt, SqliteDeleter>;

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceStore::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
        return ColumnText(row, column);
    default:
        return {};
    }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceStore::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    return BindText(statement, index, std::get<std::string>(value));
}

template <class T>
std::optional<T> WithinRange(int64_t number) {
    if constexpr (std::is_integral_v<T>) {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    } else {
        constexpr auto counted = int64_t{1} << std::numeric_limits<T>::digits;
        return number >= -counted && number <= counted ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

template <class T>
std::optional<T> WithinRange(double number) {
    if constexpr (std::is_integral_v<T>) {
        // The bounds are powers of two, which a double holds exactly.
        const bool fits = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                          number < -static_cast<double>(std::numeric_limits<T>::min());
        return fits && std::trunc(number) == number ? std::optional(static_cast<T>(number)) : std::nullopt;
    } else {
        constexpr auto counted = static_cast<double>(int64_t{1} << std::numeric_limits<T>::digits);
        return std::abs(number) <= counted ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes the digits at the front of a text, and tells whether there were any.
bool SkipDigits(std::string_view& text) {
    const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

/// Whether a text is a number in the one form that the game writes, which `from_chars` reads exactly.
bool IsWrittenNumber(std::string_view text, bool& isWhole) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    if (text.size() > 1 && text[0] == '0' && IsDigit(text[1])) {
        return false;
    }
    if (!SkipDigits(text)) {
        return false;
    }
    isWhole = text.empty();
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        if (!SkipDigits(text)) {
            return false;
        }
    }
    if (text.starts_with("E+") || text.starts_with("E-")) {
        text.remove_prefix(2);
        if (!SkipDigits(text)) {
            return false;
        }
    }
    return text.empty();
}

template <class Number>
std::optional<Number> ReadWritten(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class T>
std::optional<T> NumberOfText(std::string_view text) {
    bool isWhole = false;
    if (!IsWrittenNumber(text, isWhole)) {
        return std::nullopt;
    }
    // A whole number is read as one, since a double would round one beyond 2^53 into range.
    if (isWhole) {
        const auto whole = ReadWritten<int64_t>(text);
        return whole ? WithinRange<T>(*whole) : std::nullopt;
    }
    const auto real = ReadWritten<double>(text);
    return real ? WithinRange<T>(*real) : std::nullopt;
}

// Reached from a transaction's end, so it throws nothing: a name that can't be looked at is left for the move to fail
// on.
std::string FreeNameBeside(const std::string& path, std::string_view why) {
    std::string target = fmt::format("{}.{}", path, why);
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(target, error); ++copy) {
        target = fmt::format("{}.{}-{}", path, why, copy);
    }
    return target;
}

// The write-ahead log may hold the newest progress, so it stays with its database unless it is this run's, which the
// memory holds. The shared memory is only an index of the log, which the next reader makes again.
std::string MoveAside(const std::string& path, std::string_view why, bool withLog) {
    const std::string target = FreeNameBeside(path, why);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (!withLog && *suffix != '\0') {
            continue;
        }
        std::error_code error;
        std::filesystem::rename(path + suffix, target + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StoreError(fmt::format("can't move {} aside: {}", path, error.message()));
        }
    }
    return target;
}

/// The file at a path, which tells a file made anew there from the one that was opened.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair(status.st_dev, status.st_ino);
}

/// A file kept open for reading its first bytes, which saves opening it by name for every write.
class FileHead {
public:
    explicit FileHead(const std::string& path) : file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    FileHead(const FileHead&) = delete;
    FileHead& operator=(const FileHead&) = delete;
    ~FileHead() {
        if (file >= 0) {
            close(file);
        }
    }

    /// Fewer bytes if the file is shorter; none if it can't be read.
    std::string Read(size_t size) const {
        std::string head(size, '\0');
        const ssize_t count = file < 0 ? 0 : pread(file, head.data(), size, 0);
        head.resize(count < 0 ? 0 : static_cast<size_t>(count));
        return head;
    }

private:
    int file;
};

std::string HeadOf(const std::string& path, size_t size) {
    return FileHead(path).Read(size);
}

constexpr size_t databaseHeaderSize = 64;

/// The identity that a store draws as its file is made and keeps in the file's header, as the user version. None for a
/// file that is not a database.
std::optional<int32_t> IdentityIn(std::string_view head) {
    constexpr std::string_view magic("SQLite format 3\0", 16);
    constexpr size_t at = 60;
    if (head.size() < at + 4 || !head.starts_with(magic)) {
        return std::nullopt;
    }
    uint32_t identity = 0;
    for (size_t byte = at; byte < at + 4; ++byte) {
        identity = identity << 8 | static_cast<unsigned char>(head[byte]);
    }
    return static_cast<int32_t>(identity);
}

int32_t FreshIdentity() {
    std::random_device device;
    return std::uniform_int_distribution<int32_t>(1, std::numeric_limits<int32_t>::max())(device);
}

/// The folder is made as the instance lock makes it: for this user alone.
void MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty() && std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) {
        throw StoreError(fmt::format("can't make the folder {} again: {}", folder.native(), error.message()));
    }
}

std::string CopyAside(const std::string& path) {
    const std::string target = FreeNameBeside(path, "damaged");
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        std::filesystem::copy_file(path + suffix, target + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StoreError(fmt::format("can't keep a copy of {}: {}", path, error.message()));
        }
    }
    return target;
}

}  // namespace

/// Where another store's log beside the file was moved, if one was.
std::string KeepForeignLogAside(const std::string& path, const StoreError& error) {
    const std::string log = path + "-wal";
    const std::string target = FreeNameBeside(log, "found");
    std::error_code failure;
    std::filesystem::rename(log, target, failure);
    if (failure) {
        throw StoreError(fmt::format("can't move {} aside: {}", log, failure.message()));
    }
    std::filesystem::remove(path + "-shm", failure);
    EngineLog::Warning(fmt::format("{}; moved it to {}", error.what(), target));
    return target;
}

/// The SQLite file behind a store.
class PreferenceStore::Database {
public:
    Database(std::string file, Values& contents) : path(std::move(file)) {
        Open();
        // Closing a damaged file must not fold the log into it and then delete the log.
        SetCheckpointOnClose(false);
        // A new file takes its identity before it has a log, so that the file itself holds it from the first.
        if (HeadOf(path, 1).empty()) {
            Execute(fmt::format("PRAGMA user_version={}", FreshIdentity()).c_str());
        }
        const auto found = IdentityIn(HeadOf(path, databaseHeaderSize));
        Execute("PRAGMA journal_mode=WAL");
        SetSynchronous("FULL");
        // Another store's log copied in after the last run ended, or with a kill, would be read as this file's, and
        // a log holds the first page, and with it the identity, of whatever it was written for.
        if (found && *found != 0 && Identity() != *found) {
            throw ForeignLogError(fmt::format("can't use {}: it is another store's log", LogPath()));
        }
        Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", tableDefinition.substr(13)).c_str());
        Verify();
        upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        remove = Prepare("DELETE FROM prefs WHERE key = ?1");
        begin = Prepare("BEGIN IMMEDIATE");
        commit = Prepare("COMMIT");
        contents = ReadAll();
        identities = {IdentityIn(HeadOf(path, databaseHeaderSize)).value_or(0)};
        // A file made before stores had an identity takes one in its log, and holds it once the log is folded in.
        if (identities.front() == 0) {
            try {
                const int32_t own = FreshIdentity();
                SetSynchronous("OFF");
                Execute(fmt::format("PRAGMA user_version={}", own).c_str());
                identities.push_back(own);
            } catch (const StoreError& error) {
                EngineLog::Warning(fmt::format("{} has no identity of its own yet: {}", path, error.what()));
            }
        }
        SetCheckpointOnClose(true);
        fileIdentity = FileIdentity(path);
        // Reading in this mode has made the log and its index.
        logIdentity = FileIdentity(LogPath());
        fileHead.emplace(path);
        logHead.emplace(LogPath());
        indexHead.emplace(IndexPath());
        NoteOwnWrites();
    }

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    ~Database() {
        if (Lost() != Loss::None) {
            LeaveFilesAlone();
        }
    }

    /// What became of the files that were opened, as when the folder is deleted under a running game: what is written
    /// to them then is lost at the end of the run. Another program's reads and folds of the log, and a change of the
    /// files' times, are none of these.
    enum class Loss { None, File, Log, Place, ForeignLog, EmptiedLog, Index };

    const std::string& Path() const { return path; }
    std::string LogPath() const { return path + "-wal"; }
    std::string IndexPath() const { return path + "-shm"; }

    Loss Lost() const {
        const auto file = FileIdentity(path);
        if (!file) {
            return Loss::File;
        }
        // Folds of the log keep the identity in the header, however far they get, whoever makes them: another file put
        // in by its name is told by its node, and one copied over this one in place by what it holds.
        // Read by way of the files opened, once their nodes are known to be those at the paths.
        if (file != fileIdentity ||
            std::ranges::find(identities, IdentityIn(fileHead->Read(databaseHeaderSize))) == identities.end()) {
            return Loss::Place;
        }
        const auto log = FileIdentity(LogPath());
        if (!log) {
            return Loss::Log;
        }
        // A log begins with its salts, which the library draws anew each time it starts one: another store's log
        // copied over this one in place is told by them.
        if (log != logIdentity) {
            return Loss::ForeignLog;
        }
        const std::string head = logHead->Read(logHeaderSize);
        // Emptied, it holds nothing of another's: by another program's fold of the whole log, or by one that wrote
        // over it and took what it held with it.
        if (head.empty() && !logHeader.empty()) {
            return Loss::EmptiedLog;
        }
        if (head != logHeader) {
            return Loss::ForeignLog;
        }
        return IndexesLog(head) ? Loss::None : Loss::Index;
    }

    /// Has the library make the index again from the log at the next write, as it does after a crash in the middle of
    /// writing the index, by spoiling its header; every program on the store shares the new one.
    void MakeIndexAgain() {
        const std::string spoilt(indexHeaderSize, '\0');
        const int index = open(IndexPath().c_str(), O_WRONLY | O_CLOEXEC);
        const bool isSpoilt =
            index >= 0 && pwrite(index, spoilt.data(), spoilt.size(), 0) == static_cast<ssize_t>(spoilt.size());
        if (index >= 0) {
            close(index);
        }
        if (!isSpoilt) {
            throw StoreError(fmt::format("can't write {}", IndexPath()));
        }
    }

    bool HasOwnLog() const { return logIdentity && FileIdentity(LogPath()) == logIdentity; }

    /// Closing would otherwise fold the log into whatever file now has the name, and delete by name a log that may be
    /// another's.
    void LeaveFilesAlone() { SetCheckpointOnClose(false); }

    /// Waits for the disk on both, as `WaitForDisk` does, and empties the log, so that the next writes take room on
    /// the disk anew and a full one is noticed as it was before. A reader of another program, which the emptying would
    /// wait for, is not waited for: the fold then leaves the log as it is, having copied what it could.
    void FoldLogIn() {
        SetSynchronous("FULL");
        sqlite3_busy_timeout(connection.get(), 0);
        const int result =
            sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(connection.get(), busyTimeout);
        // A fold that failed part-way has written some of the log into the file all the same.
        NoteOwnWrites();
        if (result != SQLITE_BUSY) {
            Check(result);
        }
    }

    /// Makes all that the log holds survive a power cut: folding it into the file waits for the disk on both.
    void WaitForDisk() {
        const OwnWrites noted(*this);
        FoldLogNowAndThen(true);
        SetSynchronous("FULL");
        Execute("PRAGMA wal_checkpoint(PASSIVE)");
    }

    /// Without `waits`, not even the log's header waits for the disk, as it does when the log is made anew; and the
    /// log is not folded into the file until `WaitForDisk`, since folding it in unsynced could leave the file half
    /// written at a power cut. What is written survives a kill all the same.
    void Write(const std::set<std::string, std::less<>>& keys, const Values& contents, Survives survives, bool waits) {
        // A commit may have folded the log in, and a write that failed part-way may have written some of it.
        const OwnWrites noted(*this);
        try {
            FoldLogNowAndThen(waits);
            SetSynchronous(!waits ? "OFF" : survives == Survives::PowerCut ? "FULL" : "NORMAL");
            Run(begin.get());
            for (const auto& key : keys) {
                const auto entry = contents.find(key);
                WriteRow(key, entry == contents.end() ? nullptr : &entry->second);
            }
            Run(commit.get());
        } catch (const StoreError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// While another program holds the store, a write tries once and waits for nothing, so that the frames go on.
    void WaitForOthers(bool enabled) {
        busyTimeout = enabled ? busyTimeoutMilliseconds : 0;
        sqlite3_busy_timeout(connection.get(), busyTimeout);
    }

private:
    /// The log's header as the library writes it, and the header of the index, in both of its copies.
    static constexpr size_t logHeaderSize = 32;
    static constexpr size_t indexHeaderSize = 96;

    /// Notes what this store's own writes leave in the files, whether they succeed or not.
    struct OwnWrites {
        explicit OwnWrites(Database& database) : database(database) {}
        OwnWrites(const OwnWrites&) = delete;
        OwnWrites& operator=(const OwnWrites&) = delete;
        ~OwnWrites() { database.NoteOwnWrites(); }

        Database& database;
    };

    void NoteOwnWrites() { logHeader = logHead ? logHead->Read(logHeaderSize) : std::string(); }

    /// Whether the index is one of this log: another program may fold the log in or make the index again, which keeps
    /// the log's salts in it, while another store's index holds its own log's salts, and an empty log has no frames.
    bool IndexesLog(const std::string& logHead) const {
        const std::string index = indexHead->Read(indexHeaderSize);
        if (index.size() < indexHeaderSize) {
            return true;
        }
        // The index holds its count of frames in the machine's order, and the log's salts as the log has them.
        constexpr size_t frames = 16;
        constexpr size_t indexSalts = 32;
        constexpr size_t logSalts = 16;
        if (logHead.size() < logHeaderSize) {
            uint32_t count = 0;
            std::memcpy(&count, index.data() + frames, sizeof count);
            return count == 0;
        }
        return index.compare(indexSalts, 8, logHead, logSalts, 8) == 0;
    }

    void Open() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        Check(result);
        if (sqlite3_db_readonly(opened, "main") != 0) {
            throw StoreError(fmt::format("can't write {}: the file is read-only", path));
        }
        // The file is outside input: nothing in it may run what the game did not write, or change the file's format.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_busy_timeout(opened, busyTimeout);
    }

    void FoldLogNowAndThen(bool enabled) {
        if (std::exchange(isLogFolded, enabled) != enabled) {
            Execute(enabled ? "PRAGMA wal_autocheckpoint=1000" : "PRAGMA wal_autocheckpoint=0");
        }
    }

    void SetCheckpointOnClose(bool enabled) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

    /// A store holds the game's table and nothing else: a trigger, a view or an index of another's making would
    /// change what the game's own statements do.
    void Verify() {
        const auto verdict = Prepare("PRAGMA integrity_check(1)");
        if (Step(verdict.get()) && ColumnText(verdict.get(), 0) != "ok") {
            throw DamagedStoreError(fmt::format("can't use {}: it fails the integrity check", path));
        }
        const auto schema = Prepare("SELECT type, name, sql FROM sqlite_schema");
        while (Step(schema.get())) {
            const std::string type = ColumnText(schema.get(), 0);
            const std::string name = ColumnText(schema.get(), 1);
            const bool isOwn = type == "table" ? name == "prefs" && ColumnText(schema.get(), 2) == tableDefinition
                                               : type == "index" && name == "sqlite_autoindex_prefs_1" &&
                                                     sqlite3_column_type(schema.get(), 2) == SQLITE_NULL;
            if (!isOwn) {
                throw DamagedStoreError(
                    fmt::format("can't use {}: it holds a {} named {} that the game did not make", path, type, name));
            }
        }
    }

    /// As the library reads it, from the log where that holds the first page.
    int32_t Identity() {
        const auto version = Prepare("PRAGMA user_version");
        return Step(version.get()) ? sqlite3_column_int(version.get(), 0) : 0;
    }

    Values ReadAll() {
        Values contents;
        const auto rows = Prepare("SELECT key, value FROM prefs");
        while (Step(rows.get())) {
            contents.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
        }
        return contents;
    }

    void WriteRow(const std::string& key, const Value* value) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        Check(BindText(statement, 1, key));
        if (value) {
            Check(BindValue(statement, 2, *value));
        }
        Step(statement);
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool Step(sqlite3_stmt* statement) {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            Check(result);
        }
        return result == SQLITE_ROW;
    }

    /// A statement prepared once, since each write would otherwise parse its text anew.
    void Run(sqlite3_stmt* statement) {
        sqlite3_reset(statement);
        Step(statement);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    /// Per connection, and set again only when it changes.
    void SetSynchronous(std::string_view level) {
        if (synchronous != level) {
            Execute(fmt::format("PRAGMA synchronous={}", level).c_str());
            synchronous = level;
        }
    }

    void Check(int result) const {
        if (result == SQLITE_OK) {
            return;
        }
        const auto message = fmt::format("can't use {}: {}", path, sqlite3_errmsg(connection.get()));
        // Our statements are fixed, so a plain error means that the table is not the one we made.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw DamagedStoreError(message);
        }
        if ((result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED) {
            throw StoreBusyError(message);
        }
        throw StoreError(message);
    }

    std::string path;
    /// The identity that the file holds, and for a file that had none, the one put in its log.
    std::vector<int32_t> identities;
    std::optional<std::pair<dev_t, ino_t>> fileIdentity;
    std::optional<std::pair<dev_t, ino_t>> logIdentity;
    std::string logHeader;
    std::optional<FileHead> fileHead;
    std::optional<FileHead> logHead;
    std::optional<FileHead> indexHead;
    int busyTimeout = busyTimeoutMilliseconds;
    /// As the library starts.
    bool isLogFolded = true;
    std::unique_ptr<sqlite3, SqliteDeleter> connection;
    Statement upsert;
    Statement remove;
    Statement begin;
    Statement commit;
    std::string_view synchronous;
};

PreferenceStore::Transaction::Transaction(PreferenceStore& store, Survives survives)
    : store(store), survives(survives), undoFrom(store.undo.size()), exceptions(std::uncaught_exceptions()) {
    store.openTransactions.push_back(survives);
}

PreferenceStore::Transaction::~Transaction() {
    store.openTransactions.pop_back();
    // Left by an exception: whatever it wrote is taken back, so that neither the disk nor the memory holds half of it.
    if (std::uncaught_exceptions() > exceptions) {
        store.Undo(undoFrom);
    }
    if (store.openTransactions.empty()) {
        store.undo.clear();
        const Survives asked = std::exchange(store.mostAsked, Survives::Kill);
        store.Flush(survives == Survives::AsWritten ? asked : survives);
    }
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& path) : path(path) {
    // A limit on the size of files fails the write that passes it, as a full disk does, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        try {
            database = std::make_unique<Database>(path, values);
        } catch (const ForeignLogError& error) {
            // What this store's own log held was written over: the player is told, as of a file that was damaged.
            keptCopy = KeepForeignLogAside(path, error);
            isCopyKept = true;
            database = std::make_unique<Database>(path, values);
        }
    } catch (const DamagedStoreError& error) {
        keptCopy = MoveAside(path, "damaged", true);
        isCopyKept = true;
        EngineLog::Warning(fmt::format("{}; moved it to {} and started afresh", error.what(), keptCopy));
        database = std::make_unique<Database>(path, values);
    }
}

PreferenceStore::~PreferenceStore() {
    // Whoever listened may be gone by now.
    onWriteFailed = nullptr;
    onWriteRecovered = nullptr;
    onCopyKept = nullptr;
    onMadeAnew = nullptr;
    Flush();
    // Closing folds the log into the file, which must both be this run's.
    HoldsItsFile();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
std::optional<T> PreferenceStore::NumberOf(const Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return WithinRange<T>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return WithinRange<T>(*real);
    }
    const auto* text = std::get_if<std::string>(&value);
    return text ? NumberOfText<T>(*text) : std::nullopt;
}

template <class T>
std::optional<T> PreferenceStore::FindNumber(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : NumberOf<T>(entry->second);
}

template std::optional<int> PreferenceStore::NumberOf(const Value&);
template std::optional<int64_t> PreferenceStore::NumberOf(const Value&);
template std::optional<float> PreferenceStore::NumberOf(const Value&);
template std::optional<double> PreferenceStore::NumberOf(const Value&);
template std::optional<int> PreferenceStore::FindNumber(std::string_view) const;
template std::optional<int64_t> PreferenceStore::FindNumber(std::string_view) const;
template std::optional<float> PreferenceStore::FindNumber(std::string_view) const;
template std::optional<double> PreferenceStore::FindNumber(std::string_view) const;

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    const auto* value = Find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto entry = values.find(key); entry != values.end()) {
        Remember(key);
        values.erase(entry);
        Touch(key);
    }
    Flush();
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) {
        Remember(key);
        Touch(key);
    }
    values.clear();
    Flush();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end() || entry->second != value) {
        Remember(key);
        values.insert_or_assign(std::string(key), std::move(value));
        Touch(key);
    }
    Flush();
}

void PreferenceStore::Remember(std::string_view key) {
    if (openTransactions.empty()) {
        return;
    }
    const auto entry = values.find(key);
    undo.push_back({.key = std::string(key),
                    .value = entry == values.end() ? std::nullopt : std::optional(entry->second),
                    .wasUnsaved = unsaved.contains(key)});
}

void PreferenceStore::Undo(size_t from) {
    while (undo.size() > from) {
        auto& [key, value, wasUnsaved] = undo.back();
        if (value) {
            values.insert_or_assign(key, std::move(*value));
        } else {
            values.erase(key);
        }
        if (!wasUnsaved) {
            unsaved.erase(key);
        }
        undo.pop_back();
    }
}

void PreferenceStore::Touch(std::string_view key) {
    if (!path.empty()) {
        unsaved.emplace(key);
    }
    if (openTransactions.empty()) {
        return;
    }
    const auto decides = std::ranges::find_if(openTransactions | std::views::reverse,
                                              [](Survives survives) { return survives != Survives::AsWritten; });
    if (decides == std::ranges::rend(openTransactions) || *decides == Survives::PowerCut) {
        mostAsked = Survives::PowerCut;
    }
}

bool PreferenceStore::Flush(Survives survives) {
    if (!openTransactions.empty()) {
        return unsaved.empty();
    }
    // Outside a transaction nothing gathers the writes, and each asks for the most.
    if (survives == Survives::AsWritten) {
        survives = Survives::PowerCut;
    }
    if (!unsaved.empty()) {
        // Folding the log in waits for the disk to hold it first, so the write need not wait as well.
        Write(IsFoldDue() ? Survives::Kill : survives);
    }
    if (unsaved.empty()) {
        FoldLogInIfOwed();
    }
    return unsaved.empty();
}

void PreferenceStore::Write(Survives survives) {
    try {
        const auto loss = database ? database->Lost() : Database::Loss::File;
        if (loss == Database::Loss::Index) {
            MakeIndexAnew();
        } else if (loss == Database::Loss::EmptiedLog) {
            // The file is this run's, and the memory holds whatever the log did.
            MakeIndexAnew();
            for (const auto& [key, value] : values) {
                unsaved.insert(key);
            }
        } else if (loss != Database::Loss::None) {
            MakeAnew();
        }
        database->Write(unsaved, values, survives, !areDiskWaitsPutOff);
        isDiskWaitOwed = isDiskWaitOwed || areDiskWaitsPutOff;
        unsaved.clear();
        if (std::exchange(isMadeAnew, false) && onMadeAnew) {
            onMadeAnew(path, std::exchange(foundMovedTo, {}));
        }
        if (failure) {
            failure.reset();
            database->WaitForOthers(true);
            EngineLog::Info("progress is saved again");
            if (onWriteRecovered) {
                onWriteRecovered();
            }
        }
    } catch (const StoreError& error) {
        const bool isFirst = !failure;
        const bool isBusy = dynamic_cast<const StoreBusyError*>(&error) != nullptr;
        failure.emplace(fmt::format("progress was not saved: {}", error.what()));
        if (database) {
            database->WaitForOthers(!isBusy);
        }
        if (!isFirst || !onWriteFailed) {
            EngineLog::Error(failure->what());
        } else if (isBusy) {
            onWriteFailed(StoreBusyError(failure->what()));
        } else {
            onWriteFailed(*failure);
        }
    }
}

void PreferenceStore::MakeAnew() {
    if (database) {
        LeaveLostFiles();
    }
    MakeFolderOf(path);
    // Whatever stands at the path now is not this run's progress, which the memory holds whole.
    Values found;
    try {
        try {
            database = std::make_unique<Database>(path, found);
        } catch (const ForeignLogError& error) {
            foundMovedTo = KeepForeignLogAside(path, error);
            found.clear();
            database = std::make_unique<Database>(path, found);
        }
    } catch (const DamagedStoreError& error) {
        // A file whose log was lost may not stand on its own; it is kept as a damaged one found at the start is, rather
        // than leaving every write of the run to fail on it.
        foundMovedTo = MoveAside(path, "damaged", true);
        EngineLog::Warning(fmt::format("{}; moved it to {}", error.what(), foundMovedTo));
        found.clear();
        database = std::make_unique<Database>(path, found);
    }
    for (const auto& [key, value] : found) {
        unsaved.insert(key);
    }
    for (const auto& [key, value] : values) {
        unsaved.insert(key);
    }
    isMadeAnew = true;
}

void PreferenceStore::MakeIndexAnew() {
    // The index only points into the log, which is this run's.
    EngineLog::Warning(fmt::format("another program changed {} or its index; making the index again from the log",
                                   database->LogPath()));
    database->MakeIndexAgain();
}

void PreferenceStore::LeaveLostFiles() {
    const auto loss = database->Lost();
    if (loss == Database::Loss::ForeignLog) {
        // Perhaps the newest part of another store, copied in one file at a time, so it is kept.
        foundMovedTo = FreeNameBeside(database->LogPath(), "found");
        std::error_code error;
        std::filesystem::rename(database->LogPath(), foundMovedTo, error);
        if (error) {
            throw StoreError(fmt::format("can't move {} aside: {}", database->LogPath(), error.message()));
        }
        EngineLog::Warning(
            fmt::format("another log took the place of {} while the game ran; moved it to {} and writing all "
                        "progress anew",
                        database->LogPath(), foundMovedTo));
    } else if (loss == Database::Loss::Place) {
        // Perhaps another player's progress, or an old copy put back: it is kept, with its log if it brought one. Moved
        // while this run's file is still open, so that a failure to move leaves it to be tried again.
        foundMovedTo = MoveAside(path, "found", !database->HasOwnLog());
        EngineLog::Warning(
            fmt::format("another file took the place of {} while the game ran; moved it to {} and "
                        "writing all progress anew",
                        path, foundMovedTo));
    } else {
        EngineLog::Warning(fmt::format("{} was deleted while the game ran; writing all progress anew",
                                       loss == Database::Loss::Log ? database->LogPath() : path));
    }
    database->LeaveFilesAlone();
    database.reset();
    // What is left by these names is this run's, or an index that the next reader makes again.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::remove(path + suffix, error);
    }
}

void PreferenceStore::FoldLogIn() {
    isFoldOwed = database != nullptr;
    Flush();
}

bool PreferenceStore::IsFoldDue() const {
    return isFoldOwed && !areDiskWaitsPutOff && database;
}

void PreferenceStore::FoldLogInIfOwed() {
    if (!IsFoldDue()) {
        return;
    }
    isFoldOwed = false;
    if (!HoldsItsFile()) {
        return;
    }
    try {
        database->FoldLogIn();
    } catch (const StoreError& error) {
        // The log holds it all still, safe from a kill; the next write that waits for the disk makes it safe.
        EngineLog::Warning(fmt::format("progress is not sure to survive a power cut: {}", error.what()));
    }
}

bool PreferenceStore::HoldsItsFile() {
    if (database && database->Lost() != Database::Loss::None) {
        Write(Survives::Kill);
    }
    return database && unsaved.empty();
}

void PreferenceStore::PutOffDiskWaits() {
    areDiskWaitsPutOff = database != nullptr;
}

bool PreferenceStore::WaitForDisk() {
    areDiskWaitsPutOff = false;
    if (!Flush() || !std::exchange(isDiskWaitOwed, false)) {
        return unsaved.empty();
    }
    if (!HoldsItsFile()) {
        return unsaved.empty();
    }
    try {
        isFoldOwed = false;
        database->WaitForDisk();
    } catch (const StoreError& error) {
        // The log holds it all still, safe from a kill; the next write that waits for the disk makes it safe.
        EngineLog::Warning(fmt::format("progress is not sure to survive a power cut: {}", error.what()));
    }
    return true;
}

void PreferenceStore::FlushOrThrow() {
    if (!Flush()) {
        throw StoreError(failure ? failure->what() : "progress was not saved");
    }
}

std::optional<std::string> PreferenceStore::KeepCopy() {
    if (!database || std::exchange(isCopyKept, true)) {
        return std::nullopt;
    }
    // What is unsaved in memory stays out of the copy: it is to hold what the disk had before.
    try {
        keptCopy = CopyAside(database->Path());
    } catch (const StoreError& error) {
        EngineLog::Error(error.what());
        return std::nullopt;
    }
    EngineLog::Warning(
        fmt::format("kept a copy of {} at {}, since part of it could not be read", database->Path(), keptCopy));
    if (onCopyKept) {
        onCopyKept(keptCopy);
    }
    return keptCopy;
}

}  // namespace PL
