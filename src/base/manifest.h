#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PL {

/// A file as the build made it.
struct ShippedFile {
    /// Relative, with forward slashes.
    std::string name;
    uint64_t size = 0;
    /// `Digest::Text` of its bytes.
    std::string digest;

    bool operator==(const ShippedFile&) const = default;
};

/// The list of the files that a build made, as the game finds it beside them: a first line that names the format and
/// holds the digest of the lines after it, then a line for each file, sorted by name, with its size and digest parted
/// by tabs. Its own digest tells damage to the list from damage to a file, so that a list that was cut short or changed
/// is never taken for files that are missing.
namespace Manifest {

/// Names that the game reads back: parts of letters, digits, dots, dashes and underscores, parted by single slashes,
/// none of them `.` or `..`.
bool IsFileName(std::string_view name);
/// Sorts the files. Throws std::invalid_argument for a name that the game would not read back.
std::string Write(std::vector<ShippedFile> files);
/// Nothing unless `text` is a whole list as `Write` writes it.
std::optional<std::vector<ShippedFile>> Read(std::string_view text);

}  // namespace Manifest
}  // namespace PL
