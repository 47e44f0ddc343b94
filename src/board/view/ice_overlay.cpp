/*
 * Shows ice on a column: a lid while it stands empty, then a casing for each frozen ring.
 * `ColumnReceiveOnlyView` makes one blocker per slot up front, bottom first, and drives them by
 * index. An animated `Show` freezes nothing itself: it queues blockers, and each `OnRingLanded`
 * then freezes the next in the queue. Fades run through the sprites' `dissolve`, where 0 is whole
 * ice and 1 is none.
 */
#include "board/view/ice_overlay.h"

#include <algorithm>

#include "api/device/sound_service.h"
#include "board/gameplay_settings.h"
#include "board/skins/settings_providers.h"
#include "board/view/board_art.h"
#include "board/view/board_effects.h"
#include "core/constants.h"
#include "engine/scene/sprite.h"

namespace PL {
namespace {

constexpr float animationDelay = 0.15f;
constexpr float additionalSoundDelay = 0.1f;
constexpr float animationDuration = 0.25f;

}  // namespace

ItemBlockerView::ItemBlockerView(Node& parent, float height, ISoundService& soundService,
                                 const ItemSettingsProvider& itemSettings)
    : Node(parent, {.at = {0, height, 0}}),
      frontView(Add<Sprite>({.image = "board/ice_front", .active = false})),
      topCorner(Add<Sprite>({.image = "board/ice_top", .active = false})),
      ballBorder(Add<Sprite>({.image = "board/ice_rim", .active = false})),
      soundService(soundService),
      itemSettings(itemSettings),
      unlockVfxPlayer(Add<VfxPlayer>(IceShards())) {
    // Whether the rim fits depends on the ring skin, so a change of settings applies the same
    // state again. `isFrozen` doesn't change here, so no freeze animation starts.
    Listen(itemSettings.settingsChanged, [this] { SetFrozen(isFrozen, isTopItem, false); });
}

void ItemBlockerView::SetFrozen(bool value, bool isTop, bool animate) {
    // Compared before `isFrozen` is overwritten, so a ring that is already frozen can change its
    // top pieces without freezing over again.
    const bool freezesNow = value && !isFrozen;
    isFrozen = value;
    isTopItem = isTop;
    frontView.SetActive(value);
    topCorner.SetActive(value && isTop);
    ballBorder.SetActive(value && isTop && BallBorderIsAvailable());
    if (!value) {
        // A freeze cut short would go on writing `dissolve`. Back at 0, the sprites show whole ice
        // if they are next switched on without animation.
        freezing.Kill();
        SetDissolve(0);
    } else if (freezesNow && animate) {
        Freeze();
    }
}

void ItemBlockerView::AnimateUnlock() {
    SetFrozen(false, false, true);
    unlockVfxPlayer.PlayEffect();
    soundService.Play(Sound::IceColumnComplete);
}

bool ItemBlockerView::BallBorderIsAvailable() const {
    return itemSettings.Settings().id != Constants::notBallSkinBallsId;
}

void ItemBlockerView::Freeze() {
    // The pieces are already active but must stay unseen through the delay, so they start fully
    // dissolved. They form from 0.15 s to 0.4 s, and the sound comes at 0.25 s, while the ice is
    // still growing.
    SetDissolve(1);
    const Sequence sequence = NewSequence().Insert(
        animationDelay, TweenValue(1.0f, 0, animationDuration, [this](float amount) { SetDissolve(amount); }));
    for (const Sprite* piece : {&ballBorder, &topCorner, &frontView}) {
        if (piece->IsActive()) {
            sequence.InsertCallback(animationDelay + additionalSoundDelay, [this] { soundService.PlayItemFreeze(); });
        }
    }
    freezing = sequence.SetUnscaled();
}

void ItemBlockerView::SetDissolve(float amount) {
    frontView.dissolve = topCorner.dissolve = ballBorder.dissolve = amount;
}

EmptyColumnBlockerView::EmptyColumnBlockerView(Node& parent)
    : Node(parent, {.at = {0, BoardArt::plateHeight, 0}, .active = false}),
      topView(Add<Sprite>({.image = "board/ice_lid_top"})),
      frontView(Add<Sprite>({.image = "board/ice_lid_front"})) {}

void EmptyColumnBlockerView::Activate() {
    // A melt still running would switch the node off when it completes, so it goes first.
    dissolveTween.Kill();
    SetDissolve(0);
    SetActive(true);
}

void EmptyColumnBlockerView::Deactivate() {
    // `OnRingLanded` calls this for every ring, so a lid that is hidden or already melting is left
    // alone rather than started again.
    if (IsActive() && !dissolveTween.IsActive()) {
        dissolveTween = TweenValue(0.0f, 1, animationDuration, [this](float amount) {
                            SetDissolve(amount);
                        }).OnComplete([this] { SetActive(false); });
    }
}

void EmptyColumnBlockerView::Hide() {
    dissolveTween.Kill();
    SetActive(false);
}

void EmptyColumnBlockerView::SetDissolve(float amount) {
    topView.dissolve = frontView.dissolve = amount;
}

ColumnReceiveOnlyView::ColumnReceiveOnlyView(Node& parent, int capacity, const ColumnSettings& settings,
                                             ISoundService& soundService, const ItemSettingsProvider& itemSettings)
    : Node(parent, {.order = BoardArt::ice}),
      emptyColumnBlocker(Add<EmptyColumnBlockerView>()),
      sign(Add<Sprite>({.image = "board/ice_sign", .at = {0, 0.06f, 0}, .order = BoardArt::lock - BoardArt::ice})) {
    for (int slot = 0; slot < capacity; ++slot) {
        items.push_back(&Add<ItemBlockerView>(settings.SlotHeight(slot), soundService, itemSettings));
    }
}

void ColumnReceiveOnlyView::Show(int count, bool animate) {
    // The blocker at `activeCount - 1` is the top one. With a count of 0 no index matches, and no
    // blocker gets the top pieces.
    activeCount = std::min(count, static_cast<int>(items.size()));
    animationQueue.clear();
    sign.SetActive(true);
    if (animate) {
        // With two rings frozen, `Show(4, true)` queues slots 2 and 3, lowest first, to match the
        // order in which rings land.
        std::copy_if(items.begin(), items.begin() + activeCount, std::back_inserter(animationQueue),
                     [](const ItemBlockerView* item) { return !item->IsFrozen(); });
        return;
    }
    count == 0 ? emptyColumnBlocker.Activate() : emptyColumnBlocker.Hide();
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->SetFrozen(i < count, i + 1 == activeCount, false);
    }
}

void ColumnReceiveOnlyView::OnRingLanded() {
    emptyColumnBlocker.Deactivate();
    const ItemBlockerView* next = nullptr;
    if (!animationQueue.empty()) {
        next = animationQueue.front();
        animationQueue.pop_front();
    }
    // Every blocker is refreshed because the top may have moved. Going from two rings to four,
    // slot 1 loses its top pieces at the first landing, and slot 3 gains them when it freezes at
    // the second. With an empty queue `next` is null and matches nothing, so the frozen set stays
    // as it was.
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->SetFrozen(items[i]->IsFrozen() || items[i] == next, i + 1 == activeCount, true);
    }
}

void ColumnReceiveOnlyView::AnimateUnlock() {
    HideAll();
    for (ItemBlockerView* item : items) {
        item->AnimateUnlock();
    }
}

void ColumnReceiveOnlyView::HideAll() {
    animationQueue.clear();
    emptyColumnBlocker.Hide();
    sign.SetActive(false);
    for (ItemBlockerView* item : items) {
        item->SetFrozen(false, false, false);
    }
}

}  // namespace PL
