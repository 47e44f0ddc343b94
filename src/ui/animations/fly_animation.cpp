/*
 * Flies bursts of pooled icons from one place to another. Play makes a shared Burst and launches
 * its icons, each on its own sequence: wait, spring out, pause, fly. Land gives an icon back to
 * the pool, counts it off and runs the callbacks, the last landing also letting go of the
 * rendering hold. The list of flights lets a change of focus pause the sequences and lets
 * destruction clear away icons that are still under another parent.
 */
#include "ui/animations/fly_animation.h"

#include <stdexcept>
#include <utility>

#include "api/device/sound_service.h"
#include "base/json.h"
#include "core/performance/on_demand_rendering.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"

namespace PL {
namespace {

/// A point within a ball, seen from the front: they gather towards the middle, as a heap would.
Vec3 ScatterWithin(float radius, Random& random) {
    // Draws from the cube around the ball until a point falls inside, about two tries on average:
    // (0.9, 0.9, 0) has a length of 1.27 and is drawn again. Dropping z afterwards is what crowds
    // the points towards the middle.
    while (true) {
        const Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (std::hypot(point.x, point.y, point.z) <= 1) {
            return {point.x * radius, point.y * radius, 0};
        }
    }
}

void CallIfSet(const Scope::Callback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void UIFlyAnimationSettingsSO::Attractor::MapJson(JsonFields& f) {
    f("arcStraightness", arcStraightness);
    f("lookMode", lookMode);
    f("ease", ease);
}

void UIFlyAnimationSettingsSO::MapJson(JsonFields& f) {
    f("icon", icon);
    f("iconSize", iconSize);
    f("spawnCount", spawnCount);
    f("defaultCapacity", defaultCapacity);
    f("maxPoolSize", maxPoolSize);
    f("spawnRadius", spawnRadius);
    f("sequentialSpawnDelay", sequentialSpawnDelay);
    f("movementType", movementType);
    f("moveRandomPositionTime", moveRandomPositionTime);
    f("moveRandomPositionEasing", moveRandomPositionEasing);
    f("moveRandomScaleMin", moveRandomScaleMin);
    f("moveRandomScaleMax", moveRandomScaleMax);
    f("moveRandomScaleTime", moveRandomScaleTime);
    f("delayToMoveFromRandomPosition", delayToMoveFromRandomPosition);
    f("delayModeEndMove", delayModeEndMove);
    f("additionRandomDelay", additionRandomDelay);
    f("sequentialDelayEndMove", sequentialDelayEndMove);
    f("additionRandomMoveDuration", additionRandomMoveDuration);
    f("moveToEndPositionTime", moveToEndPositionTime);
    f("moveToEndPositionEasing", moveToEndPositionEasing);
    f("moveToEndScaleEasing", moveToEndScaleEasing);
    f("moveToEndScale", moveToEndScale);
    f("sphericalMovementAttractor", sphericalMovementAttractor);
    // Checked once the fields are filled in: 1000 is still accepted, 1001 throws. The first number
    // decides how many nodes one burst needs, the second how much memory SetSettings reserves at
    // once.
    if (constexpr int mostIcons = 1000; std::max(spawnCount, defaultCapacity) > mostIcons) {
        throw JsonError("spawnCount or defaultCapacity is too large");
    }
}

// What the icons of one burst have in common. Their sequences share ownership of it, so it
// outlives Play. Both points are in the local space of the content node, and `inFlight` starts at
// the number of icons launched.
struct UIFlyAnimationPlayer::Burst {
    Vec3 from;
    Vec3 to;
    int inFlight;
    Callback onItemDestroy;
    Callback onFinished;
    Callback onFlyStarted;
    AnimationToken running;
};

UIFlyAnimationPlayer::UIFlyAnimationPlayer(Node& parent, IOnDemandRendering& rendering, ISoundService& sound,
                                           const Event<bool>& focusChanged)
    : Node(parent), rendering(rendering), sound(sound) {
    Listen(focusChanged, [this](bool hasFocus) {
        for (const Flight& flight : flights) {
            flight.sequence.SetTimeScale(hasFocus ? 1 : 0);
        }
    });
}

void UIFlyAnimationPlayer::SetSettings(UIFlyAnimationSettingsSO value) {
    settings = std::move(value);
    // Pooled icons were built with the earlier image and size, so they are destroyed and TakeIcon
    // builds new ones from the new settings.
    for (Node* icon : std::exchange(pool, {})) {
        icon->Destroy();
    }
    // A negative capacity would turn into a huge number in the cast, hence the floor of 0.
    pool.reserve(static_cast<size_t>(std::max(settings.defaultCapacity, 0)));
}

void UIFlyAnimationPlayer::Play(const Node& spawnPosition, const Node& destination, Node& content,
                                Callback onItemDestroy, Callback onFinished, Callback onFlyStarted) {
    // Comes before the sound, the rendering hold and the first icon, so a bad value throws with
    // nothing begun.
    if (!IsEnumerator(settings.delayModeEndMove) || !IsEnumerator(settings.movementType)) {
        throw std::out_of_range("unknown delay mode or movement type of a fly animation");
    }
    sound.Play(Sound::FlyingCoins, true);
    // The ends are converted once, here: icons go to where the destination stood at this moment,
    // even if it moves during the flight.
    const auto burst = std::make_shared<Burst>(Burst{
        content.ToLocal(spawnPosition.WorldPosition()), content.ToLocal(destination.WorldPosition()), SpawnCount(),
        std::move(onItemDestroy), std::move(onFinished), std::move(onFlyStarted), rendering.Hold()});
    for (int index = 0; index < SpawnCount(); ++index) {
        Node& icon = TakeIcon();
        icon.SetParent(content, false);
        Launch(icon, index, burst);
    }
}

void UIFlyAnimationPlayer::OnDestroy() {
    // Flying icons are children of the content node, so they would not go along with this one. The
    // handle is tested because the content may have taken the icon with it already.
    for (const Flight& flight : flights) {
        if (flight.icon) {
            flight.icon->Destroy();
        }
    }
}

// With the default settings, icon 10 waits 0.8 s, springs out for 0.2 s, rests for 0.1 to 0.2 s
// and flies for 0.5 to 0.7 s, so it lands 1.6 to 1.9 s after Play.
void UIFlyAnimationPlayer::Launch(Node& icon, int index, const std::shared_ptr<Burst>& burst) {
    Random& random = GetScene().random;
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const auto place = static_cast<float>(index);
    // The sequential pause adds to the spawn delay: at 0.08 s for both, icon 10 sets off 1.6 s
    // later than icon 0, apart from the random part of the flight time.
    const float pause = settings.delayModeEndMove == DelayMode::Sequential ? settings.sequentialDelayEndMove * place
                                                                           : draw(settings.additionRandomDelay);
    const float seconds = settings.moveToEndPositionTime + draw(settings.additionRandomMoveDuration);
    const Vec3 spot = burst->from + ScatterWithin(settings.spawnRadius, random);
    const float size = draw({settings.moveRandomScaleMin, settings.moveRandomScaleMax});

    // An icon from the pool still has the position and scale of its last landing.
    icon.position = burst->from;
    icon.scale = Vec3(0);
    const Tween sequence =
        NewSequence()
            .AppendInterval(settings.sequentialSpawnDelay * place)
            .Append(icon.MoveTo(spot, settings.moveRandomPositionTime).SetEase(settings.moveRandomPositionEasing))
            .Join(icon.ScaleTo(size, settings.moveRandomScaleTime).SetEase(settings.moveRandomScaleEasing))
            .AppendInterval(settings.delayToMoveFromRandomPosition + pause)
            .AppendCallback([burst] { CallIfSet(burst->onFlyStarted); })
            .Append(FlyTo(icon, spot, burst->to, seconds))
            .Join(icon.ScaleTo(settings.moveToEndScale, seconds).SetEase(settings.moveToEndScaleEasing))
            .OnComplete([this, burst, landed = Handle(icon)] { Land(landed, *burst); });
    flights.push_back({icon, sequence});
}

Tween UIFlyAnimationPlayer::FlyTo(Node& icon, Vec3 from, Vec3 to, float seconds) const {
    if (settings.movementType == FlyMoveType::Linear) {
        return icon.MoveTo(to, seconds).SetEase(settings.moveToEndPositionEasing);
    }
    // The whole sequence is built before the icon has moved, so the arc starts from the `from`
    // passed in, not from the icon's position at this time.
    const auto& arc = settings.sphericalMovementAttractor;
    const SphericalCurvedPositionAttractor attractor(arc.arcStraightness, arc.lookMode,
                                                     [ease = arc.ease](float t) { return Evaluate(ease, t); });
    // The tweened value is the elapsed time in seconds; the attractor divides it by the duration
    // and applies the ease itself. It is captured by value because the tween runs on after this
    // method has returned.
    return icon.TweenValue(0.0f, seconds, seconds, [&icon, attractor, from, to, seconds](float time) {
        icon.position = attractor.CalculatePosition(from, icon.position, to, seconds, time);
    });
}

void UIFlyAnimationPlayer::Land(const Handle<Node>& icon, Burst& burst) {
    // Counted down before any callback runs: in a burst of 45, the 45th landing reaches 0. An icon
    // that no longer exists is counted too, so the burst can still finish.
    const bool isLast = --burst.inFlight == 0;
    std::erase_if(flights, [&icon](const Flight& flight) { return flight.icon == icon; });
    if (icon) {
        GiveBack(*icon);
    }
    CallIfSet(burst.onItemDestroy);
    if (isLast) {
        // Released ahead of `onFinished`, so the hold has ended by the time the caller's code
        // runs.
        burst.running.Release();
        CallIfSet(burst.onFinished);
    }
}

// Takes the icon returned last, or builds one when the pool is empty. The caller has to set its
// parent, position and scale.
Node& UIFlyAnimationPlayer::TakeIcon() {
    if (pool.empty()) {
        // A bare node around the image, so that its position does not depend on the anchors of whatever it flies in.
        Node& icon = Add<Node>();
        icon.Add<Image>({.image = settings.icon, .size = Vec2(settings.iconSize)});
        return icon;
    }
    Node& icon = *pool.back();
    pool.pop_back();
    icon.SetActive(true);
    return icon;
}

void UIFlyAnimationPlayer::GiveBack(Node& icon) {
    icon.SetActive(false);
    // With a limit of 45, two overlapping bursts of 45 leave 45 icons in the pool, and the others
    // are destroyed.
    if (std::ssize(pool) < settings.maxPoolSize) {
        // Back under the player, a resting icon does not depend on how long the content node
        // lives.
        icon.SetParent(*this, false);
        pool.push_back(&icon);
    } else {
        icon.Destroy();
    }
}

}  // namespace PL
