/*
 * Draws the layered scene behind the board and decides which skin it shows. A new shop skin or
 * game type leads to UpdateView, which drops the running lookup and starts ShowBackgroundOf. That
 * prefers a game type's own skin to the provided one and passes the result to TrySetBackground,
 * which replaces the picture. On each late update the view places itself in front of the camera
 * again and has the picture cover the visible area.
 */
#include "board/view/background_view.h"

#include <algorithm>
#include <stdexcept>

#include "api/puzzle/levels_controller.h"
#include "base/json.h"
#include "board/view/board_art.h"
#include "core/asset_provider.h"
#include "core/constants.h"
#include "core/performance/performance_service.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"

namespace PL {
namespace {

using Custom = BackgroundViewSettings::CustomGameTypeSettings;

constexpr float distanceFromCamera = 40;

Vec3 BackgroundPosition(const Camera& camera, const BackgroundViewSettings& settings) {
    if (!settings.updateBackgroundScale) {
        return camera.WorldPosition() + camera.Forward() * distanceFromCamera;
    }
    // By default the longer side is 1920 / 256 = 7.5 units, which a field of view of 60 degrees
    // spans at 7.5 / (2 * tan 30), about 6.5 units away.
    const float extent = std::max(settings.referenceSize.x, settings.referenceSize.y) / BoardArt::pixelsPerUnit;
    const float distance = extent / (2 * std::tan(Radians(camera.fieldOfView) / 2));
    // The multiplier scales the whole world position, the camera's own part included, and not just
    // the distance.
    return settings.scaleMultiplier * (camera.WorldPosition() + camera.Forward() * distance);
}

void PoseContent(Node& content, const BackgroundViewSettings::ContentViewSettings& pose) {
    content.SetWorldPosition(pose.position);
    content.rotation = pose.rotation;
    content.scale = pose.scale;
    content.position = pose.localPosition;
}

void StartBackgroundAnimation(Sprite& sprite, const BackgroundLayer& layer) {
    // The rest position is copied once, so each frame offsets from the same point and the motion
    // can't add up. The wave is zero at both ends of a period, so loops join without a jump and a
    // single run ends at rest.
    const auto pose = [&sprite, motion = layer.animation, rest = sprite.position](float t) {
        const float wave = std::sin(2 * pi * t);
        sprite.rotation.z = motion == BackgroundMotion::Sway ? 3 * wave : 0;
        sprite.position.x = rest.x + (motion == BackgroundMotion::Drift ? 40 * wave : 0);
        sprite.position.y = rest.y + (motion == BackgroundMotion::Bob ? 14 * wave : 0);
        // Squaring the wave gives two dips in a period: the opacity falls from 1 to 0.4 at t =
        // 0.25 and again at 0.75.
        sprite.opacity = motion == BackgroundMotion::Twinkle ? 1 - 0.6f * wave * wave : 1;
    };
    sprite.Animate(layer.period, pose).SetEase(Ease::Linear).SetLoops(layer.loop ? endless : 1);
}

void AddLayer(Node& content, const BackgroundLayer& layer, bool animated) {
    // Each sprite gets a holder node. PlaceLayer writes to the holder and the animation to the
    // sprite, so neither overwrites the other. The picture's `pixelsPerUnit` in the scale makes
    // one unit of the holder one pixel of the art.
    auto& sprite = content.Add().Add<Sprite>(
        {.image = layer.picture, .at = {layer.at, 0}, .scale = Vec3(layer.picture.pixelsPerUnit * layer.scale)});
    if (animated && layer.animation != BackgroundMotion::None) {
        StartBackgroundAnimation(sprite, layer);
    }
}

// The screen is given in design pixels. On one of 1440 x 2560, a stretched picture of 720 x 1280
// is scaled by 2 both ways, and a top anchor lies at y = 1280.
void PlaceLayer(Node& holder, const BackgroundLayer& layer, Vec2 screen) {
    if (layer.stretch) {
        holder.scale = Vec3(screen / layer.picture.size, 1);
    } else if (layer.anchor != BackgroundAnchor::Center) {
        holder.position.y = screen.y / 2 * (layer.anchor == BackgroundAnchor::Top ? 1.0f : -1.0f);
    }
}

}  // namespace

void Custom::MapJson(JsonFields& f) {
    f("gameType", gameType);
    f("skinId", skinId);
}

void BackgroundViewSettings::ContentViewSettings::MapJson(JsonFields& f) {
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
    f("localPosition", localPosition);
}

void BackgroundViewSettings::MapJson(JsonFields& f) {
    f("referenceSize", referenceSize);
    f("updateBackgroundScale", updateBackgroundScale);
    f("scaleMultiplier", scaleMultiplier);
    f("contentViewSettings", contentViewSettings);
    f("customGameTypeSettings", customGameTypeSettings);
}

BackgroundPicture::BackgroundPicture(Node& parent, std::shared_ptr<const BackgroundSkinSettings> skin,
                                     Vec2 referenceSize, bool animated)
    : Node(parent), skin(std::move(skin)), referenceSize(referenceSize) {
    // The parameter of the same name has been moved from, hence `this->`.
    for (const BackgroundLayer& layer : this->skin->layers) {
        AddLayer(*this, layer, animated);
    }
}

void BackgroundPicture::Cover(Vec2 visible) {
    // The larger ratio wins, so the reference area is never smaller than the view. For 9 x 16
    // units and 1440 x 1920 pixels that is 16 / 1920, and the layers are laid out for the middle
    // 1080 x 1920 pixels.
    const float unitsPerPixel = std::max(visible.x / referenceSize.x, visible.y / referenceSize.y);
    scale = {unitsPerPixel, unitsPerPixel, 1};
    for (size_t i = 0; i < skin->layers.size(); ++i) {
        // Child i must be the holder of layer i, as the constructor added them; another child put
        // among them would shift the pairs.
        PlaceLayer(*Children()[i], skin->layers[i], visible / unitsPerPixel);
    }
}

BackgroundView::BackgroundView(Node& parent, BackgroundViewSettings viewSettings, const Services& services)
    : Node(parent, {.name = "Background", .order = BoardArt::background}),
      settings(std::move(viewSettings)),
      services(services),
      content(Add()) {
    bleeds = true;
    for (const Custom& entry : settings.customGameTypeSettings) {
        // The lookup in ShowBackgroundOf takes the first match, so a second entry would never be
        // shown.
        if (std::ranges::count(settings.customGameTypeSettings, entry.gameType, &Custom::gameType) > 1) {
            throw std::invalid_argument("Two backgrounds for the game type " + std::string(EnumName(entry.gameType)));
        }
    }
    Listen(services.skinProvider.skinChanged, [this](Skin skin) { OnShopBackgroundChanged(std::move(skin)); });
    Listen(services.gameTypeController.gameTypeChanged, [this] { UpdateView(); });
    UpdateView();
}

BackgroundPicture& BackgroundView::AddPicture(Node& host, Skin skin) const {
    // Read when a picture is built, so a later change of group shows only in the next picture.
    const bool animated = services.performanceService.CurrentGroup() == PerformanceGroup::High;
    return host.Add<BackgroundPicture>(std::move(skin), settings.referenceSize, animated);
}

void BackgroundView::OnShopBackgroundChanged(Skin skin) {
    // Kept even while a game type shows its own background, ready for when the type changes.
    providedBackgroundSettings = std::move(skin);
    UpdateView();
}

void BackgroundView::UpdateView() {
    // A background that is still loading is no longer wanted.
    CancelTasks();
    Run(ShowBackgroundOf(services.gameTypeController.CurrentType()));
}

Task<> BackgroundView::ShowBackgroundOf(GameType gameType) {
    const auto own = std::ranges::find(settings.customGameTypeSettings, gameType, &Custom::gameType);
    if (own != settings.customGameTypeSettings.end()) {
        const std::string address = Constants::skinsAddressPrefix + own->skinId;
        TrySetBackground(co_await services.assetProvider.LoadAssetAsync<BackgroundSkinSettings>(address));
        co_return;
    }
    // Asked for only while there is none; later choices arrive through OnShopBackgroundChanged.
    if (!providedBackgroundSettings) {
        providedBackgroundSettings = co_await services.skinProvider.GetSettingsAsync();
    }
    TrySetBackground(providedBackgroundSettings);
}

void BackgroundView::TrySetBackground(Skin skin) {
    // Compares pointers, not contents. Keeping the same skin's picture spares a rebuild that would
    // restart its animations.
    if (!skin || skin == currentBackgroundSettings) {
        return;
    }
    if (currentBackground) {
        // Cleared as it is destroyed, so that UpdateBackgroundScale can't reach a picture that has
        // gone.
        std::exchange(currentBackground, nullptr)->Destroy();
    }
    currentBackgroundSettings = std::move(skin);
    if (currentBackgroundSettings->layers.empty()) {
        return;
    }
    currentBackground = &AddPicture(content, currentBackgroundSettings);
    UpdateBackgroundScale();
    // The new style is stored before the event is raised, so listeners that call Style() already
    // get it.
    if (std::exchange(style, currentBackgroundSettings->style) != currentBackgroundSettings->style) {
        styleChanged.Raise();
    }
}

void BackgroundView::UpdateBackgroundScale() {
    const Camera& camera = services.camera;
    SetWorldPosition(BackgroundPosition(camera, settings));
    if (settings.updateBackgroundScale) {
        PoseContent(content, settings.contentViewSettings);
    }
    if (currentBackground) {
        // Measures the view at the node's own depth, so the node must have been placed first.
        currentBackground->Cover(camera.VisibleSize(camera.WorldToScreen(WorldPosition()).z) *
                                 GetScene().display.WindowScale());
    }
}

}  // namespace PL
