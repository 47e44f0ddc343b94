#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/economy/skin_provider.h"
#include "engine/render/picture.h"

// The three kinds of skin, as read from "skins/<id>". Each holds its pictures, so its art is in memory for as long as
// it is. docs/skins.md describes the files.
namespace PL {

class AssetCatalogue;
class Assets;
class PackagedFiles;

/// The pictures of one ring.
struct RingSprite {
    Picture whole{};
    /// The part below the middle of the hole, which is drawn once more in front of the stick.
    Picture front{};
    /// The halo and the rim of a lifted ring, white and the same for every colour.
    Picture glow{};
    Picture outline{};

    bool operator==(const RingSprite&) const = default;
};

/// How rings look. The lists are indexed by colour id.
struct RingsSkinSettings : SkinSettingsBase {
    /// Throws for text or pictures that can't be used, as do the other two kinds.
    static RingsSkinSettings Load(Assets& assets, std::string_view json);

    /// No pictures, and no rotation, for an id that the lists don't reach.
    RingSprite GetMaterialFor(int colorId) const;
    float GetRotationFor(int colorId) const;

    bool applyColor = true;
    std::vector<RingSprite> sprites;
    /// For the cap, the confetti, the stars and the burst of a reveal.
    std::vector<Color> colors;
    /// For the glow and the trail.
    std::vector<Color> shineColors;
    std::vector<float> rotations;
    RingSprite questionMaterial;
};

/// Which side of the rings a stick is drawn on. `Both` is behind them, with the closed overlay always in front.
enum class StickViewType { Front = 0, Back = 1, Both = 2 };

/// How sticks look.
struct StickSkinSettings : SkinSettingsBase {
    static StickSkinSettings Load(Assets& assets, std::string_view json);

    Picture mainSprite;
    StickViewType mainSpriteViewType = StickViewType::Back;
    Picture closedOverlaySprite;
    Picture bottomSprite;
    /// Tinted in the solved colour, under a shine that isn't.
    Picture capSprite;
    Picture capShineSprite;
    /// By usable capacity, from one ring.
    std::vector<float> closingLinePartsWidths;
    Color closingLineColor;
};

enum class BackgroundAnchor { Center, Top, Bottom };
enum class BackgroundMotion { None, Sway, Bob, Drift, Twinkle };

/// One picture of a background. Lengths are design pixels.
struct BackgroundLayer {
    Picture picture{};
    /// Fills the screen whatever its shape, for a sky.
    bool stretch = false;
    /// The point on the screen's upright middle line from which `at` counts, y up.
    BackgroundAnchor anchor = BackgroundAnchor::Center;
    Vec2 at{0};
    float scale = 1;
    BackgroundMotion animation = BackgroundMotion::None;
    float period = 6;
    bool loop = true;
};

/// The scene behind the board, back to front.
struct BackgroundSkinSettings : SkinSettingsBase {
    static BackgroundSkinSettings Load(Assets& assets, std::string_view json);

    std::vector<BackgroundLayer> layers;
    BackgroundStyle style = BackgroundStyle::None;
};

/// Lists every shipped skin under the address "skins/<id>". Nothing is read until it is asked for.
void AddSkinsToCatalogue(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets);

}  // namespace PL
