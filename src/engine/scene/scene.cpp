/*
 * Runs the frame of a scene and draws its two trees. Nodes enter and leave `enabledNodes` through
 * Enlist and Delist as they are enabled and disabled, and Step walks that flat list for starts and
 * updates, while drawing walks the trees themselves, since place, opacity, order and layer come
 * down from the parents. Nodes given to Destroy wait in `doomed` until the updates are over. Slots
 * stay fixed during a frame, and the gaps are closed at its end.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>

#include "engine/render/painter.h"
#include "engine/scene/camera.h"

namespace PL {
namespace {

/// How far along the ray it enters the box, which is 0 from inside.
std::optional<float> Hit(const Ray& ray, const BoxCollider& box, const Transform& boxToWorld) {
    const Vec3 scale = boxToWorld.Scale();
    // Inverse maps a flattened axis to 0, which the loop below could take for a ray inside the
    // box.
    if (scale.x * scale.y * scale.z == 0) {
        return std::nullopt;
    }
    const Transform toBox = boxToWorld.Inverse();
    const Vec3 origin = toBox.Point(ray.origin) - box.center;
    // Not normalised, so distances stay in the ray's own measure. For a box of size 2 scaled by 2
    // and a ray from 5 units off, the origin is -2.5 and the direction 0.5: it enters at (-1 +
    // 2.5) / 0.5 = 3.
    const Vec3 direction = toBox.Direction(ray.direction);
    // Starting at 0 rules out a box behind the ray, whose exit is negative.
    float entry = 0;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.size[axis] / 2;
        if (direction[axis] != 0) {
            const auto [near, far] =
                std::minmax({(-half - origin[axis]) / direction[axis], (half - origin[axis]) / direction[axis]});
            entry = std::max(entry, near);
            exit = std::min(exit, far);
        } else if (std::abs(origin[axis]) > half) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

Scene::Scene(const SceneServices& services) : SceneServices(services), world(*this), overlay(*this) {
    // The roots are built from the start and have no parent to adopt them, so they are enabled
    // here.
    world.Refresh();
    overlay.Refresh();
}

Scene::~Scene() {
    // Done while both trees and the lists still stand, since the nodes' destructors alone would
    // call neither OnDisable nor OnDestroy.
    overlay.DestroyNow();
    world.DestroyNow();
}

void Scene::Step(double seconds) {
    StartNewNodes();
    scheduler.BeginFrame(seconds);
    StartNewNodes();
    scheduler.Guard([this] { input.BeginFrame(); });
    StartNewNodes();
    // A node made during this pass is started right after it, gets OnLateUpdate in this frame and
    // its first OnUpdate in the next.
    CallStarted(&Node::OnUpdate, &Node::updatesNothing);
    StartNewNodes();
    CallStarted(&Node::OnLateUpdate, &Node::lateUpdatesNothing);
    scheduler.EndFrame();
    DestroyDoomed();
    StartNewNodes();

    if (std::exchange(hasGaps, false)) {
        // Closed only now, when no loop is walking the list: A, gap, C becomes A, C, and C's slot
        // goes from 2 to 1.
        std::erase(enabledNodes, nullptr);
        for (size_t slot = 0; slot < enabledNodes.size(); ++slot) {
            enabledNodes[slot]->slot = slot;
        }
    }
}

void Scene::Draw(DrawList& list) {
    list.Clear();
    for (const Camera* camera : cameras) {
        if (camera->target) {
            list.BeginPass(camera->target.get(), camera->TargetSize(), camera->background);
            DrawWorld(*camera, list);
        }
    }

    const Camera* main = MainCamera();
    list.BeginPass(nullptr, display.Size(), (main != nullptr ? main->background : Camera::night).WithAlpha(1),
                   display.Window());
    if (main != nullptr) {
        DrawWorld(*main, list);
    }
    Painter painter(list, {}, display.Size());
    painter.bleed = display.Window();
    DrawTree(overlay, painter, Layer::Default, Layer::Default);
    list.Flush();
}

Camera* Scene::MainCamera() const {
    const auto main = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    return main == cameras.end() ? nullptr : *main;
}

Node* Scene::Raycast(const Ray& ray) const {
    Node* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Node* node : enabledNodes) {
        if (node == nullptr || !node->collider) {
            continue;
        }
        const auto distance = Hit(ray, *node->collider, node->WorldTransform());
        // Of equal distances the node enabled first wins. Both trees and all layers are tried.
        if (distance && *distance < nearestDistance) {
            nearestDistance = *distance;
            nearest = node;
        }
    }
    return nearest;
}

void Scene::Enlist(Node& node) {
    node.slot = enabledNodes.size();
    enabledNodes.push_back(&node);
    hasNewNodes = hasNewNodes || !node.started;
}

void Scene::Delist(const Node& node) {
    enabledNodes[node.slot] = nullptr;
    hasGaps = true;
}

void Scene::StartNewNodes() {
    // The size is read anew each time, so nodes that an OnStart adds are started in the same pass.
    for (size_t slot = 0; hasNewNodes && slot < enabledNodes.size(); ++slot) {
        Node* node = enabledNodes[slot];
        if (node != nullptr && !std::exchange(node->started, true)) {
            scheduler.Guard([node] { node->OnStart(); });
        }
    }
    hasNewNodes = false;
}

void Scene::CallStarted(void (Node::*callback)(), bool Node::* needless) {
    // As `Guard` does for each, with one sink for all.
    const ErrorSinkScope sink(scheduler);
    // The count is taken once, so nodes enabled by a callback wait for the next pass.
    for (size_t slot = 0, count = enabledNodes.size(); slot < count; ++slot) {
        Node* node = enabledNodes[slot];
        if (node != nullptr && node->started && !(node->*needless)) {
            try {
                (node->*callback)();
            } catch (...) {
                scheduler.Report(std::current_exception());
            }
        }
    }
}

void Scene::DestroyDoomed() {
    while (!doomed.empty()) {
        // The batch is moved out first, as callbacks may doom more nodes, which the outer loop
        // then takes. A handle is empty if its node went with an ancestor.
        for (const Handle<Node>& node : std::exchange(doomed, {})) {
            if (node) {
                node->DestroyNow();
            }
        }
    }
}

void Scene::DrawWorld(const Camera& camera, DrawList& list) {
    Painter painter(list, camera.GetProjection(), camera.TargetSize());
    if (!camera.target) {
        painter.bleed = display.Window();
    }
    painter.antiAliasing = camera.antiAliasing;
    painter.sortsByDepth = true;
    DrawTree(world, painter, Layer::Default, camera.visibleLayer);
    list.Flush();
}

void Scene::DrawTree(Node& node, Painter& painter, Layer inherited, Layer wanted) {
    const Layer layer = node.layer == Layer::Default ? inherited : node.layer;
    if (!node.enabled || node.opacity <= 0) {
        return;
    }
    const Painter::State outer = painter.state;
    painter.state.transform = outer.transform * node.LocalTransform();
    painter.state.opacity *= node.opacity;
    painter.state.order += node.sortingOrder;
    if (node.bleeds) {
        painter.state.clip = painter.bleed;
    }
    // A node on another layer is not drawn, but its children are still visited, as one of them may
    // be on the wanted layer.
    if (layer == wanted) {
        scheduler.Guard([&] { node.Draw(painter); });
    }
    // Draw may change the state for the descendants, as a masked sprite does with its clip, so the
    // opacity is looked at again.
    if (painter.state.opacity > 0) {
        for (const auto& child : node.children) {
            DrawTree(*child, painter, layer, wanted);
        }
    }
    painter.state = outer;
}

}  // namespace PL
