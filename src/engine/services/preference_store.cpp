#include "engine/services/preference_store.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <type_traits>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/services/engine_log.h"

namespace PL {
namespace {

constexpr int busyTimeoutMilliseconds = 1000;

struct DamagedStoreError final : StoreError {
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

std::string FreeNameBeside(const std::string& path, std::string_view why) {
    std::string target = fmt::format("{}.{}", path, why);
    for (int copy = 2; std::filesystem::exists(target); ++copy) {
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

/// Which file is at a path, and when it was last written and how long it is, which tell a file written over in place
/// from one that only this run has written.
struct FileStamp {
    std::pair<dev_t, ino_t> identity;
    int64_t modified = 0;
    off_t size = 0;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{.identity = {status.st_dev, status.st_ino},
                     .modified = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                     .size = status.st_size};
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

/// The SQLite file behind a store.
class PreferenceStore::Database {
public:
    Database(std::string file, Values& contents) : path(std::move(file)) {
        Open();
        // Closing a damaged file must not fold the log into it and then delete the log.
        SetCheckpointOnClose(false);
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        Verify();
        upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        remove = Prepare("DELETE FROM prefs WHERE key = ?1");
        contents = ReadAll();
        SetCheckpointOnClose(true);
        NoteOwnWrites();
        // Reading in this mode has made the log.
        logIdentity = FileIdentity(LogPath());
    }

    /// What became of the files that were opened, as when the folder is deleted under a running game: what is written
    /// to them then is lost at the end of the run.
    enum class Loss { None, File, Log, Place };

    const std::string& Path() const { return path; }
    std::string LogPath() const { return path + "-wal"; }

    Loss Lost() const {
        // Only this run's folds of the log write to the file, and each is noted: any other change is another's file.
        if (const auto file = StampOf(path); file != stamp) {
            return file ? Loss::Place : Loss::File;
        }
        return FileIdentity(LogPath()) != logIdentity ? Loss::Log : Loss::None;
    }

    bool HasOwnLog() const { return logIdentity && FileIdentity(LogPath()) == logIdentity; }

    /// Closing would otherwise fold the log into whatever file now has the name, and delete by name a log that may be
    /// another's.
    void LeaveFilesAlone() { SetCheckpointOnClose(false); }

    /// Waits for the disk on both, as `WaitForDisk` does, and empties the log, so that the next writes take room on
    /// the disk anew and a full one is noticed as it was before. A reader of another program, which the emptying would
    /// wait for, is not waited for: the fold then leaves the log as it is, having copied what it could.
    void FoldLogIn() {
        Execute("PRAGMA synchronous=FULL");
        sqlite3_busy_timeout(connection.get(), 0);
        const int result =
            sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(connection.get(), busyTimeoutMilliseconds);
        if (result != SQLITE_BUSY) {
            Check(result);
        }
        NoteOwnWrites();
    }

    /// Makes all that the log holds survive a power cut: folding it into the file waits for the disk on both.
    void WaitForDisk() {
        FoldLogNowAndThen(true);
        Execute("PRAGMA synchronous=FULL; PRAGMA wal_checkpoint(PASSIVE)");
        NoteOwnWrites();
    }

    /// Without `waits`, not even the log's header waits for the disk, as it does when the log is made anew; and the
    /// log is not folded into the file until `WaitForDisk`, since folding it in unsynced could leave the file half
    /// written at a power cut. What is written survives a kill all the same.
    void Write(const std::set<std::string, std::less<>>& keys, const Values& contents, Survives survives, bool waits) {
        try {
            FoldLogNowAndThen(waits);
            Execute(!waits                           ? "PRAGMA synchronous=OFF"
                    : survives == Survives::PowerCut ? "PRAGMA synchronous=FULL"
                                                     : "PRAGMA synchronous=NORMAL");
            Execute("BEGIN IMMEDIATE");
            for (const auto& key : keys) {
                const auto entry = contents.find(key);
                WriteRow(key, entry == contents.end() ? nullptr : &entry->second);
            }
            Execute("COMMIT");
            // A commit may have folded the log in.
            NoteOwnWrites();
        } catch (const StoreError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void NoteOwnWrites() { stamp = StampOf(path); }

    void Open() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        Check(result);
        if (sqlite3_db_readonly(opened, "main") != 0) {
            throw StoreError(fmt::format("can't write {}: the file is read-only", path));
        }
        sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
    }

    void FoldLogNowAndThen(bool enabled) {
        if (std::exchange(isLogFolded, enabled) != enabled) {
            Execute(enabled ? "PRAGMA wal_autocheckpoint=1000" : "PRAGMA wal_autocheckpoint=0");
        }
    }

    void SetCheckpointOnClose(bool enabled) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

    void Verify() {
        const auto verdict = Prepare("PRAGMA integrity_check(1)");
        if (Step(verdict.get()) && ColumnText(verdict.get(), 0) != "ok") {
            throw DamagedStoreError(fmt::format("can't use {}: it fails the integrity check", path));
        }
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

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    void Check(int result) const {
        if (result == SQLITE_OK) {
            return;
        }
        const auto message = fmt::format("can't use {}: {}", path, sqlite3_errmsg(connection.get()));
        // Our statements are fixed, so a plain error means that the table is not the one we made.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw DamagedStoreError(message);
        }
        throw StoreError(message);
    }

    std::string path;
    std::optional<FileStamp> stamp;
    std::optional<std::pair<dev_t, ino_t>> logIdentity;
    /// As the library starts.
    bool isLogFolded = true;
    std::unique_ptr<sqlite3, SqliteDeleter> connection;
    Statement upsert;
    Statement remove;
};

PreferenceStore::Transaction::Transaction(PreferenceStore& store, Survives survives)
    : store(store), survives(survives) {
    ++store.openTransactions;
}

PreferenceStore::Transaction::~Transaction() {
    --store.openTransactions;
    store.Flush(survives);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& path) : path(path) {
    try {
        database = std::make_unique<Database>(path, values);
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
    if (values.erase(std::string(key)) > 0) {
        Touch(key);
    }
    Flush();
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) {
        Touch(key);
    }
    values.clear();
    Flush();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (auto& stored = values[std::string(key)]; stored != value) {
        stored = std::move(value);
        Touch(key);
    }
    Flush();
}

void PreferenceStore::Touch(std::string_view key) {
    if (!path.empty()) {
        unsaved.emplace(key);
    }
}

bool PreferenceStore::Flush(Survives survives) {
    if (openTransactions > 0) {
        return unsaved.empty();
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
        if (!database || database->Lost() != Database::Loss::None) {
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
            EngineLog::Info("progress is saved again");
            if (onWriteRecovered) {
                onWriteRecovered();
            }
        }
    } catch (const StoreError& error) {
        const bool isFirst = !failure;
        failure.emplace(fmt::format("progress was not saved: {}", error.what()));
        isFirst&& onWriteFailed ? onWriteFailed(*failure) : EngineLog::Error(failure->what());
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
        database = std::make_unique<Database>(path, found);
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

void PreferenceStore::LeaveLostFiles() {
    if (database->Lost() == Database::Loss::Place) {
        // Perhaps another player's progress, or an old copy put back: it is kept, with its log if it brought one. Moved
        // while this run's file is still open, so that a failure to move leaves it to be tried again.
        foundMovedTo = MoveAside(path, "found", !database->HasOwnLog());
        EngineLog::Warning(
            fmt::format("another file took the place of {} while the game ran; moved it to {} and "
                        "writing all progress anew",
                        path, foundMovedTo));
    } else {
        EngineLog::Warning(fmt::format("{} was deleted while the game ran; writing all progress anew",
                                       database->Lost() == Database::Loss::Log ? database->LogPath() : path));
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
