#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/scope.h"
#include "engine/render/transform.h"

namespace PL {

class Painter;
class Scene;
class Widget;

/// Which camera sees a node. A node on another layer than the default takes its descendants along.
enum class Layer : uint8_t { Default, Preview };

/// A box in a node's own space that rays can hit.
struct BoxCollider {
    Vec3 center{0};
    Vec3 size{1};
};

/// A thing in the scene: a place, children and a life. Its parent owns it, and anyone who may
/// outlive it holds a `Handle`. y is up and +z leads away from the camera.
///
/// A node is built by `Add`, and enabled as soon as its constructor has returned, parents before
/// children. It starts later: after the call that made it, but before it is first drawn. An exception
/// from any of its callbacks is reported and ends only that call.
class Node : public Scope {
public:
    struct Props {
        std::string name;
        Vec3 at{0};
        Vec3 scale{1};
        int order = 0;
        bool active = true;
    };

    /// A template, since `Node(Node&)` would be a copy constructor.
    template <std::derived_from<Scope> Parent>
    explicit Node(Parent& parent) : Node(parent, Props{}) {}
    Node(Node& parent, Props props);
    virtual ~Node();

    /// Makes `T(*this, args...)` the last child.
    template <class T = Node, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    template <class T = Node>
    T& Add(typename T::Props props) {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::move(props))));
    }

    /// The node and its descendants live on to the end of the frame in which the delay runs out.
    void Destroy(float delay = 0);
    /// For an owner that is going away. Never from a callback of the node or of a descendant.
    void DestroyNow();
    /// Destroyed, or to be at the end of this frame.
    bool IsDying() const { return dying; }

    void SetActive(bool value);
    bool IsActive() const { return active; }
    /// Active, and so are all its ancestors.
    bool IsEnabled() const { return enabled; }
    /// For the subscriptions, tasks and tweens that end when the node is disabled.
    Scope& WhileEnabled();

    Scene& GetScene() const { return scene; }
    Node* Parent() const { return parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return children; }
    /// Becomes the last child of `newParent`, by default without moving, turning or growing on screen.
    void SetParent(Node& newParent, bool keepWorldPlace = true);
    bool IsWithin(const Node& ancestor) const;

    size_t SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means the last place.
    void SetSiblingIndex(size_t index);
    void MoveToFront() { SetSiblingIndex(SIZE_MAX); }

    /// The nearest `T` among this node and its ancestors.
    template <class T>
    T* FindInParents() {
        T* self = dynamic_cast<T*>(this);
        return self != nullptr || parent == nullptr ? self : parent->FindInParents<T>();
    }
    template <class T>
    const T* FindInParents() const {
        const T* self = dynamic_cast<const T*>(this);
        return self != nullptr || parent == nullptr ? self : std::as_const(*parent).FindInParents<T>();
    }

    /// Visits every `T` among this node and its descendants, active or not, parents first.
    template <class T = Node, class F>
    void ForEach(F&& visit) {
        if (T* self = dynamic_cast<T*>(this)) {
            visit(*self);
        }
        for (size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert): `visit` may add children
            children[i]->ForEach<T>(visit);
        }
    }

    /// The node as one of the canvas's widgets, or null. Cheaper than a `dynamic_cast`, which the probe of the canvas
    /// for every press would otherwise make at each of its nodes.
    virtual Widget* AsWidget() { return nullptr; }
    virtual const Widget* AsWidget() const { return nullptr; }

    /// Overridden by nodes that are also placed by something other than `position`, such as anchors.
    virtual Transform LocalTransform() const { return Transform::From(position, rotation, scale); }
    Transform WorldTransform() const;
    Vec3 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec3 target);
    Vec3 ToWorld(Vec3 local) const { return WorldTransform().Point(local); }
    Vec3 ToLocal(Vec3 world) const { return WorldTransform().Inverse().Point(world); }

    Tween MoveTo(Vec3 target, float seconds) { return TweenTo(position, target, seconds); }
    /// Stays on course if the node changes its parent on the way.
    Tween MoveToWorld(Vec3 target, float seconds);
    Tween RotateTo(Vec3 degrees, float seconds) { return TweenTo(rotation, degrees, seconds); }
    Tween ScaleTo(Vec3 target, float seconds) { return TweenTo(scale, target, seconds); }
    Tween ScaleTo(float target, float seconds) { return ScaleTo(Vec3(target), seconds); }
    Tween FadeTo(float target, float seconds) { return TweenTo(opacity, target, seconds); }

    std::string name;
    Vec3 position{0};
    /// Degrees; positive z is anticlockwise.
    Vec3 rotation{0};
    Vec3 scale{1};
    /// Multiplies down the tree.
    float opacity = 1;
    /// Adds up down the tree. Higher orders are drawn on top; equal ones far to near, then in tree order.
    int sortingOrder = 0;
    Layer layer = Layer::Default;
    std::optional<BoxCollider> collider;
    /// Drawn, with all below it, over the whole window rather than the game's frame: for what lies behind the game,
    /// such as its scenery and the backdrop of a screen. A widget that bleeds also grows by the window's margins, and
    /// so should fill a parent as large as the frame.
    bool bleeds = false;

protected:
    virtual void OnEnable() {}
    /// Once, after the node was first enabled.
    virtual void OnStart() {}
    /// Every frame, after the timers, the tweens and the input. A class that leaves it out costs no call after the
    /// first, which a still game makes for every node it catches up on: so an override never calls this one.
    virtual void OnUpdate() { updatesNothing = true; }
    /// After every node's `OnUpdate`: for what follows or arranges others. Likewise.
    virtual void OnLateUpdate() { lateUpdatesNothing = true; }
    virtual void OnDisable() {}
    /// The whole tree is still there, disabled. Afterwards the node's tasks, tweens and handles end.
    virtual void OnDestroy() {}
    /// Called before the children's, and not on every frame. It must not change the tree.
    virtual void Draw(Painter& /*painter*/) {}

private:
    friend class Scene;

    /// A root.
    explicit Node(Scene& scene);

    static Node& Adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> Detach();
    void Refresh();
    void NotifyDestroyed();
    void EndSubtree();
    /// `step` may change the list of children, and must do nothing the second time round.
    void PassDown(void (Node::*step)());

    Scene& scene;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::unique_ptr<Scope> whileEnabled;
    /// Its place in the scene's list of enabled nodes.
    size_t slot = 0;
    unsigned childChanges = 0;
    bool active = true;
    bool built = false;
    bool enabled = false;
    bool started = false;
    bool updatesNothing = false;
    bool lateUpdatesNothing = false;
    bool dying = false;
    bool destroyed = false;
};

/// Ties a node to an owner outside the tree, such as a context. As a member, declare it after all
/// that the node uses, so that the node goes first.
template <class T = Node>
class OwnedNode {
public:
    OwnedNode(T& node) : node(node) {}
    OwnedNode(const OwnedNode&) = delete;
    OwnedNode& operator=(const OwnedNode&) = delete;
    ~OwnedNode() {
        if (node) {
            node->DestroyNow();
        }
    }

    T& operator*() const { return *node; }
    T* operator->() const { return node.Get(); }

private:
    Handle<T> node;
};

}  // namespace PL
