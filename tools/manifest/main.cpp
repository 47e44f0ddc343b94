// Lists, as the game is built, every file of its assets with its size and digest, so that the game can tell a file
// that is missing, cut short or changed in place from the one that the build made.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "base/digest.h"
#include "base/manifest.h"

namespace PL {
namespace {

namespace fs = std::filesystem;

std::string DigestOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    Digest digest;
    char block[1 << 16];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        digest.Add({block, static_cast<size_t>(stream.gcount())});
    }
    if (stream.bad() || !stream.eof()) {
        throw std::runtime_error(fmt::format("{} can't be read", path.string()));
    }
    return digest.Text();
}

/// A name with a dot after its first character: the list itself and the art tool's hidden notes are left out.
bool IsAsset(const fs::path& path) {
    return path.filename().string().find('.', 1) != std::string::npos;
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    if (argc != 2) {
        throw std::runtime_error("usage: ringlet-manifest ASSET_FOLDER");
    }
    const fs::path root = argv[1];
    std::vector<PL::ShippedFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && PL::IsAsset(entry.path())) {
            files.push_back({.name = entry.path().lexically_relative(root).generic_string(),
                             .size = entry.file_size(),
                             .digest = PL::DigestOf(entry.path())});
        }
    }
    const std::string manifest = PL::Manifest::Write(std::move(files));
    std::ofstream file(root / "manifest", std::ios::binary);
    file << manifest;
    return file.flush() ? 0 : throw std::runtime_error("can't write the manifest");
} catch (const std::exception& error) {
    fmt::print(stderr, "ringlet-manifest: {}\n", error.what());
    return 1;
}
