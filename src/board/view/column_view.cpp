/*
 * Draws one column and passes its rings to and from other columns, on the orders of the presenter
 * that the derived constructor makes. Setup fills `itemViews` bottom first, and the start step
 * then places the rings or has them drop in. A move takes two calls: RemoveLastItem on the source
 * hands the ring to the shared transfer service, and AddItem on the target takes it from there and
 * animates it. The list changes at once while the ring is still flying, so whatever needs the
 * rings at rest, such as the closing cap, has to wait for the flights.
 */
#include "board/view/column_view.h"

#include <algorithm>

#include "board/gameplay_settings.h"
#include "board/view/board_art.h"
#include "board/view/board_effects.h"
#include "board/view/board_services.h"
#include "board/view/ice_overlay.h"
#include "board/view/item_view.h"
#include "board/view/lock_overlays.h"
#include "board/view/stick_view.h"
#include "core/utils/tween_extensions.h"
#include "engine/scene/sprite.h"
#include "stage/vfx_player.h"

namespace PL {
namespace {

// A share of the column width in the settings, not a length in the world.
constexpr float colliderWidth = 0.665f;
/// Each ring is a little nearer than the one below, so that it covers that one whichever column it belongs to.
constexpr float depthPerSlot = 0.01f;
constexpr int ringsThatFeelALanding = 3;
constexpr Color paleGold = Color::Hex(0xfff3c0);

/// Mixes some pale particles into an effect, as a dark ring colour alone would be lost against the background.
VfxPlayerWithCallback& AddEffect(Node& parent, const BoardServices& services, ParticleSystem::Props effect) {
    auto& player = parent.Add<VfxPlayerWithCallback>(services.onDemandRendering, effect);
    effect.order = 0;
    // The pale system is an extra one within the player: an effect with a burst of 40 gets 20 pale
    // particles besides.
    effect.burst /= 2;
    effect.color = paleGold;
    player.effectSystem.Add<ParticleSystem>(effect);
    return player;
}

}  // namespace

ColumnViewBase::ColumnViewBase(Node& parent, const BoardServices& services)
    : Node(parent),
      services(services),
      settings(services.settings.columnSettings),
      stick(Add<StickView>(settings)),
      elementsRoot(Add()),
      halo(Add<Sprite>({.image = "board/soft/glow", .order = BoardArt::columnGlow})),
      confettiEffect(AddEffect(*this, services, ColumnConfetti())),
      starsEffect(AddEffect(*this, services, ColumnStars())) {
    halo.opacity = 0;
}

void ColumnViewBase::OnStart() {
    // Goes first, since the two steps after it need the capacity and the rings that Setup brings.
    presenter->Start();
    SetupCollider();
    SetupItems();
}

void ColumnViewBase::DestroySelf(float delay) {
    // Besides stopping taps, this keeps SetupCollider from making a new collider if the column is
    // dismissed before its start.
    isLeaving = true;
    collider.reset();
    Destroy(delay);
}

void ColumnViewBase::Touch() {
    // A receive-only column also refuses taps while one of its rings is in flight and once it is
    // solved. Other columns pass the tap on to the presenter in both cases.
    if (IsTouchable() && !(isReceiveOnly && (IsMoveAnimationPlaying() || isSolved))) {
        presenter->Touch();
    }
}

void ColumnViewBase::Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) {
    // The qualified name goes past any override, so that the first setup of a column isn't taken
    // for a later change of its stick. ExtraColumnView plays its opening effect from that
    // override.
    ColumnViewBase::UpdateStick(availableItemsCount, maxItemsCount);
    for (const Item item : items) {
        Take(CreateItem(item));
    }
}

void ColumnViewBase::UpdateStick(int availableItemsCount, int maxItemsCount) {
    // The full number of places, open or not. It stays 0 until the first call, which other methods
    // take as a sign that the stick isn't set up yet.
    capacity = maxItemsCount;
    stick.SetPartCount(availableItemsCount, maxItemsCount);
    const float height = stick.FlaskHeight();
    confettiEffect.position.y = height;
    starsEffect.position.y = height - 0.35f;
    halo.position.y = height / 2;
    halo.size = Vec2(2, height + 1.4f);
}

void ColumnViewBase::UpdateItemsMaterials() {
    for (ItemViewBase* item : itemViews) {
        item->UpdateView();
    }
}

void ColumnViewBase::UpdateStickMaterial() {
    const StickSkinSettings& skin = services.stickSettings.Settings();
    stick.SetMainStickSprite(skin.mainSprite, skin.bottomSprite, skin.mainSpriteViewType);
    stick.SetClosedOverlaySprite(skin.closedOverlaySprite);
    stick.SetCapSprite(skin.capSprite, skin.capShineSprite);
    stick.SetClosingLinePartsWidths(skin.closingLineColor, skin.closingLinePartsWidths);
}

