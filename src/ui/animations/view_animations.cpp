/*
 * Runs pop-ins, sweeps, springs, confetti and endless glows, mostly as tweens on widgets passed in
 * by reference. Each one-shot tween effect keeps its last tween and kills it before a new run, so
 * two runs don't fight over the same properties. The halo and the shine each own a UIIdleMotion
 * child: the halo pauses its loops when told of a change, while the shine asks Moves() on each
 * update and parks its band off the image.
 */
#include "ui/animations/view_animations.h"

#include <utility>

#include "core/performance/on_demand_rendering.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scene.h"

namespace PL {
namespace {

ParticleSystem::Props ConfettiCannon(float direction) {
    return {.images = {"ui/confetti"},
            .duration = 0.3f,
            .burst = 30,
            .rate = 110,
            .direction = direction,
            .spread = 40,
            .lifetime = {2.0f, 3.0f},
            .speed = {1300, 3700},
            .gravity = 1150,
            .drag = 2.3f,
            .size = {26, 42},
            .angle = {0, 360},
            .spin = {-260, 260},
            .tumble = {240, 720},
            .palette = {Color::Hex(0x4fd2f7), Color::Hex(0xffd824), Color::Hex(0xff8a1c), Color::Hex(0xee3330),
                        Color::Hex(0xff9fd2), Color::Hex(0xa95cf0), Color::Hex(0x8fe64a), Color::Hex(0xfff7e8)}};
}

}  // namespace

// Hide turns input off, and this turns it on only in OnComplete. Killing a tween skips its
// OnComplete, so a pop-in cut short by Hide can't leave an invisible group taking input.
void UIButtonAppearAnimation::Show() {
    appearing.Kill();
    group.opacity = 0;
    group.scale = Vec3(0);
    appearing = NewSequence().Append(group.FadeTo(1, duration)).Join(group.ScaleTo(1, duration)).OnComplete([this] {
        SetTakesInput(group, true);
    });
}

void UIButtonAppearAnimation::Hide() {
    appearing.Kill();
    group.opacity = 0;
    SetTakesInput(group, false);
    group.scale = Vec3(0);
}

void UIIdleMotion::OnUpdate() {
    untouchedSeconds = GetScene().input.WasJustUsed() ? 0 : untouchedSeconds + scheduler.UnscaledDeltaTime();
    // The two are equal only when the state has to flip, so `turn` hears each change once. At 20 s
    // both are true, giving turn(false); on later idle frames they differ; a touch makes both
    // false, giving turn(true).
    if (const bool rests = untouchedSeconds >= restAfterSeconds; rests == moves) {
        moves = !rests;
        turn(moves);
    }
}

UIHaloLightAnimation::UIHaloLightAnimation(Node& parent, const Props& props)
    : UIView(parent, PlaceOf(props)),
      light(Add<Image>({.image = "ui/soft/rays", .anchor = Anchor::fill, .color = props.color})),
      autoPlay(props.autoPlay),
      idle(Add<UIIdleMotion>([this](bool moves) { Turn(moves); })) {
    light.scale = Vec3(props.lightPulseScaleMin);
    scaleLoop = TweenTo(light.scale, Vec3(props.lightPulseScaleMax), props.lightScaleChangeInterval);
    scaleLoop.SetEase(Ease::InOutSine).SetLoops(endless, LoopType::Yoyo).Pause();
    // Incremental loops add another 180 each time instead of snapping back, so the turn has no
    // seam. At the default 50 s a full turn takes 100 s.
    rotationLoop = TweenTo(light.rotation.z, 180, props.lightRotationTime);
    rotationLoop.SetEase(Ease::Linear).SetLoops(endless, LoopType::Incremental).Pause();
}

void UIHaloLightAnimation::Play() {
    isPlaying = true;
    // If idle is already at rest, the loops stay paused until the next touch makes it call
    // Turn(true).
    Turn(idle.Moves());
}

void UIHaloLightAnimation::Turn(bool moves) {
    if (!isPlaying) {
        return;
    }
    for (const Tween* loop : {&scaleLoop, &rotationLoop}) {
        moves ? loop->Play() : loop->Pause();
    }
}

void UIHaloLightAnimation::Stop() {
    if (std::exchange(isPlaying, false)) {
        scaleLoop.Pause();
        rotationLoop.Pause();
        light.KillTweens();
    }
}

void UIHaloLightAnimation::OnEnable() {
    if (autoPlay) {
        Show();
        Play();
    }
}

UIShineAnimation::UIShineAnimation(Node& parent, Image& targetImage)
    : Node(parent), targetImage(targetImage), idle(Add<UIIdleMotion>([this](bool moves) {
          if (!moves) {
              SetLocation(-Reach());
          }
      })) {}

void UIShineAnimation::SetIsEnabled(bool value) {
    isEnabled = value;
    if (!isEnabled) {
        SetLocation(-Reach());
    }
}

void UIShineAnimation::OnUpdate() {
    if (isEnabled && idle.Moves()) {
        const float next = location + scheduler.DeltaTime() * speed;
        // Reach adds half the pause at each end. With speed 1 and delay 3 it is 2.5, so a round
        // covers 5 units in 5 s: 2 s on the image, from -1 to 1, and 3 s beyond it.
        SetLocation(next > Reach() ? -Reach() : next);
    }
}

void UIShineAnimation::SetLocation(float value) {
    location = value;
    targetImage.shine = (location + 1) / 2;
}

void UIBackCircleAnimator::PlayAnimation(float anchoredYPosition, Callback onComplete) {
    PlayAnimation({Ease::OutElastic, duration, anchoredYPosition, elastixAmplitude, elastixPeriod},
                  std::move(onComplete));
}

void UIBackCircleAnimator::PlayAnimation(const Settings& settings, Callback onComplete) {
    sequence.Kill();
    // This borrows `settings`, which is a temporary when the overload above calls, so it must not
    // be kept past this method.
    const auto eased = [&settings](const Tween& tween) {
        return tween.SetEase(settings.ease, settings.elastixAmplitude, settings.elastixPeriod);
    };
    sequence = rendering.Track(
        NewSequence()
            .Append(eased(backgroundImage.MoveTo(Vec2(0, settings.anchoredYPosition), settings.duration)))
            .Join(eased(backgroundImage.ScaleTo(1, settings.duration)))
            .OnComplete([done = std::move(onComplete)] {
                if (done) {
                    done();
                }
            }));
}

UIFinishLevelParticles::UIFinishLevelParticles(Node& parent) : Widget(parent, {.anchor = Anchor::fill}) {
    // The directions 64 and 116 lie 26 either side of 90, which makes the two cannons mirror
    // images.
    Add<Widget>({.at = {-30, -280}, .anchor = Anchor::left}).Add<ParticleSystem>(ConfettiCannon(64));
    Add<Widget>({.at = {30, -280}, .anchor = Anchor::right}).Add<ParticleSystem>(ConfettiCannon(116));
}

void UIFinishLevelParticles::Play() {
    ForEach<ParticleSystem>([](ParticleSystem& cannon) { cannon.Play(); });
}

void UIFinishLevelParticles::Stop() {
    ForEach<ParticleSystem>([](ParticleSystem& cannon) { cannon.Stop(); });
}

void LightFlareEffect::Play(float delay) {
    sweep.Kill();
    // The jump to the start side is a callback after the delay, so the flare stays put while it
    // waits. By default it then runs from -600 to 600 in 0.75 s.
    sweep =
        NewSequence()
            .AppendInterval(delay)
            .AppendCallback([this] { lightFlareTransform.position.x = -lightFlareDestinationPosX; })
            .Append(lightFlareTransform.TweenTo(lightFlareTransform.position.x, lightFlareDestinationPosX, duration))
            .OnComplete([this] { lightFlareTransform.position = defaultPosition; });
}

}  // namespace PL
