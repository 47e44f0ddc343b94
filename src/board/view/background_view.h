#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/puzzle/game_type.h"
#include "board/skins/skin_settings.h"
#include "engine/scene/node.h"

namespace PL {

class Camera;
class IAssetProvider;
class IGameTypeController;
class IPerformanceService;
class JsonFields;

/// The "background" settings.
struct BackgroundViewSettings {
    /// A game type that has a background of its own, whatever the player has selected.
    struct CustomGameTypeSettings {
        GameType gameType = GameType::None;
        std::string skinId;

        void MapJson(JsonFields& f);
    };

    /// How the picture stands on its spot in front of the camera.
    struct ContentViewSettings {
        /// In the world; `localPosition` is applied after it, and so decides.
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
        Vec3 localPosition{0};

        void MapJson(JsonFields& f);
    };

    /// The design pixels that the layers of a skin are drawn for. The screen shows the middle of that.
    Vec2 referenceSize = {1440, 1920};
    /// For a perspective camera: stands the background where its reference size spans the field of view, at
    /// `scaleMultiplier` of that point's distance from the origin, and poses it by `contentViewSettings`.
    bool updateBackgroundScale = false;
    float scaleMultiplier = 0.75f;
    ContentViewSettings contentViewSettings{};
    std::vector<CustomGameTypeSettings> customGameTypeSettings;

    void MapJson(JsonFields& f);
};

/// The layers of one background skin, around the node's origin. It serves in the world and on a canvas alike.
class BackgroundPicture final : public Node {
public:
    BackgroundPicture(Node& parent, std::shared_ptr<const BackgroundSkinSettings> skin, Vec2 referenceSize,
                      bool animated);

    /// Scales and spreads the layers so that they fill that much of the parent's space.
    void Cover(Vec2 visible);

private:
    std::shared_ptr<const BackgroundSkinSettings> skin;
    Vec2 referenceSize;
};

/// The scene behind the board. It follows the camera and is laid out in design pixels, so it stays put while the
/// camera zooms and pans.
class BackgroundView final : public Node {
public:
    struct Services {
        const Camera& camera;
        ISkinProvider<BackgroundSkinSettings>& skinProvider;
        IAssetProvider& assetProvider;
        const IGameTypeController& gameTypeController;
        const IPerformanceService& performanceService;
    };

    /// Throws if a game type has two backgrounds.
    BackgroundView(Node& parent, BackgroundViewSettings viewSettings, const Services& services);

    BackgroundStyle Style() const { return style; }
    /// Builds a skin as this view would show it.
    BackgroundPicture& AddPicture(Node& host, std::shared_ptr<const BackgroundSkinSettings> skin) const;

    Event<> styleChanged;

private:
    using Skin = std::shared_ptr<const BackgroundSkinSettings>;

    void OnLateUpdate() override { UpdateBackgroundScale(); }
    void OnShopBackgroundChanged(Skin skin);
    void UpdateView();
    Task<> ShowBackgroundOf(GameType gameType);
    void TrySetBackground(Skin skin);
    void UpdateBackgroundScale();

    const BackgroundViewSettings settings;
    const Services services;
    Node& content;
    Skin providedBackgroundSettings;
    Skin currentBackgroundSettings;
    BackgroundPicture* currentBackground = nullptr;
    BackgroundStyle style = BackgroundStyle::None;
};

}  // namespace PL
