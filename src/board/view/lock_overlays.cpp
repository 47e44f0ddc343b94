/*
 * Covers a locked column, either with a cloth and a colour tag or with a stack of bushes, and
 * plays the cover's removal. Both overlays start inactive and fit their art to the height of the
 * stick. `SetEnabled(true)` shows one, and the first `SetEnabled(false)` after that starts a timed
 * sequence, during which `isAnimating` is set. The cloth's sequence ends by switching the overlay
 * off, while the bushes each switch themselves off.
 */
#include "board/view/lock_overlays.h"

#include <algorithm>

#include "api/device/sound_service.h"
#include "board/skins/settings_providers.h"
#include "board/view/board_art.h"
#include "board/view/board_effects.h"
#include "board/view/board_services.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace PL {
namespace {

/// The height of the stick that the cloth was drawn over, and how far below its tip the tag hangs.
constexpr float drawnStickHeight = 1.14f;
constexpr float tagDrop = 0.55f;
constexpr float delayToAnimation = 0.4f;
constexpr float checkmarkScaleDuration = 0.5f;
constexpr float delayToHideTag = 0.2f;
constexpr float liftOffDuration = 0.8f;

/// The most from one bush to the next.
constexpr float bushSpacing = 0.38f;
constexpr float lowestBush = 0.11f;
/// From a bush's middle to the top of its leaves, at full size.
constexpr float bushCrown = 0.29f;
constexpr float delayBeforeHideShaking = 0.1f;
constexpr float hideShakingDuration = 1;
constexpr float delayBetweenParts = 0.5f;
constexpr float completionDelay = 0.1f;
constexpr float accentDuration = 0.2f;
constexpr float accentShakeDuration = 0.1f;
constexpr float accentShakeStrength = 0.035f;
constexpr int accentShakeVibrato = 30;

constexpr float hideBushDuration = 0.5f;
constexpr float glowFinalScale = 1.2f;
constexpr float glowShowDuration = 0.5f;
constexpr float glowHideDelay = 0.1f;
constexpr float glowHideDuration = 0.15f;
/// Long enough for the last leaf to fall.
constexpr float totalDuration = 2;

Node::Props OverlayProps() {
    return {.at = {0, BoardArt::plateHeight, 0}, .order = BoardArt::lock, .active = false};
}

struct BushPlace {
    float y;
    float size;
};

/// From the foot up. The highest bush reaches over the top of the stick, so that no ring of a tall column peeks out,
/// and the others share the way down evenly.
std::vector<BushPlace> BushPlaces(float height) {
    // At least two bushes, which also keeps the division by `count - 1` below valid. A height of
    // 1.14 gives 0.74 / 0.38, rounded up to 2, and so three bushes.
    const int count = std::max(2, 1 + static_cast<int>(std::ceil((height - bushCrown - lowestBush) / bushSpacing)));
    const auto sizeAt = [count](int level) {
        return 0.97f - 0.05f * static_cast<float>(level) / static_cast<float>(count);
    };
    // Taking off the highest bush's crown makes its leaves end exactly at `height`. For 1.14 the
    // rise is about 0.379, which puts the bushes at 0.11, 0.489 and 0.868, and the last crown adds
    // about 0.272.
    const float rise = (height - bushCrown * sizeAt(count - 1) - lowestBush) / static_cast<float>(count - 1);
    std::vector<BushPlace> places;
    for (int level = 0; level < count; ++level) {
        places.push_back({lowestBush + rise * static_cast<float>(level), sizeAt(level)});
    }
    return places;
}

}  // namespace

ColumnLockByColorOverlayView::ColumnLockByColorOverlayView(Node& parent, float height, ISoundService& soundService,
                                                           const ItemSettingsProvider& itemSettings)
    : Node(parent, OverlayProps()),
      soundService(soundService),
      itemSettings(itemSettings),
      cloth(Add<Sprite>({.image = "board/cloth", .scale = {1, height / drawnStickHeight, 1}})),
      tag(Add<Sprite>({.image = "board/tag", .at = {0, height - tagDrop, 0}})),
      tagRing(tag.Add<Sprite>({.at = {0, -0.035f, 0}, .scale = {0.64f, 0.64f, 1}, .order = 1})),
      checkmark(tag.Add<Sprite>({.image = "board/checkmark", .at = {0, -0.02f, 0}, .order = 2, .active = false})),
      hideTagVfxPlayer(Add<VfxPlayer>(TagBurst())) {
    // The burst sits beside the tag rather than in it, as the tag shrinks to nothing while the
    // burst plays.
    hideTagVfxPlayer.position = tag.position;
    // The tag shows a ring in the current skin, so a change of settings looks its picture up
    // again.
    Listen(itemSettings.settingsChanged, [this] { SetColor(colorId); });
}

