#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace PL {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A write that failed because another program held the store.
struct StoreBusyError final : StoreError {
    using StoreError::StoreError;
};

/// The key-value store that outlives a run. Reads come from memory, and reading a key as a type that can't hold its
/// value gives the fallback. A write is on disk when it returns. If the disk refuses it, the failure is reported, the
/// game goes on with the value in memory, and the next write tries again; the disk keeps the last state that it took
/// whole. If the file or its log is deleted under it, the next write makes it again, folder and all, with everything in
/// memory; another file found in its place is moved aside first. The file is told by its node and by the identity that
/// it keeps in its header, so that nothing another program does short of putting another file, log or index in place
/// of the store's own counts; another store's log is moved aside and never folded in. Writes wait briefly for another
/// program that holds the store, and not at all while it goes on holding it.
///
/// A stored number has one rule, whether it is kept as an integer, a real or a text: it is read as a type only if the
/// type holds it, an integer type the whole number itself and a floating type within the whole numbers that it counts
/// one by one (2^24 for a float, 2^53 for a double), and a text only if it is exactly a number as the game writes
/// one: an optional minus, digits with no leading zero, a point and digits for a fraction, and for the tiniest
/// fractions `E`, a sign and digits. Anything else is a value that can't be read.
class PreferenceStore {
public:
    /// The empty alternative stands for a row that some other program filled with a blob or a null.
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The worst that a write is sure to survive. Not waiting for the disk suits what is written often and matters
    /// little. `AsWritten` is for a transaction that only gathers writes into one: each survives what it would have
    /// alone, by the transaction it was made in or, made in none, a power cut, and the one write the worst of them.
    enum class Survives { PowerCut, Kill, AsWritten };

    /// Holds writes back until it ends, so that a crash keeps all of them or none. Transactions may nest, and the
    /// outermost decides what they survive, unless it leaves that `AsWritten`. One left by an exception takes back
    /// what was written in it, on the disk and in memory.
    class [[nodiscard]] Transaction {
    public:
        explicit Transaction(PreferenceStore& store, Survives survives = Survives::PowerCut);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        PreferenceStore& store;
        Survives survives;
        size_t undoFrom;
        int exceptions;
    };

    /// A store that lives in memory only.
    PreferenceStore();
    /// Opens or creates the file. A damaged one is moved aside; throws StoreError where nothing can be written.
    explicit PreferenceStore(const std::string& path);
    ~PreferenceStore();

    /// The number that a value holds as a T, by the rule above; for int, int64_t, float and double.
    template <class T>
    static std::optional<T> NumberOf(const Value& value);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    template <class T>
    std::optional<T> FindNumber(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const { return FindNumber<int>(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return FindNumber<float>(key).value_or(fallback); }
    std::optional<std::string> GetString(std::string_view key) const;
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what an earlier failure left unsaved. True when the disk holds everything.
    bool Flush(Survives survives = Survives::PowerCut);
    /// As `Flush`, for the last write of a run: throws the failure unless the disk holds everything.
    void FlushOrThrow();

    /// Until `WaitForDisk`, a write that should survive a power cut is made to survive a kill only, and no write waits
    /// for the disk, not even for the header of a log made anew. For the start-up, whose writes would otherwise each
    /// wait before the first picture.
    void PutOffDiskWaits();
    /// Waits once for the disk to hold all that was put off, and ends `PutOffDiskWaits`. True when it does.
    bool WaitForDisk();

    /// Folds the log into the file, so that the file alone holds everything, as a copy of it taken now would, and a
    /// log deleted later takes nothing with it. Inside a transaction it waits for the outermost to end, and while disk
    /// waits are put off for `WaitForDisk`, which folds it in. For the moments that matter, as it waits for the disk.
    void FoldLogIn();

    /// Copies the file beside itself, as it is on disk now, before a value that could not be read is overwritten. Only
    /// the first call of a run copies, and a failure to copy is only logged. Returns where the copy is, if one was made
    /// now.
    std::optional<std::string> KeepCopy();
    /// Where this run put the file that it could not read in full, moved aside or copied. Empty if it has not.
    const std::string& KeptCopy() const { return keptCopy; }

    /// Told of the first failed write after a good one, as a `StoreBusyError` where another program held the store.
    /// Until it is set, failures go to standard error.
    std::function<void(const StoreError&)> onWriteFailed;
    /// Told when a write succeeds after a failure.
    std::function<void()> onWriteRecovered;
    /// Told where `KeepCopy` put its copy.
    std::function<void(const std::string&)> onCopyKept;
    /// Told where the file is, once it has been made anew and holds everything again, and where the file found in its
    /// place was moved, if there was one.
    std::function<void(const std::string& path, const std::string& foundMovedTo)> onMadeAnew;

private:
    class Database;

    /// A value as it was before a transaction that is still open wrote it.
    struct Undone {
        std::string key;
        std::optional<Value> value;
        bool wasUnsaved = false;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Touch(std::string_view key);
    void Remember(std::string_view key);
    void Undo(size_t from);
    void Write(Survives survives);
    /// Opens a new file in place of one that was deleted or replaced, and marks everything unsaved.
    void MakeAnew();
    /// Has the index made again from this run's log, in place of another written over it.
    void MakeIndexAnew();
    /// Closes the file that was lost, keeping another found in its place.
    void LeaveLostFiles();
    bool IsFoldDue() const;
    void FoldLogInIfOwed();
    /// Folding the log in would write this run's log into a file that is not its own: one lost or written over since
    /// the last write is written anew first. False where that failed.
    bool HoldsItsFile();

    /// Empty for a store in memory.
    std::string path;
    Values values;
    std::set<std::string, std::less<>> unsaved;
    std::optional<StoreError> failure;
    std::string keptCopy;
    bool isCopyKept = false;
    bool isMadeAnew = false;
    std::string foundMovedTo;
    bool isFoldOwed = false;
    /// What each open transaction asks of its writes, the innermost last.
    std::vector<Survives> openTransactions;
    /// The most that the writes of the open transactions ask for, where the outermost leaves it to them.
    Survives mostAsked = Survives::Kill;
    std::vector<Undone> undo;
    bool areDiskWaitsPutOff = false;
    bool isDiskWaitOwed = false;
    std::unique_ptr<Database> database;
};

}  // namespace PL
