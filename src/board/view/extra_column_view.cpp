#include "board/view/extra_column_view.h"

#include "api/puzzle/level_signals.h"
#include "board/gameplay_settings.h"
#include "board/presenters/game_presenter.h"
#include "board/view/board_art.h"
#include "board/view/board_effects.h"
#include "board/view/board_services.h"
#include "board/view/stick_view.h"
#include "core/persistence/preferences.h"
#include "engine/scene/sprite.h"
#include "ui/controls/badges.h"

namespace PL {
namespace {

constexpr float inactiveOpacity = 0.36f;
constexpr float plusPositionOffsetY = 0.34f;

}  // namespace

ExtraColumnView::ExtraColumnView(Node& parent, std::shared_ptr<ColumnModelBase> model, const BoardServices& services,
                                 const IGameView& gameView)
    : ColumnViewBase(parent, services),
      gameView(gameView),
      inactiveStick(Add()),
      inactiveStickView(inactiveStick.Add<StickView>(settings)),
      plus(inactiveStick.Add<Sprite>({.image = "board/plus", .scale = {1.15f, 1.15f, 1}, .order = BoardArt::lock})),
      badge(inactiveStick.Add<UIBadge>()) {
    presenter = std::make_unique<ColumnPresenter>(*this, std::move(model), services);
    inactiveStickView.opacity = inactiveOpacity;
    badge.position.x = 0.19f;
    badge.scale = Vec3(0.85f / BoardArt::pixelsPerUnit);
    badge.sortingOrder = BoardArt::lock + 1;
}

void ExtraColumnView::Touch() {
    if (IsOpen()) {
        ColumnViewBase::Touch();
    } else {
        services.levelSignals.tryUseExtraColumn.Raise();
    }
}

void ExtraColumnView::Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) {
    ColumnViewBase::Setup(items, availableItemsCount, maxItemsCount);
    ShowOpen(availableItemsCount > 0);
    badge.position.y = settings.itemBaseOffset / 2 + settings.itemHeight * static_cast<float>(maxItemsCount);
    plus.position.y = plusPositionOffsetY + badge.position.y / 2;
    RefreshBadge();
    services.signals.extraColumnSpawned.Raise(WorldPosition());
}

void ExtraColumnView::UpdateStick(int availableItemsCount, int maxItemsCount) {
    ColumnViewBase::UpdateStick(availableItemsCount, maxItemsCount);
    const bool wasOpen = IsOpen();
    ShowOpen(availableItemsCount > 0);
    if (IsOpen() && !wasOpen) {
        PlaySpawnEffect();
    }
}

void ExtraColumnView::UpdateStickMaterial() {
    ColumnViewBase::UpdateStickMaterial();
    const StickSkinSettings& skin = services.stickSettings.Settings();
    inactiveStickView.SetMainStickSprite(skin.mainSprite, skin.bottomSprite, skin.mainSpriteViewType);
    inactiveStickView.SetClosedOverlaySprite(skin.closedOverlaySprite);
    inactiveStickView.SetPartCount(MaxItemsCount(), MaxItemsCount());
}

void ExtraColumnView::OnEnable() {
    ColumnViewBase::OnEnable();
    RefreshBadge();
    WhileEnabled().Listen(gameView.hudRefreshInvoked, [this] { RefreshBadge(); });
}

void ExtraColumnView::ShowOpen(bool isOpen) {
    stick.SetActive(isOpen);
    inactiveStick.SetActive(!isOpen);
}

void ExtraColumnView::PlaySpawnEffect() {
    Add<ParticleSystem>(SpawnSparkles(stick.FlaskHeight())).Play();
    stick.scale = {0.7f, 0.7f, 1};
    stick.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
}

void ExtraColumnView::RefreshBadge() {
    badge.SetValue(services.preferences.ExtraItemsCount());
}

}  // namespace PL
