/*
 * Draws a car under repair and animates its accent, its departure and the arrival of the next box.
 * The view lays the repaired picture over the worn one, and the mask turns a percentage into the
 * place of the seam between them. The animator works on the view's widgets from outside and keeps
 * one tween for each kind of move, so that a move can be restarted or finished without touching
 * the others. Two small labels show the percentage and the rarity.
 */
#include "daily/workshop/view/car_view.h"

#include <algorithm>

#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"
#include "engine/effects/particle_system.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

// The mask's default edge runs from -40 to 900, which is 40 beyond this width on either side.
constexpr Vec2 carSize{860, 430};

/// The name of a rarity in the art and in the texts.
const char* NameOf(WorkshopItemRarity rarity) {
    switch (rarity) {
    case WorkshopItemRarity::Common:
        return "common";
    case WorkshopItemRarity::Rare:
        return "rare";
    case WorkshopItemRarity::Unique:
        return "unique";
    case WorkshopItemRarity::Exotic:
        return "exotic";
    }
    // Reached only by a value outside the four above, which is then drawn as common.
    return "common";
}

ParticleSystem::Props Sparkles() {
    return {.images = {"ui/sparkle"},
            .loop = true,
            .duration = 1,
            .rate = 14,
            .area = {760, 300},
            .lifetime = {0.6f, 1.1f},
            .speed = {10, 40},
            .size = {30, 64},
            .spin = {-90, 90},
            .color = Theme::cream,
            .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
            .additive = true};
}

// The emitter hangs on the car and moves with it, so the puffs live in world space to stay behind
// on the road.
ParticleSystem::Props Smoke() {
    return {.images = {"workshop/smoke"},
            .loop = true,
            .duration = 0.2f,
            .rate = 30,
            .area = {60, 40},
            .direction = 180,
            .spread = 50,
            .lifetime = {0.5f, 0.9f},
            .speed = {120, 260},
            .drag = 2,
            .size = {60, 130},
            .spin = {-60, 60},
            .color = Theme::white.WithAlpha(0.8f),
            .sizeOverLife = {{0, 0.4f}, {1, 1.4f}},
            .worldSpace = true};
}

/// A puff of sparks around the next car's box as it pops up.
ParticleSystem::Props BoxAppear() {
    return {.images = {"ui/sparkle"},
            .duration = 0.1f,
            .burst = 22,
            .area = {300, 260},
            .direction = 90,
            .spread = 360,
            .lifetime = {0.5f, 0.9f},
            .speed = {220, 520},
            .drag = 2,
            .size = {26, 56},
            .spin = {-200, 200},
            .palette = {Theme::white, Theme::gold, Theme::cream},
            .sizeOverLife = {{0, 1}, {1, 0}},
            .additive = true};
}

}  // namespace

// Both the clip and the picture inside it are held by their left edge. Widening the clip therefore
// uncovers more on the right, while the repaired car, which has its full size from the start,
// stays exactly over the worn one.
UICarMask::UICarMask(Node& parent, Vec2 carSize)
    : Widget(parent, {.size = carSize}),
      clip(Add<Widget>({.anchor = Anchor::left, .pivot = {0, 0.5f}})),
      repaired(clip.Add<Image>({.size = carSize, .anchor = Anchor::left, .pivot = {0, 0.5f}})),
      edge(Add<Image>({.image = "workshop/mask_edge"})),
      carSize(carSize) {
    clip.clipsChildren = true;
    SetEdge(startPosition.x);
}

void UICarMask::InitMask(const WorkshopGraphicsSettings& settings) {
    startPosition = settings.startMaskPosition;
    maxPosition = settings.maxMaskPosition;
    repaired.SetImage(settings.sprite);
    // A tween left from the previous car would go on moving the edge after it has been put at the
    // new start.
    running.Kill();
    SetEdge(startPosition.x);
}

// Maps the percentage onto the way from start to end, which may reach beyond the car. With -40 and
// 900, 50 gives -40 + 940 * 0.5 = 430, the middle of the car, while 4 gives -2.4, where nothing is
// uncovered yet, and 96 gives 862.4, where the whole car is.
void UICarMask::UpdateProgress(float percent, float duration) {
    const float t = std::clamp(percent / 100, 0.0f, 1.0f);
    const float target = startPosition.x + (maxPosition.x - startPosition.x) * t;
    running.Kill();
    if (duration <= 0) {
        SetEdge(target);
        return;
    }
    // Starts from where the edge is now, so an update that comes during an earlier one goes on
    // from there without a jump.
    running = TweenValue(edgeX, target, duration, [this](float x) { SetEdge(x); });
}

