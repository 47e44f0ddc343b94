/*
 * Builds one sample column far from the board and has a camera of its own draw it into a texture.
 * Enable switches the camera and the column's node on, then refreshes the column or, if there is
 * none yet, starts the coroutine that builds it. Disable only switches both off, so the column is
 * kept. Skin changes and the end of the build meet in UpdateView.
 */
#include "economy/view/skin_preview.h"

#include "board/skins/settings_providers.h"
#include "board/view/board_services.h"
#include "board/view/column_view.h"
#include "board/view/game_view.h"
#include "engine/platform/display.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "puzzle/rules/column_model.h"

namespace PL {
namespace {

constexpr int capacity = 4;
constexpr float shareOfScreenHeight = 0.36f;
/// Far from the board, whose taps must never hit the sample column.
constexpr Vec3 studioPosition{0, -1000, 0};

std::shared_ptr<Texture> MakeTarget(const Display& display) {
    // A screen 2000 pixels high gets a side of 720; below about 711 pixels the floor of 256 holds.
    const int side = std::max(RoundToInt(display.Size().y * shareOfScreenHeight), 256);
    return std::make_shared<Texture>(side, side);
}

}  // namespace

SkinPreviewCamera::SkinPreviewCamera(Node& parent)
    : Camera(parent, {.at = {0, 0.73f, -10},
                      .orthographic = true,
                      .orthographicSize = 0.94f,
                      .background = {0, 0, 0, 0},
                      .visibleLayer = Layer::Preview,
                      .target = MakeTarget(parent.GetScene().display)}) {}

SkinPreviewRenderer::SkinPreviewRenderer(Node& parent, ColumnViewFactory& factory, std::vector<int> colorIds)
    : Node(parent, {.name = "SkinPreview", .at = studioPosition}),
      factory(factory),
      colorIds(std::move(colorIds)),
      previewCamera(Add<SkinPreviewCamera>()),
      content(Add()) {
    content.layer = Layer::Preview;
    Disable();
}

void SkinPreviewRenderer::Enable() {
    previewCamera.SetActive(true);
    content.SetActive(true);
    if (view) {
        UpdateView();
    } else {
        Run(Build());
    }
}

void SkinPreviewRenderer::Disable() {
    previewCamera.SetActive(false);
    content.SetActive(false);
}

void SkinPreviewRenderer::OnEnable() {
    // Disable leaves this node itself active, so skins changed while the preview is off still
    // reach the column. They may also change before the first Enable, when UpdateView finds no
    // view.
    WhileEnabled().Listen(factory.services.stickSettings.settingsChanged, [this] { UpdateView(); });
    WhileEnabled().Listen(factory.services.itemSettings.settingsChanged, [this] { UpdateView(); });
}

Task<> SkinPreviewRenderer::Build() {
    Column column{.maxItemsCount = capacity};
    for (const int colorId : colorIds) {
        column.items.push_back({colorId});
    }
    view = &factory.CreateDefault(content, std::make_shared<DefaultColumnModel>(column, nullptr, 0));
    view->UpdateStick(capacity, capacity);
    // The view makes its rings in its first frame.
    co_await NextFrame();
    UpdateView();
}

void SkinPreviewRenderer::UpdateView() {
    if (view) {
        view->UpdateStickMaterial();
        view->UpdateItemsMaterials();
        SetCup();
    }
}

void SkinPreviewRenderer::SetCup() {
    // The ids run from the bottom, so the top ring's colour goes in: {1, 4, 2} passes 2, and an
    // empty list 0.
    view->SetSolved(true, false, colorIds.empty() ? 0 : colorIds.back());
}

}  // namespace PL
