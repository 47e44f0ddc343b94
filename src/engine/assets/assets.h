#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace PL {

class PackagedFiles;

/// The catalogue of the shipped art. A picture's address is that of its SVG under art/, without the
/// ending ("ui/coin"), and is only ever looked up in the catalogue, never used as a path. Each art
/// folder is a bundle with one texture, which lives while any of its pictures is held.
class Assets {
public:
    /// The textures' decoders read from `files`, which must outlive every decoding.
    explicit Assets(const PackagedFiles& files);

    /// Throws for an unknown address.
    Picture GetPicture(std::string_view address);
    /// An empty picture for an unknown address.
    Picture FindPicture(std::string_view address);
    /// Keeps a bundle in memory while none of its pictures is in use. Null for an unknown bundle.
    std::shared_ptr<const Texture> LoadBundle(std::string_view name);
    bool IsBundleLoaded(std::string_view name) const;

private:
    struct Bundle {
        std::string indexFile;
        std::string atlasFile;
        int width = 0;
        int height = 0;
        /// Without their texture; empty until the bundle is first asked for.
        std::map<std::string, Picture, std::less<>> pictures;
        std::weak_ptr<const Texture> texture;
    };

    Bundle* FindBundle(std::string_view name);

    const PackagedFiles& files;
    std::map<std::string, Bundle, std::less<>> bundles;
};

/// A picture or its address, so that a node's properties can take either.
class PictureRef {
public:
    PictureRef() = default;
    PictureRef(Picture picture) : picture(std::move(picture)) {}
    PictureRef(std::string address) : address(std::move(address)) {}
    PictureRef(const char* address) : address(address) {}

    Picture Resolve(Assets& assets) const { return address.empty() ? picture : assets.GetPicture(address); }

private:
    Picture picture;
    std::string address;
};

}  // namespace PL
