/*
 * Reads and replaces whole files, and serves the game's assets from one root folder, checked
 * against a manifest. `WithManifest` compares the size of each listed file at once; the digest
 * waits until `TryRead`, `IndexLines` or `Check` first reads the file, and a name that has passed
 * isn't checked again. A mismatch throws, and the first one is also kept in `Checks`, so that
 * `IsDamaged` and `ThrowIfDamaged` can tell of it even if the exception was swallowed where it
 * arose. Without a manifest there are no digests to compare, and `List` walks the disk instead.
 */
#include "engine/services/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/digest.h"
#include "base/manifest.h"

namespace PL {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

// Refuses absolute names and any ".." part, wherever it stands: "sounds/../x" fails, while "a..b"
// passes because whole parts are compared. A zero byte is refused too, since the C file functions
// would end the path there.
bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

constexpr std::string_view manifestName = "manifest";

std::runtime_error MissingAsset(std::string_view name, std::string_view root) {
    return std::runtime_error(fmt::format("the asset {} is missing from {}", name, root));
}

DamagedAsset Damaged(std::string_view name, std::string_view root) {
    return DamagedAsset(fmt::format(
        "the asset {} in {} is damaged: its content is not what was shipped; install the game again", name, root));
}

bool WriteDurably(const std::string& path, std::string_view content) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    // `fdopen` takes over the descriptor only when it succeeds, so here it must be closed by hand.
    // Closing may change `errno`, which `WriteFile` reports.
    if (!file && descriptor >= 0) {
        const int cause = errno;
        close(descriptor);
        errno = cause;
    }
    // Empty content skips `fwrite`, which would return 0 for it and look like a failure. The flush
    // must come before `fsync`, which knows nothing of bytes still in the stream's own buffer.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

// Lives behind a pointer because neither a mutex nor an atomic can be moved, while `PackagedFiles`
// can.
struct PackagedFiles::Checks {
    std::mutex mutex;
    std::set<std::string, std::less<>> passed;
    std::exception_ptr damage;
    // Set together with `damage`, but atomic, so that `IsDamaged` needs no lock.
    std::atomic<bool> isDamaged = false;
};

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    // The files of /proc report no size, so the size is only a hint.
    std::string content;
    content.reserve(size);
    char block[16384];
    while (const auto count = std::fread(block, 1, sizeof block, file.get())) {
        content.append(block, count);
    }
    // After a read error the part already read is dropped, so a caller never takes it for the
    // whole file.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(content));
}

