// The art build: turns each folder of SVGs into one atlas, and redoes only those that changed.

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include <SDL_image.h>
#include <fmt/format.h>

#include "atlas.h"
#include "drawing.h"

namespace PL::Art {
namespace {

namespace fs = std::filesystem;

/// The drawings of each folder, by the folder's path under the art root.
using Bundles = std::map<fs::path, std::vector<Drawing>>;

constexpr const char* fingerprintFile = ".fingerprint";

// Files whose names begin with '_' yield no drawings of their own, though others may include them.
// Files right under the root are grouped under the empty path.
Bundles ReadBundles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) {
            files.push_back(file);
        }
    }
    // Directory order is unspecified, and the fingerprint depends on the order of the drawings.
    std::ranges::sort(files);

    Bundles bundles;
    for (const fs::path& file : files) {
        std::ranges::move(ReadDrawings(root, file),
                          std::back_inserter(bundles[file.lexically_relative(root).parent_path()]));
    }
    return bundles;
}

// Hashes the expanded SVG, so a change in an included file or a table shows here too.
std::string Fingerprint(const std::vector<Drawing>& drawings) {
    // A changed tool may pack differently.
    std::string all = RINGLET_ART_TOOL_DIGEST;
    for (const Drawing& drawing : drawings) {
        all += drawing.name + drawing.svg;
    }
    return std::to_string(std::hash<std::string>{}(all));
}

// Returns false instead of throwing, as it runs on a worker thread, where an escaping exception
// would end the program.
bool Update(const std::vector<Drawing>& drawings, const fs::path& folder) try {
    const std::string fingerprint = Fingerprint(drawings);
    if (fs::exists(folder / fingerprintFile) && ReadFile(folder / fingerprintFile) == fingerprint) {
        return true;
    }
    fs::create_directories(folder);
    WriteAtlas(drawings, folder);
    // Written last, so that a failed atlas is tried again by the next build.
    WriteFile(folder / fingerprintFile, fingerprint);
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", folder.string(), error.what());
    return false;
}

// Deletes every regular file in a folder that has no drawings, so the output folder must hold
// nothing else of worth. Emptied folders stay.
void RemoveStale(const Bundles& bundles, const fs::path& output) {
    // Collected first, since removing entries during the iteration has unspecified effects on it.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.is_regular_file() && !bundles.contains(entry.path().lexically_relative(output).parent_path())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale) {
        fs::remove(file);
    }
}

bool Build(const fs::path& root, const fs::path& output) {
    const Bundles bundles = ReadBundles(root);
    fs::create_directories(output);
    RemoveStale(bundles, output);

    IMG_Init(IMG_INIT_PNG);
    std::atomic<bool> succeeded = true;
    std::atomic<ptrdiff_t> taken = 0;
    const auto work = [&] {
        // Each index goes to one worker, so no two share a folder and its scratch files. A failed
        // folder does not stop the rest.
        for (ptrdiff_t index = taken++; index < std::ssize(bundles); index = taken++) {
            const auto& [folder, drawings] = *std::next(bundles.begin(), index);
            if (!Update(drawings, output / folder)) {
                succeeded = false;
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower bound.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying the threads joins them, which has to come before the result is read.
    workers.clear();
    return succeeded;
}

}  // namespace
}  // namespace PL::Art

int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::runtime_error("usage: ringlet-art SOURCE_FOLDER OUTPUT_FOLDER");
    }
    return PL::Art::Build(argv[1], argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