void ColumnLockByColorOverlayView::SetEnabled(bool value) {
    // Taking the old value while storing the new one means that repeated calls with false lift the
    // cloth once.
    const bool wasEnabled = std::exchange(isEnabled, value);
    if (value) {
        SetActive(true);
    } else if (wasEnabled) {
        LiftOff();
    }
}

void ColumnLockByColorOverlayView::SetColor(int value) {
    colorId = value;
    tagRing.image = itemSettings.GetMaterialFor(colorId).whole;
}

// The checkmark drops onto the tag from 0.4 s to 0.9 s, then the tag pops and the cloth is pulled
// away, and the overlay goes off at 1.7 s. `PullCloth` runs on a sequence of its own that takes
// 0.75 s, so `liftOffDuration` has to be at least that long or the cloth would vanish in flight.
void ColumnLockByColorOverlayView::LiftOff() {
    isAnimating = true;
    checkmark.scale = {2.2f, 2.2f, 1};
    NewSequence()
        .AppendInterval(delayToAnimation)
        .AppendCallback([this] { checkmark.SetActive(true); })
        .Append(checkmark.ScaleTo(1, checkmarkScaleDuration).SetEase(Ease::OutBounce))
        .AppendCallback([this] {
            checkmark.SetActive(false);
            hideTagVfxPlayer.PlayEffect();
            tag.ScaleTo(0, delayToHideTag).SetEase(Ease::InBack);
            PullCloth();
            soundService.Play(Sound::ClothUp, false);
        })
        .AppendInterval(liftOffDuration)
        .OnComplete([this] {
            isAnimating = false;
            SetActive(false);
        });
}

void ColumnLockByColorOverlayView::PullCloth() {
    // It gathers itself, is pulled by its tip so that the hem follows late, and flutters away.
    const Vec3 size = cloth.scale;
    const float height = drawnStickHeight * size.y;
    NewSequence()
        .Append(cloth.ScaleTo(size * Vec3(1.08f, 0.93f, 1), 0.14f))
        .Append(cloth.ScaleTo(size * Vec3(0.86f, 1.2f, 1), 0.16f).SetEase(Ease::InOutSine))
        .Append(cloth.ScaleTo(Vec3(0.6f, 0.4f, 1), 0.45f).SetEase(Ease::InOutSine))
        .Insert(0.22f, cloth.MoveTo({0.1f, height + 0.3f, 0}, 0.53f).SetEase(Ease::InOutSine))
        .Insert(0.3f, cloth.RotateTo({0, 0, 6}, 0.15f))
        .Insert(0.45f, cloth.RotateTo({0, 0, -28}, 0.3f).SetEase(Ease::InOutSine))
        .Insert(0.5f, cloth.FadeTo(0, 0.25f).SetEase(Ease::InQuad));
}

BushItemView::BushItemView(Node& parent, Vec3 at, Vec3 size, BoardSignals& signals)
    : Node(parent, {.at = at, .scale = size}),
      bush(Add<Sprite>({.image = "board/bush"})),
      glow(Add<Sprite>(
          {.image = "board/soft/glow", .scale = Vec3(0), .color = Color::Hex(0xd8ffa8, 0.55f), .order = 1})),
      unlockVfxPlayer(Add<VfxPlayer>(FallingLeaves(16, 3))),
      accentVfxPlayer(Add<VfxPlayer>(FallingLeaves(3, 1.4f))) {
    // Scale and opacity both start at nothing, so the glow stays unseen until `HideAnimated` grows
    // it.
    glow.opacity = 0;
    signals.dressableSpriteBuilt.Raise(bush, "board.bush");
}

