/*
 * A looping hop moves an icon and its shadow, and the animator's finished event plays the splash
 * and swaps the picture. The pictures are loaded once in the constructor, and the swaps then walk
 * through them in a circle.
 */
#include "ui/controls/preloader_animation.h"

#include "engine/canvas/theme.h"
#include "engine/effects/animator.h"

namespace PL {
namespace {

// The hop's middle keys are fixed times up to 0.62, so a shorter hop needs those keys moved as
// well.
constexpr float hopSeconds = 0.7f;
constexpr float hopHeight = 190;

ParticleSystem::Props Splash() {
    return {.images = {"ui/circle"},
            .duration = 0,
            .burst = 10,
            .area = {150, 0},
            .spread = 150,
            .lifetime = {0.3f, 0.5f},
            .speed = {300, 520},
            .gravity = 1400,
            .size = {12, 24},
            .color = Theme::lavender};
}

void DescribeHop(AnimationClip& clip, Node& icon, Node& shadow) {
    // The icon's pivot is at its bottom edge, so these scales deform it without lifting its foot
    // off the ground.
    const Vec3 squashed = {1.18f, 0.8f, 1};
    const Vec3 stretched = {0.94f, 1.08f, 1};
    // The icon rests until 0.06, peaks at 0.36 and lands at 0.66. Scale and shadow end on the
    // values they start with, so the loop has no visible seam.
    clip.Track(icon.position.y, {{0.06f, 0}, {0.36f, hopHeight, Ease::OutQuad}, {hopSeconds - 0.04f, 0, Ease::InQuad}})
        .Track(icon.scale,
               {{0, squashed}, {0.14f, stretched}, {0.36f, Vec3(1)}, {0.62f, stretched}, {hopSeconds, squashed}})
        .Track(shadow.scale, {{0, Vec3(1)}, {0.36f, Vec3(0.6f)}, {hopSeconds, Vec3(1)}})
        .Loop();
}

}  // namespace

UIPreloaderBouncingBallAnimation::UIPreloaderBouncingBallAnimation(Node& parent, const Props& props)
    : Widget(parent, {.at = props.at, .anchor = props.anchor}),
      shadow(Add<Image>({.image = "ui/soft/glow", .at = {0, 12}, .size = {340, 90}, .color = Theme::night})),
      blobParticle(Add<ParticleSystem>(Splash())),
      targetImage(Add<Image>({.pivot = {0.5f, 0}})) {
    // At least one icon is needed: with none, the lookup of the last one below throws.
    for (const PictureRef& icon : props.icons) {
        icons.push_back(Load(icon));
    }
    // The first landing brings the first icon, so until then the last one shows.
    targetImage.image = icons.at(icons.size() - 1);

    auto& animator = Add<Animator>();
    DescribeHop(animator.AddClip("hop"), targetImage, shadow);
    animator.Play("hop");
    Listen(animator.finished, [this] { OnAnimationFinished(); });
}

void UIPreloaderBouncingBallAnimation::OnAnimationFinished() {
    blobParticle.Play();
    targetImage.image = icons[index];
    // With three icons the pictures run 2, 0, 1, 2, 0, as the constructor shows the last one.
    index = (index + 1) % icons.size();
}

}  // namespace PL
