/*
 * Keeps two sticks in one place and shows one at a time: the real one once the column has an open
 * place, and before that a faded one with a plus and a badge. Whether the faded one is active is
 * the only record of the column being closed. Setup sets that state quietly, while a later
 * UpdateStick that goes from closed to open also plays the spawn effect.
 */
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
#include "stage/vfx_player.h"
#include "ui/controls/badges.h"

namespace PL {
namespace {

constexpr float inactiveOpacity = 0.36f;
constexpr float plusPositionOffsetY = 0.34f;
constexpr VfxExplosionPlayer::Pop spawnFlash{.endScale = {1.1f, 1.6f, 1}, .duration = 0.16f, .showTime = 0.05f};

}  // namespace

ExtraColumnView::ExtraColumnView(Node& parent, std::shared_ptr<ColumnModelBase> model, const BoardServices& services,
                                 const IGameView& gameView)
    : ColumnViewBase(parent, services),
      gameView(gameView),
      inactiveStick(Add()),
      inactiveStickView(inactiveStick.Add<StickView>(settings)),
      plus(inactiveStick.Add<Sprite>({.image = "board/plus", .scale = {1.15f, 1.15f, 1}, .order = BoardArt::lock})),
      badge(inactiveStick.Add<UIBadge>()),
      spawnVfxPlayer(Add<VfxExplosionPlayer>(SpawnSparkles(0), spawnFlash)) {
    spawnVfxPlayer.target.Add<Sprite>(
        {.image = "board/soft/glow", .color = Color::Hex(0xfff3c0, 0.8f), .order = BoardArt::lock});
    presenter = std::make_unique<ColumnPresenter>(*this, std::move(model), services);
    inactiveStickView.opacity = inactiveOpacity;
    badge.position.x = 0.19f;
    badge.scale = Vec3(0.85f / BoardArt::pixelsPerUnit);
    // One above the plus, so that the badge is drawn over it.
    badge.sortingOrder = BoardArt::lock + 1;
}

void ExtraColumnView::Touch() {
    // The checks for rings in place and opening locks apply only to the open column. A tap on the
    // closed one raises the signal straight away.
    if (IsOpen()) {
        ColumnViewBase::Touch();
    } else {
        services.levelSignals.tryUseExtraColumn.Raise();
    }
}

void ExtraColumnView::Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) {
    ColumnViewBase::Setup(items, availableItemsCount, maxItemsCount);
    // Set directly and not through the override of UpdateStick, so a level that begins with this
    // column open shows no opening effect.
    ShowOpen(availableItemsCount > 0);
    // With a base offset of 0.4, an item height of 0.5 and four places, the badge is at 0.2 + 2 =
    // 2.2 and the plus at 0.34 + 1.1 = 1.44.
    badge.position.y = settings.itemBaseOffset / 2 + settings.itemHeight * static_cast<float>(maxItemsCount);
    plus.position.y = plusPositionOffsetY + badge.position.y / 2;
    RefreshBadge();
    services.signals.extraColumnSpawned.Raise(WorldPosition());
}

void ExtraColumnView::UpdateStick(int availableItemsCount, int maxItemsCount) {
    ColumnViewBase::UpdateStick(availableItemsCount, maxItemsCount);
    // Read before ShowOpen overwrites it. Going from 0 to 1 open places plays the effect, while
    // going from 1 to 2 does not.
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
    // The faded stick shows its full length, however few places the booster opens. The capacity is
    // 0 until the stick has been set up.
    inactiveStickView.SetPartCount(MaxItemsCount(), MaxItemsCount());
}

void ExtraColumnView::OnEnable() {
    ColumnViewBase::OnEnable();
    // The subscription lasts only while the node is enabled, so a count that changed in the
    // meantime has to be fetched here.
    RefreshBadge();
    WhileEnabled().Listen(gameView.hudRefreshInvoked, [this] { RefreshBadge(); });
}

void ExtraColumnView::ShowOpen(bool isOpen) {
    stick.SetActive(isOpen);
    inactiveStick.SetActive(!isOpen);
}

void ExtraColumnView::PlaySpawnEffect() {
    // The stick's height is known only now, and a system takes its place from its settings only when it is made.
    const float height = stick.FlaskHeight();
    ParticleSystem& sparkles = spawnVfxPlayer.effectParticleSystem;
    sparkles.settings = SpawnSparkles(height);
    sparkles.position = sparkles.settings.at;
    spawnVfxPlayer.target.position.y = height / 2;
    spawnVfxPlayer.PlayEffect();
    // Starts small, overshoots its full size a little because of the ease, and settles at 1.
    stick.scale = {0.7f, 0.7f, 1};
    stick.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
}

void ExtraColumnView::RefreshBadge() {
    badge.SetValue(services.preferences.ExtraItemsCount());
}

}  // namespace PL
