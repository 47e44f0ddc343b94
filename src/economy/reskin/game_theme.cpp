/*
 * Answers lookups in colour packs and theme asset tables, returning copies. The four theme lookups
 * share one helper that logs a miss, while a colour pack reports a missing style silently through
 * an empty optional.
 */
#include "economy/reskin/game_theme.h"

#include "core/dev_log.h"

namespace PL {
namespace {

// The fallback defaults to an empty string or gradient. GetColor passes its own, a colour with all
// four components at zero.
template <class T>
T FindAsset(const std::map<ThemeAssetType, T>& assets, ThemeAssetType assetType, std::string_view kind, T empty = {}) {
    const auto found = assets.find(assetType);
    if (found == assets.end()) {
        DevLog::Error("ThemeAssetsSO: Asset of type {} not found for {}", kind, static_cast<int>(assetType));
        return empty;
    }
    return found->second;
}

}  // namespace

std::optional<Color> ColorsPack::TryGetColor(BackgroundStyle style) const {
    const auto found = colors.find(style);
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

std::string ThemeAssetsSO::GetSprite(ThemeAssetType assetType) const {
    return FindAsset(sprites, assetType, "Sprite");
}

std::string ThemeAssetsSO::GetPrefab(ThemeAssetType assetType) const {
    return FindAsset(prefabs, assetType, "Prefab");
}

Color ThemeAssetsSO::GetColor(ThemeAssetType assetType) const {
    return FindAsset(colors, assetType, "Color", Color{0, 0, 0, 0});
}

Gradient ThemeAssetsSO::GetGradient(ThemeAssetType assetType) const {
    return FindAsset(gradients, assetType, "Gradient");
}

}  // namespace PL
