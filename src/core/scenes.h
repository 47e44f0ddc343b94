#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scope.h"

namespace PL {

struct SceneIdentifier {
    bool operator==(const SceneIdentifier&) const = default;

    std::string value;
};

namespace SceneIdentifiers {

inline const SceneIdentifier boot{"boot"};
inline const SceneIdentifier gameplay{"gameplay"};
inline const SceneIdentifier ui{"ui"};

}  // namespace SceneIdentifiers

enum class SceneId { Boot, Gameplay, Ui };

/// Both throw std::out_of_range for a scene that is not one of the three.
SceneIdentifier Identifier(SceneId id);
SceneId Identifier(const SceneIdentifier& identifier);

enum class LoadSceneMode { Single, Additive };

/// Loads and unloads the game's scenes by name. A scene is whatever its builder returns, usually a context, and
/// unloading destroys it. Scenes go in the reverse order of their loading, as a later one may use an earlier one.
class PlSceneManager {
public:
    using Builder = std::function<std::shared_ptr<void>()>;

    explicit PlSceneManager(Scheduler& scheduler) : scope(scheduler) {}
    ~PlSceneManager();

    void Register(SceneIdentifier scene, Builder builder);
    /// The scene that was registered at this position, counted from 0.
    const SceneIdentifier& AtBuildIndex(size_t index) const { return builds.at(index).scene; }

    /// Throws std::out_of_range for a scene that was not registered.
    void LoadScene(const SceneIdentifier& scene, LoadSceneMode mode);

    // These begin in the next frame.
    Task<> LoadSceneAsync(SceneIdentifier scene, LoadSceneMode mode);
    Task<> UnloadSceneAsync(SceneIdentifier scene);
    Task<> PushSceneAsync(SceneIdentifier scene);
    /// Fails with std::out_of_range when nothing was pushed.
    Task<> PopSceneAsync();
    Task<> ReloadSceneAsync(SceneIdentifier scene, LoadSceneMode mode);
    /// Unloads within `action` keep their resources, for the scenes that it is about to load.
    Task<> BatchAsync(std::function<Task<>()> action);

    Event<const SceneIdentifier&> sceneLoaded;
    Event<const SceneIdentifier&> sceneUnloaded;
    /// The previous and the new one. The active scene is the oldest of those loaded.
    Event<const SceneIdentifier&, const SceneIdentifier&> activeSceneChanged;
    /// Tells caches that what no scene refers to may go now.
    Event<> unusedResourcesReleased;

private:
    struct Build {
        SceneIdentifier scene;
        Builder builder;
    };

    struct Loaded {
        SceneIdentifier scene;
        std::shared_ptr<void> content;
    };

    void Unload(SceneIdentifier scene);
    void UpdateActiveScene();

    std::vector<Build> builds;
    std::vector<Loaded> loaded;
    std::vector<SceneIdentifier> sceneStack;
    SceneIdentifier activeScene;
    bool shouldUnloadResources = true;
    Scope scope;
};

}  // namespace PL
