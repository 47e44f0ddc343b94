#pragma once

#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace PL {

struct ShippedFile;

/// The whole content of a regular file, or nothing if it is absent or unreadable.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces a file in one step, so that a crash leaves the old content or the new. Only this user may read it.
/// Makes missing folders; throws std::system_error.
void WriteFile(const std::string& path, std::string_view content);

/// A stretch of a file's bytes.
struct FileSpan {
    size_t offset = 0;
    size_t length = 0;

    bool operator==(const FileSpan&) const = default;
};

/// A shipped file that is not as the build made it.
class DamagedAsset : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The files that ship with the game. A name is a relative path with forward slashes; one that would lead out of the
/// package names no file.
///
/// A package with a manifest checks the digest of each listed file as it is first read, by any of the reads below and
/// from any thread. A file that fails throws `DamagedAsset`, naming it, and the package stays damaged: whoever runs
/// the game stops it on `IsDamaged`, however the read's caller dealt with the exception.
class PackagedFiles {
public:
    /// The package beside the running executable: `../share/games/ringlet`, apart from the player's data folder,
    /// which is `share/ringlet` of the prefix ~/.local. Throws if it is missing.
    PackagedFiles();
    /// Where that package lies, whether it is there or not.
    static std::string RootBesideExecutable();
    /// Without a manifest: nothing is checked, and folders are listed from the disk.
    explicit PackagedFiles(std::string root);
    /// Throws, naming the file, unless every file of `root/manifest` is there at the size that it lists; a damaged
    /// list names itself (`Manifest`).
    static PackagedFiles WithManifest(std::string root);
    PackagedFiles(PackagedFiles&&) noexcept;
    PackagedFiles& operator=(PackagedFiles&&) noexcept;
    ~PackagedFiles();

    const std::string& Root() const { return root; }

    bool Exists(std::string_view name) const { return PathOf(name).has_value(); }
    /// For libraries that open files themselves.
    std::optional<std::string> PathOf(std::string_view name) const;
    std::optional<std::string> TryRead(std::string_view name) const;
    /// Throws, naming the file, if it is missing or damaged.
    std::string Read(std::string_view name) const;
    /// Throws, naming the file, if it is missing or ends before the span does.
    std::string Read(std::string_view name, FileSpan span) const;
    /// Where each line that is not empty lies, for reading one at a time: the file is read a block at a time, so that
    /// a long list is never held whole. Only line feeds part lines. Throws, naming the file, if it is missing.
    std::vector<FileSpan> IndexLines(std::string_view name) const;

    /// The names of the files in a folder and below it that end in `extension`, sorted, ready for `Read`. The package
    /// beside the executable answers from its manifest, which names every file that the build made and no other.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;

    /// For a library that opens the file itself, before it does: reads the file whole unless it has been checked.
    void Check(std::string_view name) const;
    /// Whether a read found a file that is not as shipped; thread-safe.
    bool IsDamaged() const;
    /// Throws the first `DamagedAsset` that a read found, if there was one.
    void ThrowIfDamaged() const;

private:
    struct Checks;

    /// Throws, naming the file, unless every listed file is there at its size.
    void CheckSizes(const std::vector<ShippedFile>& listed) const;

    /// Throws if the file is listed with a digest that `digest` is not.
    void CheckDigest(std::string_view name, std::string_view digest) const;
    bool NeedsCheck(std::string_view name) const;

    std::string root;
    /// Sorted. Empty for a package without a manifest.
    std::vector<std::string> shipped;
    std::map<std::string, std::string, std::less<>> digests;
    std::unique_ptr<Checks> checks;
};

}  // namespace PL
