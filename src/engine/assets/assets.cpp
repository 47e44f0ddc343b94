/*
 * Finds the art folders by their index files and gives out pictures that share one texture per
 * folder. An address splits at its last slash into bundle and picture name; FindBundle parses the
 * folder's index when it is first needed, and LoadBundle joins the texture that is still held or
 * makes a new one. The pixels come from DecodeAtlas, which is bound to the texture and takes the
 * reduction as its last argument. The catalogue itself owns no texture.
 */
#include "engine/assets/assets.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/qoi.h"
#include "engine/platform/huge_pages.h"
#include "engine/render/texture.h"
#include "engine/services/files.h"

namespace PL {
namespace {

/// Below full size a row at a time, each shrunk at once, so that a small window never holds the art at its full size.
/// On a decoder's thread: the package checks the file's digest there too.
std::shared_ptr<uint8_t> DecodeAtlas(const PackagedFiles* files, const std::string& name, glm::ivec2 fullSize,
                                     int reduction) {
    const std::string file = files->Read(name);
    QoiReader reader(file);
    const glm::ivec2 size = ReducedSize(fullSize, reduction);
    const size_t rowBytes = static_cast<size_t>(fullSize.x) * 4;
    auto pixels = AllocateHugePages(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    // The buffers are sized by the index, so the file's own header has to agree with it before a
    // row is read.
    bool intact = reader.Width() == static_cast<size_t>(fullSize.x) &&
                  reader.Height() == static_cast<size_t>(fullSize.y) && fullSize.x > 0;
    if (reduction == 0) {
        intact = intact && reader.Read({pixels.get(), rowBytes * reader.Height()});
    } else if (reduction == Texture::mostReduction) {
        // Halving is the common case, and this is several times faster than shrinking to any size.
        std::vector<uint8_t> band(rowBytes * 2);
        const size_t halfRowBytes = static_cast<size_t>(size.x) * 4;
        for (int y = 0; intact && y < size.y; ++y) {
            intact = reader.Read(band);
            // Two full rows shrink in place to one at the band's start: with 1000 pixels a row,
            // 8000 bytes become the 2000 copied below.
            HalveImage(band.data(), static_cast<size_t>(fullSize.x), 2);
            std::memcpy(pixels.get() + static_cast<size_t>(y) * halfRowBytes, band.data(), halfRowBytes);
        }
    } else if (intact) {
        ImageShrinker shrinker(fullSize, size, pixels.get());
        std::vector<uint8_t> row(rowBytes);
        for (int y = 0; intact && y < fullSize.y; ++y) {
            intact = reader.Read(row);
            shrinker.Add(row);
        }
    }
    if (!intact) {
        throw std::runtime_error(fmt::format("The art in {} is damaged", name));
    }
    return pixels;
}

Picture ReadPicture(const nlohmann::json& entry, Vec2 atlasSize) {
    const auto pair = [&](const char* name, size_t first) {
        return Vec2{entry.at(name).at(first).get<float>(), entry.at(name).at(first + 1).get<float>()};
    };
    const Vec2 size = pair("size", 0);
    // Its y is turned over below: 10 in a height of 50 becomes 0.8.
    const Vec2 pivot = pair("pivot", 0);
    const Vec2 topLeft = pair("slice", 0);
    const Vec2 bottomRight = pair("slice", 2);
    // The cell is x, y, width and height in atlas pixels: x 256 and width 128 in an atlas 1024
    // wide give u from 0.25 to 0.375.
    return {.uv = {pair("cell", 0) / atlasSize, (pair("cell", 0) + pair("cell", 2)) / atlasSize},
            .size = size,
            .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
            .borders = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y},
            .repeatsUpwards = entry.value("repeat", false),
            .pixelsPerUnit = entry.at("unit").get<float>()};
}

}  // namespace

Assets::Assets(const PackagedFiles& files) : files(files) {
    constexpr std::string_view root = "art/";
    for (const std::string& indexFile : files.List("art", ".json")) {
        const std::string folder = indexFile.substr(0, indexFile.rfind('/'));
        // The folder "art/ui" becomes the bundle "ui". The folder "art" is shorter than the root,
        // and std::min keeps substr from throwing there.
        bundles[folder.substr(std::min(root.size(), folder.size()))] = {indexFile, folder + "/atlas.qoi"};
    }
}

Picture Assets::GetPicture(std::string_view address) {
    Picture picture = FindPicture(address);
    if (!picture) {
        throw std::runtime_error(fmt::format("No picture has the address \"{}\"", address));
    }
    return picture;
}

Picture Assets::FindPicture(std::string_view address) {
    const size_t slash = address.rfind('/');
    const std::string_view bundleName = address.substr(0, slash);
    // Without a slash, substr above yields the whole address, which could match a bundle, so npos
    // is ruled out first.
    const Bundle* bundle = slash == std::string_view::npos ? nullptr : FindBundle(bundleName);
    if (bundle == nullptr) {
        return {};
    }
    const auto entry = bundle->pictures.find(address.substr(slash + 1));
    if (entry == bundle->pictures.end()) {
        return {};
    }
    Picture picture = entry->second;
    // The texture goes into the copy only. Stored in the catalogue, it would be held for good, and
    // IsBundleLoaded would not turn false again.
    picture.texture = LoadBundle(bundleName);
    return picture;
}

std::shared_ptr<const Texture> Assets::LoadBundle(std::string_view name) {
    Bundle* bundle = FindBundle(name);
    if (bundle == nullptr) {
        return nullptr;
    }
    auto texture = bundle->texture.lock();
    if (!texture) {
        texture = std::make_shared<Texture>(
            bundle->width, bundle->height,
            std::bind_front(DecodeAtlas, &files, bundle->atlasFile, glm::ivec2{bundle->width, bundle->height}));
        bundle->texture = texture;
    }
    return texture;
}

bool Assets::IsBundleLoaded(std::string_view name) const {
    // Looks in the map itself, since FindBundle could parse an index just to answer.
    const auto bundle = bundles.find(name);
    return bundle != bundles.end() && !bundle->second.texture.expired();
}

Assets::Bundle* Assets::FindBundle(std::string_view name) {
    const auto entry = bundles.find(name);
    if (entry == bundles.end()) {
        return nullptr;
    }
    Bundle& bundle = entry->second;
    // No pictures means that the index has not been read yet. The returned pointer stays good
    // because map entries do not move.
    if (bundle.pictures.empty()) {
        const auto index = nlohmann::json::parse(files.Read(bundle.indexFile));
        bundle.width = index.at("width");
        bundle.height = index.at("height");
        for (const auto& picture : index.at("pictures").items()) {
            bundle.pictures[picture.key()] = ReadPicture(picture.value(), {bundle.width, bundle.height});
        }
    }
    return &bundle;
}

}  // namespace PL
