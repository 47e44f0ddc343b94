/*
 * Fits the mascot to tall screens, brings it in with a pop and keeps it cheering, and swaps the
 * titles when a new car comes. The mascot is built in two layers: the entrance scales the outer
 * widget, and the cheer moves and squashes the rig inside it, so the two do not fight over one
 * scale. The cheer starts after the entrance, and the idle motion then switches it on and off.
 */
#include "daily/workshop/view/mascot.h"

#include <algorithm>

#include "economy/view/reskin_components.h"
#include "engine/canvas/theme.h"

namespace PL {

UIMascotScaler::UIMascotScaler(Node& parent, std::vector<Widget*> transformsToShift, float screenHeight)
    : Node(parent) {
    mascotScaleFactor = std::clamp(screenHeight / defaultScreenHeight, 1.0f, maxMascotScale);
    // How far the scale has gone from 1 to its maximum. With a maximum of 1.5, a screen 1.25 times
    // the default height gives 0.5, and so half of maxYPosition. A maximum of 1 would divide by
    // zero, hence the check.
    const float t = maxMascotScale > 1 ? std::clamp((mascotScaleFactor - 1) / (maxMascotScale - 1), 0.0f, 1.0f) : 0;
    for (Widget* transform : transformsToShift) {
        // Added to the present position, so a second scaler over the same widgets would shift them
        // again.
        transform->SetAt(transform->At() + Vec2(0, maxYPosition * t));
    }
}

namespace {

constexpr Vec2 mascotSize{420, 460};
/// The rig stands on its feet, so that a squash keeps them on the ground.
constexpr Vec2 feet{0, -mascotSize.y / 2};
// Where the right arm sits; the left one takes the same point with x negated.
constexpr Vec2 shoulder{150, 40};

/// What the mascot wears on its head, one outfit at a time, which the seasonal look picks by name: the workshop's
/// cap for most of the year.
Widget& AddOutfits(Widget& rig) {
    auto& outfits = rig.Add<Widget>({.anchor = Anchor::fill});
    outfits.Add<Image>({.name = "everyday", .image = "workshop/mascot_cap"});
    auto& winter = outfits.Add<Widget>({.name = "winter"});
    // Leaves the cap as the outfit at the start.
    winter.SetActive(false);
    // Pulled down between the ears to where the cap's brim sits, tipped to the side as the cap's peak is.
    winter.Add<Image>({.image = "holiday/hat", .at = {-4, 118}, .size = {236, 168}}).rotation.z = -8;
    return outfits;
}

}  // namespace

UIMascotAnimator::UIMascotAnimator(Node& parent, const Props& place, const IReskinService& reskinService)
    : Widget(parent, place),
      backImage(Add<Image>({.image = "ui/soft/glow", .size = Vec2(900), .color = Theme::gold.WithAlpha(0.55f)})),
      backOrnament(Add<Image>({.image = "workshop/ornament"})),
      mascot(Add<Widget>({.size = mascotSize})),
      rig(mascot.Add<Widget>({.at = feet, .size = mascotSize, .pivot = {0.5f, 0}})),
      body(rig.Add<Image>({.image = "workshop/mascot"})),
      leftArm(rig.Add<Image>({.image = "workshop/mascot_arm", .at = {-shoulder.x, shoulder.y}})),
      rightArm(rig.Add<Image>({.image = "workshop/mascot_arm", .at = shoulder})),
      idle(Add<UIIdleMotion>([this](bool moves) {
          if (isUp) {
              moves ? PlayWinAnimation() : Rest();
          }
      })) {
    // Over the body and under the arms, which wave across the head.
    Widget& outfits = AddOutfits(rig);
    outfits.SetSiblingIndex(body.SiblingIndex() + 1);
    rig.Add<ReskinHandler>(reskinService).With<SkeletonSkinReskin>("mascot", outfits);
    // Both arms share one picture, mirrored here. The pivots are equal because the mirroring turns
    // the right one over too, and each arm swings about its shoulder end.
    rightArm.scale = {-1, 1, 1};
    leftArm.pivot = {0.85f, 0.15f};
    rightArm.pivot = {0.85f, 0.15f};
}

void UIMascotAnimator::PlayAnimation(float scaleFactor) {
    sequence.Kill();
    cheering.Kill();
    // While this is false, a change of the idle motion starts neither the cheer nor the rest. The
    // end of the entrance asks for the current state instead, so a change made in the meantime is
    // not lost.
    isUp = false;
    mascot.scale = Vec3(0);
    backOrnament.scale = Vec3(0);
    backImage.opacity = 0;
    sequence = NewSequence()
                   .Append(mascot.ScaleTo(scaleFactor, duration).SetEase(Ease::OutElastic, amplitude, period))
                   .Join(backOrnament.ScaleTo(1, duration).SetEase(Ease::OutElastic, amplitude, period))
                   .Join(backImage.FadeTo(1, duration / 4))
                   .OnComplete([this] {
                       isUp = true;
                       if (idle.Moves()) {
                           PlayWinAnimation();
                       }
                   });
}

// A crouch, a hop with the arms flung up, a squashed landing, a wave, and a breath before the next.
void UIMascotAnimator::PlayWinAnimation() {
    cheering.Kill();
    // One round takes 1.81 s with the breath, as the joined moves are no longer than the steps
    // they go with. It ends with the rig on its feet at scale 1 and the arms at 0, just as it
    // began, so the loop has no jump.
    cheering = NewSequence()
                   .Append(rig.ScaleTo(Vec3(1.08f, 0.9f, 1), 0.16f).SetEase(Ease::OutQuad))
                   .Join(RaiseArms(12, 0.16f))
                   .Append(rig.MoveTo(feet + Vec2(0, 70), 0.26f).SetEase(Ease::OutQuad))
                   .Join(rig.ScaleTo(Vec3(0.94f, 1.08f, 1), 0.2f).SetEase(Ease::OutQuad))
                   .Join(RaiseArms(-55, 0.2f))
                   .Append(rig.MoveTo(feet, 0.22f).SetEase(Ease::InQuad))
                   .Join(rig.ScaleTo(1, 0.22f))
                   .Append(rig.ScaleTo(Vec3(1.1f, 0.88f, 1), 0.08f).SetEase(Ease::OutQuad))
                   .Append(rig.ScaleTo(1, 0.24f).SetEase(Ease::OutBack))
                   .Join(RaiseArms(-25, 0.12f))
                   .Append(RaiseArms(-50, 0.14f))
                   .Append(RaiseArms(-25, 0.14f))
                   .Append(RaiseArms(0, 0.22f))
                   .AppendInterval(0.35f)
                   .SetLoops(endless);
}

void UIMascotAnimator::Rest() {
    cheering.Kill();
    // Settles from whatever pose the cheer was stopped in. It shares the cheer's tween, so a new
    // cheer cuts it short and the two never pull at the rig together.
    cheering = NewSequence()
                   .Append(rig.MoveTo(feet, 0.3f).SetEase(Ease::OutQuad))
                   .Join(rig.ScaleTo(1, 0.3f))
                   .Join(RaiseArms(0, 0.3f));
}

Tween UIMascotAnimator::RaiseArms(float angle, float seconds) {
    // The arms turn in opposite directions to stay symmetrical: -55 turns the left one to -55 and
    // the right one to 55, which is up for both.
    return NewSequence()
        .Append(leftArm.RotateTo({0, 0, angle}, seconds).SetEase(Ease::InOutSine))
        .Join(rightArm.RotateTo({0, 0, -angle}, seconds).SetEase(Ease::InOutSine));
}

void FinishTitleAnimator::ChangeTitles() {
    sequence.Kill();
    newCarTitle.SetActive(true);
    newCarTitle.scale = Vec3(0);
    sequence = NewSequence()
                   .AppendInterval(settings.prependContainerInterval + settings.scaleDelay)
                   .Append(mainTitle.FadeTo(0, settings.containerAnimationDuration / 2))
                   .Join(newCarTitle.ScaleTo(1, settings.containerAnimationDuration)
                             .SetEase(Ease::OutElastic, settings.containerAmplitude, settings.containerPeriod))
                   .AppendInterval(settings.appendContainerInterval);
}

}  // namespace PL