void UICarMask::SetEdge(float x) {
    // Kept unclamped, since the next tween starts from it; only what is drawn is held within the
    // car.
    edgeX = x;
    // The clip counts from the car's left side and the glow from its centre: an x of 430 makes the
    // clip 430 wide and puts the glow at 0.
    clip.size = {std::clamp(x, 0.0f, carSize.x), carSize.y};
    // The glow rides on the seam, and fades at either end, where there is no seam to see.
    edge.SetAt({std::clamp(x, 0.0f, carSize.x) - carSize.x / 2, 0});
    edge.opacity = x > 0 && x < carSize.x ? 1.0f : 0.0f;
}

UICarView::UICarView(Node& parent)
    : UIView(parent, {.size = carSize}),
      carContainer(Add<Widget>({.size = carSize})),
      worn(carContainer.Add<Image>({.size = carSize})),
      carMask(carContainer.Add<UICarMask>(carSize)),
      boxContainer(Add<Widget>({.size = {460, 420}})) {
    boxContainer.Add<Image>({.image = "workshop/box", .at = {0, -10}});
    boxContainer.opacity = 0;
}

// InitMask puts the edge back to the start, so the progress has to come after it. The zero
// duration shows the stored percentage at once instead of playing the repair again.
void UICarView::InitView(const WorkshopGraphicsSettings& settings, int percent) {
    worn.SetImage(settings.sprite + "_worn");
    carMask.InitMask(settings);
    carMask.UpdateProgress(static_cast<float>(percent), 0);
    ResetView();
}

// Undoes what the animator and ShowOnlyContainer leave behind: a car driven out of place, scaled
// by its accent or switched off.
void UICarView::ResetView() {
    carContainer.SetActive(true);
    carContainer.SetAt({0, 0});
    carContainer.scale = Vec3(1);
    carContainer.opacity = 1;
}

void UICarView::Show() {
    UIView::Show();
    boxContainer.opacity = 0;
}

// Switches the car off and shows the box at its full size. Show hides the box again but does not
// switch the car on; that is left to ResetView, which InitView calls too.
void UICarView::ShowOnlyContainer() {
    UIView::Show();
    carContainer.SetActive(false);
    boxContainer.opacity = 1;
    boxContainer.SetAt({0, 0});
    boxContainer.scale = Vec3(1);
}

UICarAnimator::UICarAnimator(Node& parent, UICarView& carView, Widget& container, const CarAnimatorSettings& settings)
    : Node(parent),
      carView(carView),
      container(container),
      settings(settings),
      shine(carView.Add<Image>({.image = "workshop/shine", .at = {0, 0}, .color = Theme::gold.WithAlpha(0.9f)})),
      tyreTread(carView.Add<Image>({.image = "workshop/tyre_tread", .at = {250, -200}})),
      sparkles(carView.Add<Widget>()),
      smoke(carView.carContainer.Add<Widget>({.at = {-400, -150}})),
      boxAppear(carView.Add<ParticleSystem>(BoxAppear())) {
    shine.opacity = 0;
    // The shine and the tyre marks were added after the car, and go to places 0 and 1 to be drawn
    // behind it.
    shine.SetSiblingIndex(0);
    tyreTread.opacity = 0;
    tyreTread.SetSiblingIndex(1);
    // As the fill shrinks, the part on the right is the last to remain, which is the side the car
    // leaves by.
    tyreTread.fillOrigin = FillOrigin::Right;
    sparkles.Add<ParticleSystem>(Sparkles());
    smoke.Add<ParticleSystem>(Smoke());
    sparkles.SetActive(false);
    // The sparkles of a finished car go on while the player is there to see them.
    sparkles.Add<UIIdleMotion>([this](bool moves) {
        sparkles.ForEach<ParticleSystem>([moves](ParticleSystem& stars) { moves ? stars.Play() : stars.Stop(); });
    });
}

void UICarAnimator::PlayAccentAnimation() {
    accentSequence.Kill();
    Widget& car = carView.carContainer;
    // The three moves of the shine are joined to the car's, so all four start together. The shine
    // ends at a quarter of shineYPosition: -180 / 4 = -45.
    accentSequence = NewSequence()
                         .Append(car.ScaleTo(Vec3(accentScale, 1), duration).SetEase(Ease::OutElastic, 0.2f, 0.3f))
                         .Join(shine.FadeTo(1, duration))
                         .Join(shine.MoveTo(Vec2(0, shineYPosition / 4), duration))
                         .Join(shine.ScaleTo(shineScale, duration));
}

// The departure and the arrival are separate sequences that start together; the box waits out its
// own interval and not the end of the drive. Both callbacks belong to the box's sequence.
void UICarAnimator::PlayUnlockAnimation(Callback callback, Callback callbackToNewCarSound) {
    sparkles.SetActive(false);
    DriveAway();
    BringNextBox(std::move(callback), std::move(callbackToNewCarSound));
}