void ColumnViewBase::AnimateSelection() {
    if (!itemViews.empty()) {
        itemViews.back()->AnimateUp(HoverPosition());
    }
}

void ColumnViewBase::AnimateDeselection() {
    if (!itemViews.empty()) {
        // The ring is still in the list while selected, so its own slot is the last one: the top
        // ring of three falls back to slot 2.
        itemViews.back()->AnimateFall(ItemPositionForIndex(ItemCount() - 1));
    }
}

void ColumnViewBase::RemoveLastItem() {
    if (!itemViews.empty()) {
        // Only the pointer leaves this column. The ring goes on naming it as its column until the
        // target takes it, and AddItem relies on that to find where the ring came from.
        services.transferService.Add(*itemViews.back());
        itemViews.pop_back();
    }
}

void ColumnViewBase::AddItem(int queueIndex) {
    ItemViewBase* item = services.transferService.First();
    if (!item) {
        return;
    }
    services.transferService.Remove(*item);
    // Must be read before Take, which makes this column the ring's own.
    const Vec3 sourceHover = item->GetColumn()->HoverPosition();
    Take(*item);
    const Vec3 slot = ItemPositionForIndex(ItemCount() - 1);
    const auto onLanded = [this, item] { OnMoveFinished(*item); };
    // The first ring of a move goes by this column's hover point alone. Those queued behind it are
    // also led through the source's hover point, and get their index in the queue.
    if (queueIndex == 0) {
        item->AnimateMoveTo(slot, HoverPosition(), onLanded);
    } else {
        item->AnimateMoveFromTo(sourceHover, HoverPosition(), slot, queueIndex, onLanded);
    }
}

void ColumnViewBase::SetSolved(bool solved, bool animated, int colorId) {
    isSolved = solved;
    // An undo must also call off a cap that is still waiting for the last ring.
    CancelTasks();
    // Only an animated solve waits for rings in flight. Opening the cap, or showing a column that
    // is solved from the outset, happens at once.
    if (solved && animated) {
        Run(CloseOnceLanded(colorId));
    } else {
        stick.SetClosedCap(solved, services.itemSettings.GetColorFor(colorId), animated);
    }
}

void ColumnViewBase::PlayColumnConfettiEffect(int colorId) {
    // Set anew at each play, as the speed depends on how many rings the column holds. It reaches
    // each particle system in the player.
    confettiEffect.ForEach<ParticleSystem>(
        [this](ParticleSystem& system) { system.settings.speed = ColumnCompleteParticleSpeed(ItemCount()); });
    confettiEffect.SetColor(services.itemSettings.GetColorFor(colorId));
    confettiEffect.Play();
}

void ColumnViewBase::StopColumnConfettiEffect() {
    confettiEffect.Stop();
}

void ColumnViewBase::PlayColumnStarsEffect(int colorId) {
    starsEffect.SetColor(services.itemSettings.GetColorFor(colorId));
    starsEffect.Play();
}

void ColumnViewBase::StopColumnStarsEffect() {
    starsEffect.Stop();
}

void ColumnViewBase::SetupOverlayColorId(int colorId) {
    // A negative id means no colour lock. The overlay is built at the first real id and afterwards
    // only switched on and off, so a column that never had a lock ignores a negative id.
    if (!lockByColorOverlay && colorId >= 0) {
        lockByColorOverlay =
            &Add<ColumnLockByColorOverlayView>(StickHeight(), services.soundService, services.itemSettings);
    }
    if (lockByColorOverlay) {
        lockByColorOverlay->SetEnabled(colorId >= 0);
    }
    if (colorId >= 0) {
        lockByColorOverlay->SetColor(colorId);
    }
}

void ColumnViewBase::SetReceiveOnly(bool receiveOnly) {
    isReceiveOnly = receiveOnly;
    UpdateReceiveOnlyView(false);
}

void ColumnViewBase::UpdateReceiveOnlyView(bool animate) {
    // An undo can reach a column before its first frame, when it doesn't know its capacity yet.
    if (isReceiveOnly && !isSolved && capacity > 0) {
        // Built once, with the capacity of that moment, and reused by later calls.
        if (!receiveOnlyBlocker) {
            receiveOnlyBlocker =
                &Add<ColumnReceiveOnlyView>(capacity, settings, services.soundService, services.itemSettings);
        }
        receiveOnlyBlocker->Show(ItemCount(), animate);
    } else if (receiveOnlyBlocker) {
        // Reached as well when a receive-only column has been solved, not only when the mode is
        // switched off.
        receiveOnlyBlocker->HideAll();
    }
}

