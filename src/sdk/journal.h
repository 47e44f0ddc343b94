#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace PL {

using JournalParams = std::vector<std::pair<std::string, std::string>>;
using TypedJournalParams = std::vector<std::pair<std::string, std::variant<std::string, int64_t, double>>>;

struct JournalEntry {
    /// Empty text for a parameter that is not there.
    std::string Param(std::string_view key) const;

    std::string to;
    std::string name;
    JournalParams params;
};

/// The record of everything that the game hands to an outside service, one line of JSON each. It must never be given a
/// secret. A line costs one append without a sync, so it survives a crash of the game and does not hold up a frame.
class Journal {
public:
    static constexpr size_t rotationBytes = 1 << 20;

    /// A journal that keeps its entries in memory, for `Entries`.
    Journal() = default;
    /// Appends to the file. A full one is renamed to `<path>.1`, replacing the one before it.
    explicit Journal(std::string path);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    /// Never throws: a failure is reported on standard error, once until writing works again.
    void Write(std::string_view to, std::string_view name, JournalParams params = {});
    /// For a service that tells numbers from texts. So does the file; `Entries` has them all as texts.
    void WriteTyped(std::string_view to, std::string_view name, TypedJournalParams params);

    /// The entries of an in-memory journal for one service, all of them or those of one name.
    std::vector<JournalEntry> Entries(std::string_view to, std::string_view name = {}) const;
    void Clear() { entries.clear(); }

private:
    void Open();
    void Close();
    bool Append(const std::string& line);

    std::string path;
    int descriptor = -1;
    size_t size = 0;
    bool isFailing = false;
    std::vector<JournalEntry> entries;
};

}  // namespace PL