void UICarAnimator::DriveAway() {
    carSequence.Kill();
    smoke.ForEach<ParticleSystem>([](ParticleSystem& puffs) { puffs.Play(); });
    tyreTread.fillAmount = 1;
    Widget& car = carView.carContainer;
    // The wearing of the marks starts at 0.5 s and takes as long as the drive, so with a drive of
    // 0.75 s the sequence ends at 1.25 s. The smoke is told to stop only then, half a second after
    // the car has reached its end.
    carSequence =
        NewSequence()
            .Append(car.MoveTo(carEndPosition, driveDuration).SetEase(Ease::InOutSine))
            .Join(shine.FadeTo(0, driveDuration / 2))
            .Join(tyreTread.FadeTo(1, driveDuration / 2))
            // The marks stay on the ground, and wear away from behind after the car.
            .Insert(0.5f,
                    tyreTread.TweenValue(1.0f, 0.0f, driveDuration, [this](float left) { tyreTread.fillAmount = left; })
                        .SetEase(Ease::InOutSine))
            .OnComplete([this] { smoke.ForEach<ParticleSystem>([](ParticleSystem& puffs) { puffs.Stop(); }); });
}

void UICarAnimator::BringNextBox(Callback callback, Callback callbackToNewCarSound) {
    containerSequence.Kill();
    // In order: a wait, the hidden and halved box with its sparks and sound, a second wait, the
    // growth, a last wait, and the final callback. The container keeps its look until the first
    // wait is over, as it is hidden inside the sequence and not before it. Either callback may be
    // empty.
    containerSequence = NewSequence()
                            .AppendInterval(settings.prependContainerInterval)
                            .AppendCallback([this, sound = std::move(callbackToNewCarSound)] {
                                container.opacity = 0;
                                container.scale = Vec3(0.5f);
                                boxAppear.Play();
                                if (sound) {
                                    sound();
                                }
                            })
                            .AppendInterval(settings.scaleDelay)
                            .Append(container.FadeTo(1, settings.containerAnimationDuration / 2))
                            .Join(container.ScaleTo(1, settings.containerAnimationDuration)
                                      .SetEase(Ease::OutElastic, settings.containerAmplitude, settings.containerPeriod))
                            .AppendInterval(settings.appendContainerInterval)
                            .OnComplete([done = std::move(callback)] {
                                if (done) {
                                    done();
                                }
                            });
}

// The box comes last, so its final callback finds the accent and the drive already finished. The
// bounce is not among them and plays on.
void UICarAnimator::Skip() {
    accentSequence.Complete();
    carSequence.Complete();
    containerSequence.Complete();
}

void UICarAnimator::PlayBounce() {
    // Calls that come during a bounce are dropped, so a quick row of them does not keep restarting
    // it. One bounce takes 0.4 s, up to 1.025 and back to 1.
    if (bounceSequence.IsActive()) {
        return;
    }
    Widget& car = carView.carContainer;
    bounceSequence = NewSequence()
                         .Append(car.ScaleTo(1 + carBounceScale, carBounceDuration / 2))
                         .Append(car.ScaleTo(1, carBounceDuration / 2));
}

void UICarAnimator::PlayCompleteEffects() {
    sparkles.SetActive(true);
    sparkles.ForEach<ParticleSystem>([](ParticleSystem& stars) { stars.Play(); });
    // Set at once, without a tween; the place and scale of the shine stay as they are.
    shine.opacity = 1;
}

UIProgressLabel::UIProgressLabel(Node& parent, const Props& place)
    : Widget(parent, place),
      progressText(Add<Panel>({.size = {210, 92}, .style = PanelStyle::Pill, .radius = 46})
                       .Add<Label>({.width = 180, .style = TextStyle::Title, .wrap = false})) {}

void UIProgressLabel::UpdateProgress(int percent) {
    progressText.SetText(std::to_string(percent) + "%");
}

UIRarityLabel::UIRarityLabel(Node& parent, const Props& place)
    : Widget(parent, place),
      labelImage(Add<Image>({.image = "workshop/rarity_common"})),
      labelText(labelImage.Add<Label>({.at = {0, 4}, .width = 300, .style = TextStyle::Title, .wrap = false})) {}

void UIRarityLabel::Init(WorkshopItemRarity rarity) {
    // One name picks both the plate and the text: Rare leads to "workshop/rarity_rare" and
    // "workshop.rarity.rare". A new rarity needs both, besides its case in NameOf.
    const std::string name = NameOf(rarity);
    labelImage.SetImage("workshop/rarity_" + name);
    labelText.SetText(Localize("workshop.rarity." + name));
}

}  // namespace PL