void ColumnViewBase::SetLockedByNeighbors(bool locked) {
    // The overlay takes its height from the stick, so it can't be built before the capacity is
    // known. Unlocking a column that never had one does nothing.
    if (!lockedByNeighborsOverlay && locked && capacity > 0) {
        lockedByNeighborsOverlay =
            &Add<ColumnLockedByNeighborsOverlayView>(StickHeight(), services.soundService, services.signals);
    }
    if (lockedByNeighborsOverlay) {
        lockedByNeighborsOverlay->SetEnabled(locked);
    }
}

bool ColumnViewBase::TryAnimateFrozenShake() {
    // The current position is taken below as the place to come back to. A shake started during
    // another would read a shifted position and leave the column there.
    if (frozenShake.IsActive()) {
        return false;
    }
    const ColumnViewSettings& shake = services.settings.columnView;
    const float step = shake.columnMoveShakeStepDuration;
    // Off for the whole shake, so that the jolts draw no trails; the end of the sequence turns
    // them on again.
    SetTrailsEnabled(false);
    for (ItemViewBase* item : itemViews) {
        item->Rattle(step, shake.itemShakeStrength, shake.shakeEasing);
    }
    if (receiveOnlyBlocker) {
        for (ItemBlockerView* ice : receiveOnlyBlocker->Items()) {
            DOLocalTopHit(ice->ballBorder, step, shake.itemShakeStrength, shake.shakeEasing);
        }
    }
    const Vec3 jolt(shake.columnMoveShakeDistance, shake.columnMoveShakeDistance, 0);
    const Sequence sequence = NewSequence();
    // With a distance of 0.05, a column at x = 2 goes to 2.05, then 1.95, then back to 2, and
    // likewise in y. The three targets are worked out before the first move begins, and the whole
    // takes three steps' time.
    for (const Vec3 target : {position + jolt, position - jolt, position}) {
        sequence.Append(MoveTo(target, step).SetEase(shake.shakeEasing));
    }
    frozenShake = sequence.OnComplete([this] { SetTrailsEnabled(true); });
    return true;
}

bool ColumnViewBase::TryAnimateBushShake() {
    return lockedByNeighborsOverlay && lockedByNeighborsOverlay->TryPlayAccentAnimation();
}

Vec3 ColumnViewBase::ItemPositionForIndex(int index) const {
    // Slot 0 is the bottom one. Slot 3 lies at a depth of -0.03, in front of slot 2 at -0.02.
    return ToWorld({0, settings.SlotHeight(index), -depthPerSlot * static_cast<float>(index)});
}

Vec3 ColumnViewBase::HoverPosition() const {
    // The capacity is one more than the highest slot index, so a hovering ring is in front of all
    // the resting ones: -0.04 against -0.03 in a column of four.
    return ToWorld({0, settings.HoverHeight(capacity), -depthPerSlot * static_cast<float>(capacity)});
}

bool ColumnViewBase::IsMoveAnimationPlaying() const {
    return std::ranges::any_of(itemViews, &ItemViewBase::IsMoveAnimationPlaying);
}

bool ColumnViewBase::IsTouchable() const {
    const bool isUnlocking = (lockByColorOverlay && lockByColorOverlay->IsAnimating()) ||
                             (lockedByNeighborsOverlay && lockedByNeighborsOverlay->IsAnimating());
    // Both of the first two tests are needed: the count of rings still to place is also 0 before
    // SetupItems has run, when `isSetUp` is still false.
    return isSetUp && itemsToPlace == 0 && !isLeaving && !isUnlocking;
}

ItemViewBase& ColumnViewBase::CreateItem(Item item) {
    return elementsRoot.Add<DefaultItemView>(item, services);
}

float ColumnViewBase::StickHeight() const {
    return stick.FlaskHeight() - BoardArt::plateHeight;
}

void ColumnViewBase::Take(ItemViewBase& item) {
    itemViews.push_back(&item);
    item.SetColumn(*this, elementsRoot);
    // Tested after the ring has joined the list, so a size of 1 means that it landed in an empty
    // column and is the bottom one.
    item.isFirstElement = itemViews.size() == 1;
    item.SetTrailEnabled(true);
}

void ColumnViewBase::SetupCollider() {
    if (!isLeaving) {
        // Slots count from 0, so the capacity itself gives the height just past the top slot. The
        // box is centred at half of that because the column's origin is at its foot.
        const float height = settings.SlotHeight(capacity);
        const float width = colliderWidth * settings.columnWidth;
        collider = BoxCollider{.center = {0, height / 2, 0}, .size = {width, height, width}};
    }
}

void ColumnViewBase::SetupItems() {
    for (int i = 0; i < ItemCount(); ++i) {
        // Solved columns skip the drop even when animation is on, as their cap is already closed.
        if (isSolved || !animationEnabled) {
            itemViews[i]->SetWorldPosition(ItemPositionForIndex(i));
        } else {
            // Counted before the animation starts, so that the callback always has its own ring to
            // count off. Taps are let through when the count is back at 0.
            ++itemsToPlace;
            itemViews[i]->AnimateShow(
                HoverPosition(), ItemPositionForIndex(i), i, [this] { --itemsToPlace; }, showAnimationNotifySound);
        }
    }
    isSetUp = true;
}