// The bush is gone after 0.5 s and its glow after 0.75 s, but the node stays active for 2 s
// because the falling leaves are its children.
void BushItemView::HideAnimated() {
    bush.FadeTo(0, hideBushDuration).SetEase(Ease::InCubic);
    bush.ScaleTo(0, hideBushDuration).SetEase(Ease::InBack);
    NewSequence()
        .Append(glow.ScaleTo(glowFinalScale, glowShowDuration))
        .Join(glow.FadeTo(1, glowShowDuration))
        .AppendInterval(glowHideDelay)
        .Append(glow.FadeTo(0, glowHideDuration));
    unlockVfxPlayer.PlayEffect();
    After(totalDuration, [this] { SetActive(false); }, Clock::Real);
}

void BushItemView::PlayAccentVfx() {
    accentVfxPlayer.PlayEffect();
}

ColumnLockedByNeighborsOverlayView::ColumnLockedByNeighborsOverlayView(Node& parent, float height,
                                                                       ISoundService& soundService,
                                                                       BoardSignals& signals)
    : Node(parent, OverlayProps()), soundService(soundService), shakeTarget(Add()) {
    const std::vector<BushPlace> places = BushPlaces(height);
    // From the top down, so that the lower bushes are drawn over the higher and the highest bursts first.
    for (auto level = std::ssize(places) - 1; level >= 0; --level) {
        const auto [y, size] = places[static_cast<size_t>(level)];
        // Every other bush is flipped left to right, so that the stack doesn't look like one
        // picture repeated.
        const Vec3 mirrored(level % 2 == 0 ? size : -size, size, 1);
        parts.push_back(&shakeTarget.Add<BushItemView>(Vec3(0, y, 0), mirrored, signals));
    }
    sign = &shakeTarget.Add<Sprite>({.image = "board/bush_sign", .at = {0, 0.36f, 0}, .angle = 4});
}

void ColumnLockedByNeighborsOverlayView::SetEnabled(bool value) {
    const bool wasEnabled = std::exchange(isEnabled, value);
    if (value) {
        SetActive(true);
    } else if (wasEnabled) {
        Burst();
    }
}

bool ColumnLockedByNeighborsOverlayView::TryPlayAccentAnimation() {
    // Tests and sets the flag in one step. A call within 0.2 s of the last accepted one returns
    // false and changes nothing.
    if (std::exchange(isAccentPlaying, true)) {
        return false;
    }
    AnimateAccent(GetScene().random.Range(0, static_cast<int>(parts.size())));
    After(accentDuration, [this] { isAccentPlaying = false; }, Clock::Real);
    return true;
}

void ColumnLockedByNeighborsOverlayView::AnimateAccent(int vfxCount) {
    // `parts` runs from the top down, so the highest bushes shed the leaves. `vfxCount` must not
    // exceed the number of parts.
    for (int i = 0; i < vfxCount; ++i) {
        parts[i]->PlayAccentVfx();
    }
    // The last shake is finished first, so that the new one starts from the resting position and
    // offsets don't add up.
    shake.Complete();
    const Vec3 strength(accentShakeStrength, accentShakeStrength, 0);
    shake = Shake(shakeTarget.position, strength, accentShakeDuration, accentShakeVibrato);
}

// Shakes ten times without leaves from 0.1 s to 1.1 s, each shake starting as the one before ends.
// Then the sign shrinks and the bushes go from the top down, half a second apart. With three
// bushes they go at 1.1, 1.6 and 2.1 s, and `isAnimating` clears at 2.2 s, while leaves are still
// falling.
void ColumnLockedByNeighborsOverlayView::Burst() {
    isAnimating = true;
    const Sequence sequence = NewSequence().AppendInterval(delayBeforeHideShaking);
    for (int i = 0; i < RoundToInt(hideShakingDuration / accentShakeDuration); ++i) {
        sequence.AppendCallback([this] { AnimateAccent(0); }).AppendInterval(accentShakeDuration);
    }
    sequence.AppendCallback([this] {
        soundService.Play(Sound::BushDestroy, false);
        sign->ScaleTo(0, 0.25f).SetEase(Ease::InBack);
    });
    for (BushItemView* part : parts) {
        sequence.AppendCallback([part] { part->HideAnimated(); })
            .AppendInterval(part == parts.back() ? completionDelay : delayBetweenParts);
    }
    sequence.OnComplete([this] { isAnimating = false; });
}

}  // namespace PL
