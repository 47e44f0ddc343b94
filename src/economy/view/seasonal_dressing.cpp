#include "economy/view/seasonal_dressing.h"

#include "economy/view/reskin_components.h"
#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

/// Snow on the ground and in the air, under a string of lights.
class WinterScenery final : public Widget {
public:
    explicit WinterScenery(Node& parent)
        : Widget(parent, {.anchor = Anchor::fill}),
          snowfall(AddSnowfall()),
          ground(Add<Widget>({.anchor = Anchor::fill})),
          drift(AddGround()) {
        SpreadGarland(span);
        // The snow lets up while nobody plays, since every flake in the air keeps the whole screen being drawn.
        Add<UIIdleMotion>([this](bool moves) { moves ? snowfall.Play() : snowfall.Stop(); });
    }

private:
    /// Enough for the widest frame; a wider window asks for more.
    static constexpr float span = 1500;
    static constexpr Vec2 swag{300, 70};
    static constexpr float driftHeight = 330;

    void OnLateUpdate() override {
        if (const float width = Size().x; width > snowfall.settings.area.x) {
            snowfall.settings.area.x = width;
            SpreadGarland(width);
        }
        // The ground stays at the foot of the game's frame, and the snow runs on to the foot of a taller window.
        const float below = (Size().y - Size().y / GetScene().display.WindowScale().y) / 2;
        ground.size.y = -2 * below;
        drift.size.y = driftHeight + below;
        drift.SetAt({0, -below});
    }

    ParticleSystem& AddSnowfall() {
        // Flakes appear all over the screen and fade again, so that it is snowing from the first second.
        return Add<Widget>().Add<ParticleSystem>({
            .images = {"holiday/flake", "holiday/snowdrop", "holiday/snowdrop"},
            .at = {0, 300, 0},
            .playOnEnable = true,
            .loop = true,
            .rate = 22,
            .area = {span, 2500},
            .direction = -96,
            .spread = 30,
            .lifetime = {5, 8},
            .speed = {55, 110},
            .size = {22, 46},
            .spin = {-50, 50},
            .alphaOverLife = {{0, 0}, {0.15f, 0.75f}, {0.8f, 0.75f}, {1, 0}},
        });
    }

    Image& AddGround() {
        constexpr Vec2 foot{0.5f, 0};
        auto& snow = ground.Add<Image>(
            {.image = "holiday/ground/drift", .size = {0, driftHeight}, .anchor = Anchor::alongBottom, .pivot = foot});
        // Each stands in a gap of the game's bottom row, the fir between the shop and the undo and the snowman
        // between the extra stick and the daily game, so that no button hides them.
        ground.Add<Image>(
            {.image = "holiday/fir", .at = {-312, 176}, .size = {84, 124}, .anchor = Anchor::bottom, .pivot = foot});
        ground.Add<Image>(
            {.image = "holiday/snowman", .at = {308, 150}, .size = {84, 104}, .anchor = Anchor::bottom, .pivot = foot});
        return snow;
    }

    /// From the middle out, so that a wider window only adds swags at the ends.
    void SpreadGarland(float width) {
        while (swagsOnEachSide * swag.x < width / 2) {
            for (const float side : {-1.0f, 1.0f}) {
                Add<Image>({.image = "holiday/garland",
                            .at = {side * (static_cast<float>(swagsOnEachSide) + 0.5f) * swag.x, 4},
                            .size = swag,
                            .anchor = Anchor::top,
                            .pivot = {0.5f, 1}});
            }
            ++swagsOnEachSide;
        }
    }

    ParticleSystem& snowfall;
    Widget& ground;
    Image& drift;
    int swagsOnEachSide = 0;
};

/// A sheet in the world that always covers the window, and is laid out in the canvas's units.
class WorldSheet final : public Widget {
public:
    WorldSheet(Node& parent, const Camera& camera, const Widget& canvas)
        : Widget(parent), camera(camera), canvas(canvas) {
        bleeds = true;
    }

private:
    void OnLateUpdate() override {
        const Vec2 window = GetScene().display.WindowScale();
        size = canvas.Size() * window;
        scale = Vec3(camera.VisibleSize(camera.WorldToScreen(WorldPosition()).z) * window / size, 1);
    }

    const Camera& camera;
    const Widget& canvas;
};

void DressButton(Button& button, const IReskinService& reskinService) {
    // By anchors alone, so that it fits a button of any size.
    AddTrimming(button.face, reskinService, "button.trim", {.size = {8, 0}, .anchor = {{0, 0.66f}, {1, 1.1f}}})
        .SetSiblingIndex(0);
}

void DressDialog(Panel& dialog, const IReskinService& reskinService) {
    AddTrimming(dialog, reskinService, "dialog.trim",
                {.at = {0, 22}, .size = {20, 132}, .anchor = Anchor::alongTop, .pivot = {0.5f, 1}})
        .SetSiblingIndex(0);
    AddTrimming(dialog, reskinService, "dialog.corner", {.at = {30, 26}, .anchor = Anchor::bottomLeft});
}

void DressRibbon(Ribbon& ribbon, const IReskinService& reskinService) {
    // Hung on the ribbon's left tail, beyond the room of its title, which a long one fills to the end.
    AddTrimming(ribbon, reskinService, "ribbon.trim",
                {.anchor = {{-0.05f, 0.72f}, {0.09f, 1.17f}}, .preserveAspect = true});
}

}  // namespace

Image& AddTrimming(Widget& host, const IReskinService& reskinService, const std::string& elementId,
                   const Image::Props& place) {
    auto& trimming = host.Add<Image>(place);
    trimming.SetActive(false);
    host.Add<ReskinHandler>(reskinService).With<ImageReskin>(elementId, trimming);
    return trimming;
}

Widget& AddSeasonalScenery(Widget& host, const IReskinService& reskinService) {
    const ReskinTemplates templates = {{"winter", [](Node& parent) -> Node& { return parent.Add<WinterScenery>(); }}};
    auto& scenery = host.Add<Widget>({.anchor = Anchor::fill});
    scenery.bleeds = true;
    auto& everyday = scenery.Add<Widget>();
    scenery.Add<ReskinHandler>(reskinService).With<PrefabReskin>("scenery", everyday, templates);
    return scenery;
}

Widget& AddSeasonalSceneryBehindBoard(Node& background, const Camera& camera, const Widget& canvas,
                                      const IReskinService& reskinService) {
    auto& sheet = background.Add<WorldSheet>(camera, canvas);
    sheet.sortingOrder = 1;
    AddSeasonalScenery(sheet, reskinService);
    return sheet;
}

void DressWorldSprite(Sprite& sprite, const IReskinService& reskinService, const std::string& elementId) {
    sprite.Add<ReskinHandler>(reskinService).With<SpriteRendererReskin>(elementId, sprite);
}

void DressThemedWidget(Widget& widget, const IReskinService& reskinService) {
    if (auto* button = dynamic_cast<Button*>(&widget); button && button->GetColor() != ButtonColor::None) {
        DressButton(*button, reskinService);
    } else if (auto* panel = dynamic_cast<Panel*>(&widget); panel && panel->style == PanelStyle::Dialog) {
        DressDialog(*panel, reskinService);
    } else if (auto* ribbon = dynamic_cast<Ribbon*>(&widget)) {
        DressRibbon(*ribbon, reskinService);
    }
}

}  // namespace PL
