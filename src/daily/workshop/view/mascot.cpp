#include "daily/workshop/view/mascot.h"

#include <algorithm>

#include "engine/canvas/theme.h"

namespace PL {

UIMascotScaler::UIMascotScaler(Node& parent, std::vector<Widget*> transformsToShift, float screenHeight)
    : Node(parent) {
    mascotScaleFactor = std::clamp(screenHeight / defaultScreenHeight, 1.0f, maxMascotScale);
    const float t = maxMascotScale > 1 ? std::clamp((mascotScaleFactor - 1) / (maxMascotScale - 1), 0.0f, 1.0f) : 0;
    for (Widget* transform : transformsToShift) {
        transform->SetAt(transform->At() + Vec2(0, maxYPosition * t));
    }
}

UIMascotAnimator::UIMascotAnimator(Node& parent, const Props& place)
    : Widget(parent, place),
      backImage(Add<Image>({.image = "ui/glow", .size = Vec2(900), .color = Theme::gold.WithAlpha(0.55f)})),
      backOrnament(Add<Image>({.image = "workshop/ornament"})),
      mascot(Add<Widget>({.size = {420, 460}})),
      body(mascot.Add<Image>({.image = "workshop/mascot"})),
      leftArm(mascot.Add<Image>({.image = "workshop/mascot_arm", .at = {-150, 40}})),
      rightArm(mascot.Add<Image>({.image = "workshop/mascot_arm", .at = {150, 40}})) {
    rightArm.scale = {-1, 1, 1};
    leftArm.pivot = {0.85f, 0.15f};
    rightArm.pivot = {0.85f, 0.15f};
}

void UIMascotAnimator::PlayAnimation(float scaleFactor) {
    sequence.Kill();
    cheering.Kill();
    mascot.scale = Vec3(0);
    backOrnament.scale = Vec3(0);
    backImage.opacity = 0;
    sequence = NewSequence()
                   .Append(mascot.ScaleTo(scaleFactor, duration).SetEase(Ease::OutElastic, amplitude, period))
                   .Join(backOrnament.ScaleTo(1, duration).SetEase(Ease::OutElastic, amplitude, period))
                   .Join(backImage.FadeTo(1, duration / 4))
                   .OnComplete([this] { PlayWinAnimation(); });
}

void UIMascotAnimator::PlayWinAnimation() {
    cheering = NewSequence()
                   .Append(leftArm.RotateTo({0, 0, -35}, 0.3f).SetEase(Ease::InOutSine))
                   .Join(rightArm.RotateTo({0, 0, 35}, 0.3f).SetEase(Ease::InOutSine))
                   .Join(body.MoveTo(Vec2(0, 18), 0.3f).SetEase(Ease::OutQuad))
                   .Append(leftArm.RotateTo({0, 0, 0}, 0.3f).SetEase(Ease::InOutSine))
                   .Join(rightArm.RotateTo({0, 0, 0}, 0.3f).SetEase(Ease::InOutSine))
                   .Join(body.MoveTo(Vec2(0, 0), 0.3f).SetEase(Ease::InQuad))
                   .SetLoops(endless);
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
