#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/economy/skin_provider.h"
#include "economy/reskin/reskin_service.h"

namespace PL {

/// The colour that one part of the interface takes on each style of background.
struct ColorsPack {
    std::optional<Color> TryGetColor(BackgroundStyle style) const;

    void MapJson(JsonFields& f) { f("colors", colors); }

    std::map<BackgroundStyle, Color> colors;
};

/// The colour packs of the interface.
struct StyleColorSettings {
    void MapJson(JsonFields& f) {
        f("counterPlate", counterPlate);
        f("previewGlow", previewGlow);
        f("tabs", tabs);
    }

    ColorsPack counterPlate;
    ColorsPack previewGlow;
    ColorsPack tabs;
};

/// A theme numbers its assets as it likes.
enum class ThemeAssetType : int {};

/// The assets of one theme. A lookup that fails is logged and gives an empty value.
struct ThemeAssetsSO {
    /// A picture's address.
    std::string GetSprite(ThemeAssetType assetType) const;
    /// The name of an object template.
    std::string GetPrefab(ThemeAssetType assetType) const;
    Color GetColor(ThemeAssetType assetType) const;
    Gradient GetGradient(ThemeAssetType assetType) const;

    std::string themeId;
    std::map<ThemeAssetType, std::string> sprites;
    std::map<ThemeAssetType, std::string> prefabs;
    std::map<ThemeAssetType, Color> colors;
    std::map<ThemeAssetType, Gradient> gradients;
};

class IGameThemePresenter {
public:
    virtual ~IGameThemePresenter() = default;

    virtual void SetStartTheme() = 0;
};

/// Lets a feature ask for the holiday look as the start-up does.
class GameThemePresenter final : public IGameThemePresenter {
public:
    explicit GameThemePresenter(ReskinLifecycle& lifecycle) : lifecycle(lifecycle) {}

    void SetStartTheme() override { lifecycle.Configure(); }

private:
    ReskinLifecycle& lifecycle;
};

}  // namespace PL
