#pragma once

#include <memory>
#include <vector>

#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace PL {

class Camera;
class DrawList;
class Font;
class Strings;

struct Ray {
    Vec3 origin{0};
    Vec3 direction = {0, 0, 1};
};

/// What every node may use, as members of its scene.
struct SceneServices {
    Scheduler& scheduler;
    Assets& assets;
    Font& font;
    Strings& strings;
    Display& display;
    Input& input;
    /// For looks only, so that effects never shift the draws of the game's rules.
    Random random;
};

/// All nodes, in two trees: the world, which cameras look at, and the overlay, which is drawn over
/// it in screen pixels from the bottom left.
class Scene : public SceneServices {
public:
    explicit Scene(const SceneServices& services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& World() { return world; }
    Node& Overlay() { return overlay; }

    /// Runs one whole frame: timers and tweens, input, starts, updates, and then destruction.
    void Step(double seconds);
    /// Replaces the content of `list` with the scene as it stands.
    void Draw(DrawList& list);

    /// The camera that was first enabled of those that draw to the screen.
    Camera* MainCamera() const;
    /// The enabled node whose collider the ray meets first.
    Node* Raycast(const Ray& ray) const;

private:
    friend class Camera;
    friend class Node;

    void Enlist(Node& node);
    void Delist(const Node& node);
    void StartNewNodes();
    /// Calls `callback` on every started node whose class has one, which `needless` tells after the first call.
    void CallStarted(void (Node::*callback)(), bool Node::* needless);
    void DestroyDoomed();
    void DrawWorld(const Camera& camera, DrawList& list);
    void DrawTree(Node& node, Painter& painter, Layer inherited, Layer wanted);

    /// In the order they were enabled, with a gap for each one disabled in this frame.
    std::vector<Node*> enabledNodes;
    std::vector<Handle<Node>> doomed;
    std::vector<Camera*> cameras;
    bool hasNewNodes = false;
    bool hasGaps = false;
    Node world;
    Node overlay;
};

}  // namespace PL
