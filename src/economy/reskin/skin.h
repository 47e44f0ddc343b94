#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/math.h"

namespace PL {

/// What a reskin changes about a picture, wherever that is. Whatever is left empty stays as it was.
struct PictureSkinData {
    void MapJson(JsonFields& f);

    /// A picture's address.
    std::optional<std::string> sprite{};
    std::optional<Vec3> localScale{};
    std::optional<Vec3> localRotation{};
    std::optional<Color> color{};
    /// Shows a picture that is hidden for the rest of the year.
    bool activateTarget = false;
};

/// The look of an image on the canvas.
struct ImageSkinData : PictureSkinData {
    void MapJson(JsonFields& f);

    std::optional<Vec2> anchoredPosition{};
    std::optional<Vec3> localPosition{};
    std::optional<Vec2> size{};
};

/// The look of a sprite in the world.
struct SpriteRendererSkinData : PictureSkinData {
    void MapJson(JsonFields& f);

    /// In world space.
    std::optional<Vec2> position{};
};

/// Colours at even steps.
using Gradient = std::vector<Color>;

/// One seasonal look: tables of replacements by element id. A lookup gives null for an element it leaves alone.
struct Skin {
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void MapJson(JsonFields& f);

    const ImageSkinData* TryGetSpriteData(std::string_view element) const;
    const std::string* TryGetAudioKey(std::string_view element) const;
    /// The name of an object template.
    const std::string* TryGetPrefab(std::string_view element) const;
    const std::string* TryGetTranslationKey(std::string_view element) const;
    const Gradient* TryGetGradient(std::string_view element) const;
    const Color* TryGetColor(std::string_view element) const;
    /// The name of the template that stands in for a popup, by the popup's name.
    const std::string* TryGetPopupData(std::string_view popup) const;
    const std::string* TryGetSkeletonSkinId(std::string_view element) const;
    const SpriteRendererSkinData* TryGetSpriteRendererSkinData(std::string_view element) const;

    std::string id;
    Table<ImageSkinData> sprites{};
    Table<std::string> audioClips{};
    Table<std::string> prefabs{};
    Table<std::string> translations{};
    Table<Gradient> gradients{};
    Table<Color> colors{};
    Table<std::string> popups{};
    Table<std::string> skeletonSkins{};
    Table<SpriteRendererSkinData> spriteRendererSkins{};
};

}  // namespace PL