void WriteFile(const std::string& path, std::string_view content) {
    // A bare file name has no parent folder until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the old file in a single step. Until then a failure leaves the old content untouched.
    const std::string draft = path + ".new";
    if (!WriteDurably(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, since removing the draft may overwrite it.
        const int cause = errno;
        std::remove(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "can't write " + path);
    }
}

PackagedFiles::PackagedFiles() : PackagedFiles(WithManifest(RootBesideExecutable())) {}

std::string PackagedFiles::RootBesideExecutable() {
    // The first parent drops the program's name, the second its folder: "/usr/bin/x" leads to
    // "/usr/share/games/ringlet".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "games" / "ringlet";
}

PackagedFiles PackagedFiles::WithManifest(std::string root) {
    PackagedFiles files(std::move(root));
    const auto text = ReadFile(fmt::format("{}/{}", files.root, manifestName));
    if (!text) {
        throw MissingAsset(manifestName, files.root);
    }
    const auto listed = Manifest::Read(*text);
    if (!listed) {
        throw Damaged(manifestName, files.root);
    }
    // Throws at the first file that is absent or of the wrong size, before any name is taken over.
    files.CheckSizes(*listed);
    for (const ShippedFile& file : *listed) {
        files.shipped.push_back(file.name);
        files.digests.emplace(file.name, file.digest);
    }
    return files;
}

// These three are defined here because `unique_ptr` can destroy `Checks` only where that type is
// complete.
PackagedFiles::PackagedFiles(PackagedFiles&&) noexcept = default;
PackagedFiles& PackagedFiles::operator=(PackagedFiles&&) noexcept = default;
PackagedFiles::~PackagedFiles() = default;

// A file cut short would otherwise fail only where it is used, as art that is never drawn or a board left empty. Only
// the size is checked here, since reading every file at each start would cost more than the start itself: a file
// damaged at its own size is found by its digest as it is first read.
void PackagedFiles::CheckSizes(const std::vector<ShippedFile>& listed) const {
    for (const ShippedFile& file : listed) {
        // One look at the disk for each file: the size is known only for a regular one.
        std::error_code error;
        const auto size = fs::file_size(fmt::format("{}/{}", root, file.name), error);
        if (error) {
            throw MissingAsset(file.name, root);
        }
        if (size != file.size) {
            throw DamagedAsset(fmt::format("the asset {} in {} is damaged: it holds {} bytes, not the {} shipped",
                                           file.name, root, size, file.size));
        }
    }
}

PackagedFiles::PackagedFiles(std::string root) : root(std::move(root)), checks(std::make_unique<Checks>()) {
    // The parameter hides the member and has already been moved from, hence `this->root`.
    if (std::error_code error; !fs::is_directory(this->root, error)) {
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", this->root));
    }
}

// Nothing for a name that leads out of the root, and nothing for a folder.
std::optional<std::string> PackagedFiles::PathOf(std::string_view name) const {
    std::string path = fmt::format("{}/{}", root, name);
    std::error_code error;
    return StaysInside(name) && fs::is_regular_file(path, error) ? std::optional(std::move(path)) : std::nullopt;
}

std::optional<std::string> PackagedFiles::TryRead(std::string_view name) const {
    const auto path = PathOf(name);
    auto content = path ? ReadFile(*path) : std::nullopt;
    // The digest is that of the bytes on disk, so it is compared before the byte order mark is
    // removed. On a mismatch this throws, and the content is not handed out.
    if (content && NeedsCheck(name)) {
        CheckDigest(name, Digest::Of(*content));
    }
    // Some editors lead a text with this mark, which would become part of its first line.
    if (content && content->starts_with(byteOrderMark)) {
        content->erase(0, byteOrderMark.size());
    }
    return content;
}

std::string PackagedFiles::Read(std::string_view name) const {
    auto content = TryRead(name);
    if (!content) {
        throw MissingAsset(name, root);
    }
    return std::move(*content);
}

std::string PackagedFiles::Read(std::string_view name, FileSpan span) const {
    // A digest covers the whole file, so the first span read from a listed file costs a full pass
    // over it; later ones read only their own bytes.
    Check(name);
    const auto path = PathOf(name);
    const File file(path ? std::fopen(path->c_str(), "rbe") : nullptr);
    std::string content(span.length, '\0');
    // Offsets count from the start of the file, mark included, just as `IndexLines` gives them. A
    // span that reaches past the end reads too little and throws.
    if (!file || std::fseek(file.get(), static_cast<long>(span.offset), SEEK_SET) != 0 ||
        std::fread(content.data(), 1, span.length, file.get()) != span.length) {
        throw std::runtime_error(fmt::format("the asset {} in {} is missing or cut short", name, root));
    }
    return content;
}

// Gives the place of each line that isn't empty, without its newline: "ab\n\ncd" yields offset 0
// with length 2 and offset 4 with length 2. Only one block is held in memory at a time.
std::vector<FileSpan> PackagedFiles::IndexLines(std::string_view name) const {
    const auto path = PathOf(name);
    const File file(path ? std::fopen(path->c_str(), "rbe") : nullptr);
    if (!file) {
        throw MissingAsset(name, root);
    }
    // Asked once, so that the digest takes in either all blocks or none, even if another thread
    // passes the file meanwhile.
    const bool isChecking = NeedsCheck(name);
    Digest digest;
    std::vector<FileSpan> lines;
    size_t lineStart = 0;
    const auto endLine = [&](size_t end) {
        if (end > lineStart) {
            lines.push_back({lineStart, end - lineStart});
        }
        lineStart = end + 1;
    };
    char block[16384];
    size_t blockStart = 0;
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        const std::string_view text(block, count);
        if (isChecking) {
            digest.Add(text);
        }
        // Only the first block can hold the mark. Starting the first line after it keeps it out of
        // the span.
        if (blockStart == 0 && text.starts_with(byteOrderMark)) {
            lineStart = byteOrderMark.size();
        }
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            // `at` counts within the block and `lineStart` within the file, so a line may run
            // across blocks.
            endLine(blockStart + at);
        }
        blockStart += count;
    }
    if (std::ferror(file.get())) {
        throw std::runtime_error(fmt::format("the asset {} in {} can't be read", name, root));
    }
    if (isChecking) {
        CheckDigest(name, digest.Text());
    }
    // Ends a last line that has no newline. After a final newline `lineStart` equals the file's
    // length, and nothing is added.
    endLine(blockStart);
    return lines;
}

