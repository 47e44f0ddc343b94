#pragma once

#include <vector>

#include "engine/scene/sprite.h"

namespace PL {

class Animator;

/// A value that can be raised for a while and then put back.
class IValueCache {
public:
    virtual ~IValueCache() = default;

    virtual void Increase(int value) = 0;
    virtual void Reset() = 0;
};

/// Lifts a node, which must outlive it, over others.
class SortingOrderChanger final : public IValueCache {
public:
    explicit SortingOrderChanger(Node& renderer) : renderer(renderer), initialValue(renderer.sortingOrder) {}

    void Increase(int value) override { renderer.sortingOrder += value; }
    void Reset() override { renderer.sortingOrder = initialValue; }

private:
    Node& renderer;
    int initialValue;
};

/// Lifts several nodes together.
class SortingOrderGroupChanger final : public IValueCache {
public:
    explicit SortingOrderGroupChanger(const std::vector<Node*>& renderers);

    void Increase(int value) override;
    void Reset() override;

private:
    std::vector<SortingOrderChanger> changers;
};

/// A sprite that fades in and out. A new fade takes over from wherever the last one got to.
class SpriteView : public Sprite {
public:
    using Sprite::Sprite;

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    virtual void ShowAnimated();
    virtual void HideAnimated();

    float showAnimationDuration = 0.25f;
    float hideAnimationDuration = 0.25f;

private:
    Tween mainTween;
};

/// Switches an animator off when its clip has played, so that a one-time animation costs nothing afterwards.
class AnimationFinishDisabler : public Node {
public:
    AnimationFinishDisabler(Node& parent, Animator& animator);

    void OnAnimationFinished();

private:
    Handle<Animator> animator;
};

/// Turns like a ball that rolls as far as its target slides sideways.
class BallRotateBehaviour : public Node {
public:
    BallRotateBehaviour(Node& parent, Node& target, float radius, Vec3 axis = {0, 0, -1});

protected:
    void OnUpdate() override;

private:
    Handle<Node> target;
    float radius;
    Vec3 axis;
    float lastPosition;
};

}  // namespace PL
