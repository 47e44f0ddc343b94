#pragma once

#include <functional>
#include <optional>

#include "board/presenters/item_presenter.h"
#include "engine/scene/node.h"

namespace PL {

class ColumnViewBase;
class Sprite;
class Trail;
struct BoardServices;
struct ItemViewSettings;

/// A ring on the board. It travels from column to column and is never rebuilt. Its own position follows the path of a
/// move, while a body below it squashes, tilts and bobs, so that neither kind of motion can leave the other astray.
///
/// Points are in the world. Each animation replaces the one before, along with that one's callback.
class ItemViewBase : public Node, public IItemView {
public:
    enum class AnimationState { Initial, Idle, Placed, Move, FallDown };

    ItemViewBase(Node& parent, Item model, const BoardServices& services);

    void UseMainSprite(const RingSprite& sprite, Color shineColor) override;
    void UseRotation(float degrees) override;
    void UpdateView() { presenter.SetupView(); }

    /// Joins a column without moving on screen.
    void SetColumn(ColumnViewBase& newColumn, Node& elementsRoot);
    ColumnViewBase* GetColumn() const { return column; }

    void AnimateShow(Vec3 topPosition, Vec3 finalPosition, int index, Callback onComplete, bool notifySound);
    void AnimateUp(Vec3 topPosition);
    void AnimateFall(Vec3 finalPosition);
    /// For the first ring of a move.
    void AnimateMoveTo(Vec3 finalPosition, Vec3 topPosition, Callback onComplete);
    /// For the later ones, which follow it off their stick one by one.
    void AnimateMoveFromTo(Vec3 fromTopPosition, Vec3 toTopPosition, Vec3 finalPosition, int index,
                           Callback onComplete);

    /// These three stir only a ring that is at rest. `Bounce` gives under a weight, with a strength of up to 1.
    void Bounce(float strength, float delay);
    void Hop(float height, float delay);
    void Rattle(float stepDuration, float strength, Ease ease);

    void SetTrailEnabled(bool isEnabled) { isTrailEnabled = isEnabled; }
    bool IsMoveAnimationPlaying() const { return isMoveAnimationPlaying; }
    const ItemPresenter& Presenter() const { return presenter; }

    /// It stands at the bottom of its column, and so lands with another sound.
    bool isFirstElement = false;

protected:
    void OnStart() override { presenter.SetupView(); }
    void OnDisable() override;

    const BoardServices& services;
    const ItemViewSettings& settings;
    ItemPresenter presenter;
    Node& body;
    Node& rotationTransform;

private:
    struct Landing {
        /// In the parent's space, which a shake of the column leaves alone.
        Vec3 position{0};
        int index = 0;
        Callback onComplete;
        bool notifySound = true;
    };

    Vec3 InParent(Vec3 world) const { return Parent()->ToLocal(world); }
    /// Where to rise to before going anywhere else, if the ring is on a stick other than the one under `target`.
    std::optional<Vec3> WayOff(Vec3 target) const;
    Tween Travel(Vec3 target, float seconds);
    Tween StartMotion(const Tween& tween);
    /// Has every frame drawn for as long as the tween lives.
    Tween AtFullRate(const Tween& tween) const;
    void Fly(Vec3 topPosition, Landing landing);
    void AnimateFallWithShadowTo(Landing landing);
    void Land(const Landing& landing);
    void AnimateToState(AnimationState value);
    /// `poseAt` gives squash, lift and tilt over 0 to 1, into which the present pose blends.
    Tween PlayPose(float seconds, float blendSeconds, std::function<Vec3(float)> poseAt);
    void SetActiveEffectEnabled(bool isEnabled);
    void SetLifted(bool isLifted);
    void SetTrailing(bool isTrailing);
    void StopTweens() { motion.Kill(); }
    void NotifyUserWithSound(int index) const;

    Sprite& glow;
    Sprite& outline;
    Sprite& back;
    Sprite& front;
    Trail& trail;
    ColumnViewBase* column = nullptr;
    /// The hover point, in the parent's space, of the stick that the ring was last dropped on.
    std::optional<Vec3> stickTop;
    AnimationState state = AnimationState::Placed;
    Vec3 pose{0};
    Tween motion;
    Tween poseTween;
    Tween highlightFade;
    Tween trailEnd;
    bool isTrailEnabled = true;
    bool isMoveAnimationPlaying = false;
};

/// A ring that always shows its colour.
class DefaultItemView final : public ItemViewBase {
public:
    DefaultItemView(Node& parent, Item model, const BoardServices& services) : ItemViewBase(parent, model, services) {}
};

/// A ring of a question level. While it is hidden nothing of its own look is drawn; when it is revealed the question
/// mark fades off it in a burst of its colour.
class QuestionItemView final : public ItemViewBase {
public:
    QuestionItemView(Node& parent, Item model, const BoardServices& services);

    void UseMainSprite(const RingSprite& sprite, Color shineColor) override;
    void SetVisibility(bool isHidden);

private:
    void CreateAndPlayUnlockedParticle();

    Node& mark;
    Sprite& markBack;
    Sprite& markFront;
    Tween markFade;
};

}  // namespace PL