// Reads the file only for its digest, block by block, so a large one never lies in memory as a
// whole. Returns at once for a name that isn't listed or has already passed.
void PackagedFiles::Check(std::string_view name) const {
    if (!NeedsCheck(name)) {
        return;
    }
    const auto path = PathOf(name);
    const File file(path ? std::fopen(path->c_str(), "rbe") : nullptr);
    if (!file) {
        throw MissingAsset(name, root);
    }
    Digest digest;
    char block[65536];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        digest.Add({block, count});
    }
    if (std::ferror(file.get())) {
        throw std::runtime_error(fmt::format("the asset {} in {} can't be read", name, root));
    }
    CheckDigest(name, digest.Text());
}

bool PackagedFiles::IsDamaged() const {
    return checks->isDamaged;
}

void PackagedFiles::ThrowIfDamaged() const {
    const std::scoped_lock lock(checks->mutex);
    if (checks->damage) {
        // Hands the first damage to whoever asks, which may be another thread than the one that
        // met it.
        std::rethrow_exception(checks->damage);
    }
}

bool PackagedFiles::NeedsCheck(std::string_view name) const {
    if (!digests.contains(name)) {
        return false;
    }
    // The lock is released before the file is read, so two threads may both check the same file;
    // that costs a second reading and changes no result.
    const std::scoped_lock lock(checks->mutex);
    return !checks->passed.contains(name);
}

void PackagedFiles::CheckDigest(std::string_view name, std::string_view digest) const {
    const auto shipped = digests.find(name);
    if (shipped == digests.end()) {
        // A name without a shipped digest is accepted as it is.
        return;
    }
    const std::scoped_lock lock(checks->mutex);
    if (shipped->second == digest) {
        checks->passed.emplace(name);
        return;
    }
    const DamagedAsset damage = Damaged(name, root);
    // Only the first damage is kept. A damaged name never enters `passed`, so each further reading
    // checks it and throws again.
    if (!checks->damage) {
        checks->damage = std::make_exception_ptr(damage);
        checks->isDamaged = true;
    }
    throw damage;
}

// Names are relative to the root, folder included, and can be passed to `Read` as they are.
std::vector<std::string> PackagedFiles::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    if (!StaysInside(folder)) {
        return names;
    }
    if (!shipped.empty()) {
        // A walk of the folders would look at the disk for every file.
        const std::string prefix =
            folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
        for (const std::string& name : shipped) {
            if (name.starts_with(prefix) && name.ends_with(extension)) {
                names.push_back(name);
            }
        }
        return names;
    }
    std::error_code error;
    const auto options = fs::directory_options::follow_directory_symlink;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, options, error)) {
        if (entry.is_regular_file(error) && entry.path().native().ends_with(extension)) {
            names.push_back(entry.path().lexically_relative(root));
        }
    }
    // A walk comes in no particular order; sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace PL