void ColumnViewBase::OnMoveFinished(const ItemViewBase& landed) {
    PlayRipple(landed.position, services.itemSettings.GetShineColorFor(landed.Presenter().ColorId()));
    if (receiveOnlyBlocker) {
        receiveOnlyBlocker->OnRingLanded();
    }
    if (isReceiveOnly) {
        return;
    }
    const auto slot = std::ranges::find(itemViews, &landed) - itemViews.begin();
    // The second bound keeps the index from going below the bottom ring. A landing in slot 2 gives
    // slot 1 a bounce of (0.5, 0.025) and slot 0 one of (0.25, 0.05), and stops there.
    for (int depth = 1; depth <= ringsThatFeelALanding && depth <= slot; ++depth) {
        const auto distance = static_cast<float>(depth);
        itemViews[slot - depth]->Bounce(0.5f / distance, 0.025f * distance);
    }
}

Task<> ColumnViewBase::CloseOnceLanded(int colorId) {
    // The wait is what SetSolved can cancel: a new call to it drops this task, and neither cap nor
    // celebration follows.
    co_await WaitUntil([this] { return !IsMoveAnimationPlaying(); });
    if (isReceiveOnly && receiveOnlyBlocker) {
        receiveOnlyBlocker->AnimateUnlock();
    }
    stick.SetClosedCap(true, services.itemSettings.GetColorFor(colorId), true);
    Celebrate(services.itemSettings.GetShineColorFor(colorId));
}

void ColumnViewBase::Celebrate(Color color) {
    halo.color = color;
    NewSequence().Append(halo.FadeTo(0.9f, 0.18f)).Append(halo.FadeTo(0, 0.9f).SetEase(Ease::InOutSine));
    for (int i = 0; i < ItemCount(); ++i) {
        // Runs up to 1 at the top ring. With four rings the bottom one hops with (0.0275, 0.0225)
        // and the top one with (0.11, 0).
        const float share = static_cast<float>(i + 1) / static_cast<float>(ItemCount());
        itemViews[i]->Hop(0.11f * share, 0.03f * (1 - share));
    }
}

void ColumnViewBase::PlayRipple(Vec3 at, Color color) {
    constexpr float duration = 0.3f;
    auto& ripple = Add<Sprite>({.image = "board/ripple",
                                .at = at - Vec3(0, 0.08f, 0),
                                .scale = {0.7f, 0.7f, 1},
                                .color = color,
                                .order = BoardArt::effects});
    ripple.ScaleTo(Vec3(1.25f, 1.25f, 1), duration).SetEase(Ease::OutCubic);
    ripple.FadeTo(0, duration);
    // The same duration as the two tweens, so the sprite goes just as it has faded out.
    ripple.Destroy(duration);
}

void ColumnViewBase::SetTrailsEnabled(bool isEnabled) {
    for (ItemViewBase* item : itemViews) {
        item->SetTrailEnabled(isEnabled);
    }
}

DefaultColumnView::DefaultColumnView(Node& parent, std::shared_ptr<ColumnModelBase> model,
                                     const BoardServices& services)
    : ColumnViewBase(parent, services) {
    // The base class calls the presenter on enable, start and disable without a null check, so
    // each derived constructor has to set it.
    presenter = std::make_unique<ColumnPresenter>(*this, std::move(model), services);
}

QuestionColumnView::QuestionColumnView(Node& parent, const std::shared_ptr<QuestionColumnModel>& model,
                                       const BoardServices& services)
    : ColumnViewBase(parent, services) {
    // The view is passed twice because the presenter sees it through two interfaces, the common
    // one and the one for hidden rings.
    presenter = std::make_unique<QuestionColumnPresenter>(*this, *this, model, services);
}

void QuestionColumnView::UpdateMaterials(std::span<const int> hiddenItemIndexes) {
    for (int i = 0; i < std::ssize(ItemViews()); ++i) {
        // The index in the list is the slot from the bottom, which is what the hidden indexes are
        // matched with. Rings shown by another kind of view are passed over.
        if (auto* item = dynamic_cast<QuestionItemView*>(ItemViews()[i])) {
            item->SetVisibility(std::ranges::count(hiddenItemIndexes, i) > 0);
        }
    }
}

// Setup comes through the presenter, after construction, so the base class reaches this override
// for the rings it creates.
ItemViewBase& QuestionColumnView::CreateItem(Item item) {
    return elementsRoot.Add<QuestionItemView>(item, services);
}

}  // namespace PL
