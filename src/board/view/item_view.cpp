/*
 * Animates a ring through a chain of stages: rise off the stick, fly over, fall, land. Each stage
 * starts the next from its completion callback, so replacing `motion` midway drops the rest of the
 * chain. The path is written to the node's own position through `StartMotion`, while `PlayPose`
 * shapes `body` from a squash, lift and tilt, and the two run side by side. Points arrive in world
 * space and are turned into the parent's space before they are stored. `state` decides which pose
 * plays and whether the ring counts as at rest, and a column must be set before the ring can fall.
 */
#include "board/view/item_view.h"

#include <glm/geometric.hpp>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "board/gameplay_settings.h"
#include "board/skins/settings_providers.h"
#include "board/view/board_art.h"
#include "board/view/board_effects.h"
#include "board/view/board_services.h"
#include "board/view/column_view.h"
#include "core/performance/on_demand_rendering.h"
#include "core/utils/tween_extensions.h"
#include "engine/effects/line.h"
#include "engine/scene/sprite.h"

namespace PL {
namespace {

/// Nearer than this to a stick's axis, and below its hover point, a ring is on that stick.
constexpr float stickReach = 0.05f;
constexpr float largestArc = 0.2f;
constexpr float largestTilt = 16;
constexpr float trailLifetime = 0.16f;

constexpr Vec3 restPose{0};
// Poses hold squash, lift and tilt. A negative squash stretches: -0.07 makes the ring 1.07 times
// as tall and about 0.96 times as wide.
constexpr Vec3 fallingPose{-0.07f, 0, 0};

// Rises from 0 to 1 at the midpoint and returns to 0, so a pose scaled by it starts and ends at
// rest.
float Swell(float t) {
    return std::sin(pi * t);
}

/// Flattens, springs back past its shape, and settles.
float Spring(float t) {
    // Peaks at about 0.8 near t = 0.1, is negative from about 0.27 to 0.73, and reaches 0 at t = 1
    // because of the squared factor.
    return std::sin(2.5f * pi * std::pow(t, 0.7f)) * (1 - t) * (1 - t);
}

}  // namespace

ItemViewBase::ItemViewBase(Node& parent, Item model, const BoardServices& services)
    : Node(parent),
      services(services),
      settings(services.settings.itemView),
      presenter(*this, model, services.itemSettings),
      body(Add()),
      rotationTransform(body.Add()),
      glow(body.Add<Sprite>({.order = BoardArt::ringShine, .active = false})),
      outline(glow.Add<Sprite>()),
      back(rotationTransform.Add<Sprite>({.order = BoardArt::ringBack})),
      front(rotationTransform.Add<Sprite>({.order = BoardArt::ringFront})),
      trail(Add<Trail>({.width = 0.34f, .lifetime = trailLifetime, .order = BoardArt::stickBottom})) {
    // The first highlight has to fade in from nothing, as switching the glow on doesn't reset its
    // opacity.
    glow.opacity = 0;
    trail.SetActive(false);
}

void ItemViewBase::OnDisable() {
    StopTweens();
    poseTween.Kill();
}

void ItemViewBase::UseMainSprite(const RingSprite& sprite, Color shineColor) {
    back.image = sprite.whole;
    front.image = sprite.front;
    glow.image = sprite.glow;
    outline.image = sprite.outline;
    glow.color = shineColor;
    trail.color = shineColor.WithAlpha(0.95f);
}

void ItemViewBase::UseRotation(float degrees) {
    rotationTransform.rotation.y = degrees;
}

void ItemViewBase::SetColumn(ColumnViewBase& newColumn, Node& elementsRoot) {
    // Read before the ring changes parent, because `stickTop` is stored relative to the old one.
    // Adding the old origin, as seen from the new parent, keeps it over the old stick: moving from
    // a parent at x = 1 to one at x = 3 turns an x of 0 into -2. `Travel` can then still take the
    // ring up off the stick it is really on.
    const Vec3 oldOrigin = Parent()->WorldPosition();
    SetParent(elementsRoot);
    if (!column) {
        stickTop = InParent(newColumn.HoverPosition());
    } else if (stickTop) {
        *stickTop += InParent(oldOrigin);
    }
    column = &newColumn;
}

// The ring grows from nothing at the hover point and then drops. Higher indexes wait longer, so a
// column fills one ring after another.
void ItemViewBase::AnimateShow(Vec3 topPosition, Vec3 finalPosition, int index, Callback onComplete, bool notifySound) {
    scale = Vec3(0);
    position = InParent(topPosition);
    SetLifted(true);
    const Landing landing{InParent(finalPosition), index, std::move(onComplete), notifySound};
    StartMotion(ScaleTo(1, settings.showScaleAnimationTime))
        .SetDelay(settings.showSequenceDelayAnimation * static_cast<float>(index))
        .OnComplete([this, landing] { AnimateFallWithShadowTo(landing); });
}

void ItemViewBase::AnimateUp(Vec3 topPosition) {
    const auto& raise = settings.raiseAnimation;
    SetActiveEffectEnabled(true);
    // Set directly, since `AnimateToState` would start a rest pose of its own. The stretch below
    // lasts half as long again as the rise, so hovering starts after the ring has arrived.
    state = AnimationState::Initial;
    PlayPose(raise.duration * 1.5f, 0.03f, [](float t) { return Vec3(-0.12f * Spring(t), 0, 0); }).OnComplete([this] {
        AnimateToState(AnimationState::Idle);
    });
    // A ring rising on its own stick keeps its normal sorting order until it is clear of the tip,
    // so the lift waits for the end.
    Travel(InParent(topPosition), raise.duration).SetEase(raise.ease).OnComplete([this] { SetLifted(true); });
}

void ItemViewBase::AnimateFall(Vec3 finalPosition) {
    SetActiveEffectEnabled(false);
    AnimateFallWithShadowTo({.position = InParent(finalPosition)});
}

void ItemViewBase::AnimateMoveTo(Vec3 finalPosition, Vec3 topPosition, Callback onComplete) {
    SetActiveEffectEnabled(false);
    isMoveAnimationPlaying = true;
    Fly(InParent(topPosition), {.position = InParent(finalPosition), .onComplete = std::move(onComplete)});
}

void ItemViewBase::AnimateMoveFromTo(Vec3 fromTopPosition, Vec3 toTopPosition, Vec3 finalPosition, int index,
                                     Callback onComplete) {
    // Has to be read before `AnimateToState` below overwrites the state.
    const bool wasAtRest = state == AnimationState::Placed;
    SetActiveEffectEnabled(false);
    isMoveAnimationPlaying = true;
    AnimateToState(AnimationState::Initial);

    // A ring that is still on its way somewhere drifts through its wait, where one at rest sits it out.
    const auto& raise = settings.raiseBeforeMoveAnimation;
    // Both cases reach the hover point at the same moment. With index 2, a step of 0.1 s and a
    // raise of 0.2 s, a resting ring waits 0.2 s and rises for 0.2 s, while a moving one travels
    // for the whole 0.4 s.
    const float wait = settings.moveSequenceDelayAnimation * static_cast<float>(index);
    const Landing landing{InParent(finalPosition), index, std::move(onComplete)};
    Travel(InParent(fromTopPosition), wasAtRest ? raise.duration : wait + raise.duration)
        .SetDelay(wasAtRest ? wait : 0)
        .SetEase(raise.ease)
        .OnComplete([this, top = InParent(toTopPosition), landing] { Fly(top, landing); });
}

void ItemViewBase::Bounce(float strength, float delay) {
    if (state == AnimationState::Placed) {
        PlayPose(0.34f, 0.03f, [=](float t) { return Vec3(0.3f * strength * Spring(t), 0, 0); }).SetDelay(delay);
    }
}

void ItemViewBase::Hop(float height, float delay) {
    if (state == AnimationState::Placed) {
        // The first half is the jump, highest at t = 0.25 and slightly stretched. The second half
        // is the squash of the landing, which `Clamp01` holds at 0 until then.
        const auto poseAt = [=](float t) {
            const float air = Swell(Clamp01(t * 2));
            return Vec3(0.16f * Spring(Clamp01(t * 2 - 1)) - 0.06f * air, height * air, 0);
        };
        PlayPose(0.5f, 0.05f, poseAt).SetDelay(delay);
    }
}

void ItemViewBase::Rattle(float stepDuration, float strength, Ease ease) {
    if (state == AnimationState::Placed) {
        poseTween.Kill(true);
        // The hit moves `body` directly rather than through `pose`. Keeping it in `poseTween` lets
        // the next pose replace it.
        poseTween = DOLocalTopHit(body, stepDuration, strength, ease);
    }
}

std::optional<Vec3> ItemViewBase::WayOff(Vec3 target) const {
    const bool isOnStick = stickTop && std::abs(position.x - stickTop->x) < stickReach && position.y < stickTop->y;
    return isOnStick && glm::distance(*stickTop, target) > stickReach ? stickTop : std::nullopt;
}

// Goes in two legs, up to the stick's hover point if the ring must leave that stick, then on to
// the target in an arc. Time is shared by length, so the speed doesn't jump between them: a climb
// of 1 and a crossing of 3 give a `climbShare` of 0.25. Without a climb the share is 0 and the
// first leg, with its division, is skipped.
Tween ItemViewBase::Travel(Vec3 target, float seconds) {
    const Vec3 start = position;
    const Vec3 exit = WayOff(target).value_or(start);
    // True for a ring that just rises to its own hover point. It is still around the stick, so it
    // must not be sorted as lifted on the way.
    const bool staysOnStick = stickTop && glm::distance(*stickTop, target) <= stickReach &&
                              std::abs(start.x - target.x) < stickReach && start.y <= target.y;
    const float climb = glm::distance(start, exit);
    const float climbShare = climb > 0 ? climb / (climb + glm::distance(exit, target)) : 0;
    // A crossing of 1 arcs by 0.16, and from 1.25 on the cap of 0.2 holds. The factor of 4 below
    // makes the arc reach that full height halfway across.
    const float arc = std::min(std::abs(target.x - exit.x) * 0.16f, largestArc);

    return StartMotion(Animate(seconds, [=, this](float t) {
        const float across = InverseLerp(climbShare, 1, t);
        position = t < climbShare ? Lerp(start, exit, t / climbShare) : Lerp(exit, target, across);
        position.y += arc * 4 * across * (1 - across);
        if (t >= climbShare && !staysOnStick) {
            SetLifted(true);
        }
    }));
}

Tween ItemViewBase::StartMotion(const Tween& tween) {
    // Two tweens writing `position` would fight, so the old one stops before the new one takes its
    // place. Callers add delay, ease and callback to the returned tween.
    StopTweens();
    motion = AtFullRate(tween);
    return motion;
}

Tween ItemViewBase::AtFullRate(const Tween& tween) const {
    return services.onDemandRendering.Track(tween);
}

void ItemViewBase::Fly(Vec3 topPosition, Landing landing) {
    const auto& move = settings.moveAnimation;
    // Leans against the direction of travel: 0.5 to the right gives -7 degrees, and beyond about
    // 1.14 either way the limit of 16 applies.
    const float tilt = std::clamp((position.x - topPosition.x) * 14, -largestTilt, largestTilt);
    state = AnimationState::Move;
    PlayPose(move.duration, 0.05f, [tilt](float t) { return Vec3(0.06f, 0, tilt) * Swell(t); });
    SetTrailing(true);
    Travel(topPosition, move.duration).SetEase(move.ease).OnComplete([this, landing = std::move(landing)] {
        AnimateFallWithShadowTo(landing);
    });
}

void ItemViewBase::AnimateFallWithShadowTo(Landing landing) {
    StopTweens();
    SetLifted(false);
    // From here on the ring belongs to its present column's stick, so a later `Travel` leaves by
    // that one.
    stickTop = InParent(column->HoverPosition());
    // There is no distance to fall. The zero bounce has no squash of its own but blends whatever
    // pose is left back to rest, and it needs the `Placed` state set first.
    if (glm::distance(position, landing.position) < 1e-5f) {
        isMoveAnimationPlaying = false;
        state = AnimationState::Placed;
        SetTrailing(false);
        Bounce(0, 0);
        return;
    }
    AnimateToState(AnimationState::FallDown);
    StartMotion(MoveTo(landing.position, settings.dropAnimation.duration))
        .SetEase(settings.dropAnimation.ease)
        .OnComplete([this, landing = std::move(landing)] { Land(landing); });
}

void ItemViewBase::Land(const Landing& landing) {
    // The state and the flags are settled before the callback runs, as it may start another
    // animation on this ring.
    AnimateToState(AnimationState::Placed);
    SetTrailing(false);
    isMoveAnimationPlaying = false;
    if (landing.notifySound) {
        NotifyUserWithSound(landing.index);
    }
    if (landing.onComplete) {
        landing.onComplete();
    }
}

void ItemViewBase::AnimateToState(AnimationState value) {
    state = value;
    if (state == AnimationState::Placed) {
        Bounce(1, settings.dropAnimationOffset);
    } else if (state == AnimationState::Idle) {
        const auto hover = [](float t) {
            // Bobs twice, by up to 0.022, for each sway of 2.5 degrees to either side. Lift and
            // tilt are both 0 at either end, so the endless loop has no seam.
            return Vec3(0, 0.011f * (1 - std::cos(4 * pi * t)), 2.5f * std::sin(2 * pi * t));
        };
        PlayPose(2.6f, 0, hover).SetLoops(endless);
    } else {
        const Vec3 target = state == AnimationState::FallDown ? fallingPose : restPose;
        PlayPose(0.08f, 0.08f, [target](float) { return target; });
    }
}

Tween ItemViewBase::PlayPose(float seconds, float blendSeconds, std::function<Vec3(float)> poseAt) {
    poseTween.Kill();
    const auto apply = [=, this, from = pose, poseAt = std::move(poseAt)](float t) {
        // `from` is the pose at the moment of the change, so an interrupted animation doesn't
        // jump. The ease is linear, which makes `t * seconds` the elapsed time: a bounce of 0.34 s
        // with a 0.03 s blend is fully its own from about t = 0.09. A blend of 0 applies the new
        // pose at once.
        pose = Lerp(from, poseAt(t), blendSeconds > 0 ? Clamp01(t * seconds / blendSeconds) : 1);
        // A ring is flattened against what it stands on, not about its middle.
        body.scale = {1 + pose.x * 0.55f, 1 - pose.x, 1};
        // Lowering the middle by as much as the half height shrinks keeps the underside in place.
        body.position.y = pose.y - pose.x * BoardArt::halfRingHeight;
        body.rotation.z = pose.z;
    };
    poseTween = Animate(seconds, apply).SetEase(Ease::Linear);
    // A ring may hover for minutes, and slowly enough for every second frame.
    return state == AnimationState::Idle ? poseTween : AtFullRate(poseTween);
}

void ItemViewBase::SetActiveEffectEnabled(bool isEnabled) {
    highlightFade.Kill();
    // A glow that is already off needs no fade out. Otherwise the node stays active until the fade
    // is done, or it would vanish at once.
    if (isEnabled || glow.IsActive()) {
        glow.SetActive(true);
        highlightFade = glow.FadeTo(isEnabled ? 1 : 0, 0.1f).OnComplete([=, this] { glow.SetActive(isEnabled); });
    }
}

void ItemViewBase::SetLifted(bool isLifted) {
    sortingOrder = isLifted ? BoardArt::additionSortingOrderCount : 0;
}

void ItemViewBase::SetTrailing(bool isTrailing) {
    // A switch-off still pending from the last move would cut the new trail short. When a move
    // ends, emission stops at once, but the node stays on for one trail lifetime so that the
    // streak can run out.
    trailEnd.Kill();
    trail.emitting = isTrailing && isTrailEnabled;
    if (isTrailing) {
        trail.SetActive(true);
    } else {
        trailEnd = DelayedCall(trailLifetime, [this] { trail.SetActive(false); });
    }
}

void ItemViewBase::NotifyUserWithSound(int index) const {
    if (isFirstElement) {
        services.soundService.Play(Sound::ItemMoveDownEmpty);
    } else {
        services.soundService.PlayItemDown(index);
    }
    services.feedbackService.CustomVibrate(FeedbackType::LightImpact);
}

QuestionItemView::QuestionItemView(Node& parent, Item model, const BoardServices& services)
    : ItemViewBase(parent, model, services),
      mark(body.Add({.active = false})),
      markBack(mark.Add<Sprite>({.order = BoardArt::ringBack})),
      markFront(mark.Add<Sprite>({.order = BoardArt::ringFront})) {}

void QuestionItemView::UseMainSprite(const RingSprite& sprite, Color shineColor) {
    rotationTransform.SetActive(!presenter.IsHidden());
    if (!presenter.IsHidden()) {
        ItemViewBase::UseMainSprite(sprite, shineColor);
        return;
    }
    // A fade still running from an earlier reveal would switch the mark off again when it
    // completed.
    markFade.Kill();
    mark.SetActive(true);
    mark.opacity = 1;
    markBack.image = sprite.whole;
    markFront.image = sprite.front;
}

void QuestionItemView::SetVisibility(bool isHidden) {
    // The presenter's old state is needed here, so this comes before the call that replaces it. A
    // ring that was already showing its colour gets no second burst.
    const bool isRevealed = presenter.IsHidden() && !isHidden;
    presenter.SetVisibility(isHidden);
    if (isRevealed) {
        markFade = mark.FadeTo(0, settings.changeMaterialAnimationTime).OnComplete([this] { mark.SetActive(false); });
        CreateAndPlayUnlockedParticle();
    }
}

void QuestionItemView::CreateAndPlayUnlockedParticle() {
    // It stays behind if the ring is moved on at once.
    const ParticleSystem::Props props = RevealBurst(services.itemSettings.GetColorFor(presenter.ColorId()));
    auto& burst = Parent()->Add<ParticleSystem>(props);
    burst.position = position;
    burst.Play();
    // Waits for the longest-lived particle before removing the system.
    burst.Destroy(props.lifetime.max);
}

}  // namespace PL
