/*
 * Keeps the tree of nodes: who owns whom, where each stands and whether it is enabled. A new node
 * knows its parent from the start but joins the parent's list only in Adopt, which marks it built
 * and lets Refresh enable it with its children. `enabled` changes in Refresh alone, so activation,
 * moves and destruction all lead there. Destroy only queues the node with the scene, which later
 * calls DestroyNow to disable, notify, end tasks and delete, in that order.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace PL {
namespace {

/// Exact while the ancestors all turn about one axis, which is all that flat art asks for.
Vec3 SummedRotation(const Node* node) {
    return node == nullptr ? Vec3(0) : node->rotation + SummedRotation(node->Parent());
}

}  // namespace

Node::Node(Node& parent, Props props)
    : Scope(parent.scheduler),
      name(std::move(props.name)),
      position(props.at),
      scale(props.scale),
      sortingOrder(props.order),
      scene(parent.scene),
      parent(&parent),
      active(props.active) {}

Node::Node(Scene& scene) : Scope(scene.scheduler), scene(scene), built(true) {}

Node::~Node() {
    EndAll();
    while (!children.empty()) {
        const std::unique_ptr<Node> last = std::move(children.back());
        children.pop_back();
    }
}

void Node::Destroy(float delay) {
    if (delay > 0) {
        // The timer belongs to the node's own scope, so it ends with the node if that goes sooner.
        After(delay, [this] { Destroy(); });
    } else if (!std::exchange(dying, true)) {
        scene.doomed.emplace_back(this);
    }
}

void Node::DestroyNow() {
    // Clearing `built` makes the Refresh below disable the whole subtree, and turns away a second
    // call made from a callback.
    if (destroyed || !std::exchange(built, false)) {
        return;
    }
    dying = true;
    Refresh();
    NotifyDestroyed();
    EndSubtree();
    if (parent != nullptr) {
        // The returned owner is dropped at once, which deletes this node, so nothing may follow. A
        // root is a member of its scene and stays.
        Detach();
    }
}

void Node::SetActive(bool value) {
    active = value;
    Refresh();
}

Scope& Node::WhileEnabled() {
    if (!whileEnabled) {
        whileEnabled = std::make_unique<Scope>(scheduler);
    }
    return *whileEnabled;
}

void Node::SetParent(Node& newParent, bool keepWorldPlace) {
    if (parent == nullptr || newParent.IsWithin(*this)) {
        throw std::logic_error("A node cannot become its own descendant");
    }
    if (destroyed || (dying && !built)) {
        // Asked from one of its last callbacks, which is too late to get away.
        return;
    }
    const Vec3 worldPosition = WorldPosition();
    Node& oldParent = *parent;
    // A node still in its constructor is in no list yet: only its parent changes, and Adopt then
    // puts it under the new one.
    std::unique_ptr<Node> self = built ? Detach() : nullptr;
    parent = &newParent;
    if (keepWorldPlace) {
        const Vec3 from = oldParent.WorldTransform().Scale();
        const Vec3 to = newParent.WorldTransform().Scale();
        for (int axis = 0; axis < 3; ++axis) {
            // From a parent scaled by 2 to one scaled by 4, the node's own scale halves. An axis
            // flattened on either side is left alone, which avoids dividing by 0.
            scale[axis] *= from[axis] > 0 && to[axis] > 0 ? from[axis] / to[axis] : 1;
        }
        rotation += SummedRotation(&oldParent) - SummedRotation(&newParent);
        SetWorldPosition(worldPosition);
    }
    if (self) {
        Adopt(std::move(self));
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

size_t Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    if (!built) {
        return;
    }
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

Transform Node::WorldTransform() const {
    return parent == nullptr ? LocalTransform() : parent->WorldTransform() * LocalTransform();
}

void Node::SetWorldPosition(Vec3 target) {
    // What an overriding LocalTransform adds to `position`. If it puts a node at 10 whose position
    // is 3, the offset is 7, and a target of 20 in the parent's space gives 13.
    const Vec3 anchorOffset = LocalTransform().origin - position;
    position = (parent == nullptr ? target : parent->ToLocal(target)) - anchorOffset;
}

Tween Node::MoveToWorld(Vec3 target, float seconds) {
    const auto from = std::make_shared<Vec3>(WorldPosition());
    return Animate(
        seconds, [this, from, target](float t) { SetWorldPosition(Lerp(*from, target, t)); },
        [this, from] { *from = WorldPosition(); });
}

Node& Node::Adopt(std::unique_ptr<Node> node) {
    Node& child = *node;
    child.parent->children.push_back(std::move(node));
    ++child.parent->childChanges;
    child.built = true;
    child.Refresh();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto entry = parent->children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*entry);
    parent->children.erase(entry);
    ++parent->childChanges;
    return self;
}

void Node::Refresh() {
    if (enabled == (built && active && (parent == nullptr || parent->enabled))) {
        return;
    }
    enabled = !enabled;
    if (enabled) {
        scene.Enlist(*this);
        scheduler.Guard([this] { OnEnable(); });
    } else {
        scene.Delist(*this);
        if (whileEnabled) {
            whileEnabled->EndAll();
        }
        scheduler.Guard([this] { OnDisable(); });
    }
    PassDown(&Node::Refresh);
}

void Node::NotifyDestroyed() {
    if (!std::exchange(destroyed, true)) {
        dying = true;
        scheduler.Guard([this] { OnDestroy(); });
        PassDown(&Node::NotifyDestroyed);
    }
}

// Before any destructor runs, so that no task or tween ever sees half a node.
void Node::EndSubtree() {
    whileEnabled.reset();
    EndAll();
    PassDown(&Node::EndSubtree);
}

void Node::PassDown(void (Node::*step)()) {
    for (size_t i = 0; i < children.size();) {
        const unsigned before = childChanges;
        (*children[i].*step)();
        // If B's step removes A from A, B, C, then C slides to place 1, and going on to 2 would
        // miss it. So any change starts the round again.
        i = childChanges == before ? i + 1 : 0;
    }
}

}  // namespace PL
