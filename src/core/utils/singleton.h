#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/dev_log.h"
#include "engine/scene/scene.h"

namespace PL {

/// The base of a node type `T` of which a scene holds only one: a second destroys itself. The mark of the registered
/// one is on the node, so two scenes never share an instance.
template <class T>
class Singleton : public Node {
public:
    explicit Singleton(Node& parent) : Node(parent) {}

    /// Throws std::logic_error when the scene has none.
    static T& Instance(Scene& scene) {
        T* instance = Registered(scene);
        instance = instance ? instance : Find(scene, [](const Singleton& node) { return node.IsEnabled(); });
        if (!instance) {
            throw std::logic_error("An instance of " + TypeName(typeid(T)) +
                                   " is needed in the scene, but there is none.");
        }
        instance->isRegistered = true;
        return *instance;
    }

    static bool Exist(Scene& scene) { return Registered(scene) != nullptr; }

protected:
    virtual void OnAwake() {}

    void OnEnable() override {
        if (std::exchange(isAwake, true)) {
            return;
        }
        if (!isRegistered && Exist(GetScene())) {
            const auto name = TypeName(typeid(T));
            DevLog::Error("Have more that one {} in scene. But this is Singleton! Check project.",
                          name.substr(name.rfind(':') + 1));
            Destroy();
            return;
        }
        isRegistered = true;
        OnAwake();
    }

private:
    static T* Registered(Scene& scene) {
        return Find(scene, [](const Singleton& node) { return node.isRegistered; });
    }

    template <class Test>
    static T* Find(Scene& scene, Test test) {
        T* found = nullptr;
        for (Node* root : {&scene.World(), &scene.Overlay()}) {
            root->ForEach<T>([&](T& node) { found = !found && !node.IsDying() && test(node) ? &node : found; });
        }
        return found;
    }

    bool isRegistered = false;
    bool isAwake = false;
};

}  // namespace PL
