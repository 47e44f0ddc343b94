/*
 * Keeps the loaded scenes in one list, oldest first, that the immediate and the awaited calls both
 * change. A load looks up the builder by name, appends what it returns and then announces it; the
 * awaited forms wait for a frame and run the same steps. Pushed names are kept on a separate
 * stack, which only says what to unload next. Reloads run inside batches, which hold back the
 * release of unused resources through a shared flag.
 */
#include "core/scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/enum.h"

namespace PL {

SceneIdentifier Identifier(SceneId id) {
    switch (id) {
    case SceneId::Boot:
        return SceneIdentifiers::boot;
    case SceneId::Gameplay:
        return SceneIdentifiers::gameplay;
    case SceneId::Ui:
        return SceneIdentifiers::ui;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    throw std::out_of_range("id");
}

SceneId Identifier(const SceneIdentifier& identifier) {
    for (const auto& id : enumerators<SceneId>) {
        if (Identifier(id.value) == identifier) {
            return id.value;
        }
    }
    throw std::out_of_range("identifier");
}

// Pops one by one because a vector doesn't promise to destroy its elements from the back. No
// events are raised here.
PlSceneManager::~PlSceneManager() {
    while (!loaded.empty()) {
        loaded.pop_back();
    }
}

void PlSceneManager::Register(SceneIdentifier scene, Builder builder) {
    builds.push_back({std::move(scene), std::move(builder)});
}

void PlSceneManager::LoadScene(const SceneIdentifier& scene, LoadSceneMode mode) {
    // The lookup comes before any unloading, so an unknown name throws while the loaded scenes are
    // still intact.
    const auto build = std::ranges::find(builds, scene, &Build::scene);
    if (build == builds.end()) {
        throw std::out_of_range("There is no scene " + scene.value);
    }
    // The active scene is updated only after the new one is added, so with boot and ui loaded, a
    // single load of gameplay unloads ui, then boot, and reports one change from boot to gameplay.
    while (mode == LoadSceneMode::Single && !loaded.empty()) {
        Unload(loaded.back().scene);
    }
    loaded.push_back({scene, build->builder()});
    UpdateActiveScene();
    sceneLoaded.Raise(scene);
}

Task<> PlSceneManager::LoadSceneAsync(SceneIdentifier scene, LoadSceneMode mode) {
    co_await scope.NextFrame();
    LoadScene(scene, mode);
}

Task<> PlSceneManager::UnloadSceneAsync(SceneIdentifier scene) {
    co_await scope.NextFrame();
    Unload(scene);
    UpdateActiveScene();
}

Task<> PlSceneManager::PushSceneAsync(SceneIdentifier scene) {
    co_await LoadSceneAsync(scene, LoadSceneMode::Additive);
    // Pushed only once the load has succeeded, so a failed load leaves nothing to pop.
    sceneStack.push_back(scene);
}

Task<> PlSceneManager::PopSceneAsync() {
    if (sceneStack.empty()) {
        throw std::out_of_range("No scene was pushed");
    }
    const auto scene = sceneStack.back();
    // Taken off before the wait, so that a second pop begun meanwhile gets the scene below.
    sceneStack.pop_back();
    co_await UnloadSceneAsync(scene);
}

Task<> PlSceneManager::ReloadSceneAsync(SceneIdentifier scene, LoadSceneMode mode) {
    co_await BatchAsync([&] { return UnloadSceneAsync(scene); });
    co_await BatchAsync([&] { return LoadSceneAsync(scene, mode); });
    // Both batches kept quiet, so this is the one release, after the new content has been built.
    unusedResourcesReleased.Raise();
}

Task<> PlSceneManager::BatchAsync(std::function<Task<>()> action) {
    // The earlier value is restored, not simply true, so that a batch nested in another leaves the
    // outer one quiet. A failing action restores it as well.
    const bool before = std::exchange(shouldUnloadResources, false);
    try {
        co_await action();
    } catch (...) {
        shouldUnloadResources = before;
        throw;
    }
    shouldUnloadResources = before;
}

// The name is taken by value because a caller may pass the one inside the entry that is erased
// here, and the event still needs it.
void PlSceneManager::Unload(SceneIdentifier scene) {
    // Searching from the back picks the newest of several loads of one scene. A scene that isn't
    // loaded is ignored without an event.
    const auto entry = std::ranges::find(loaded.rbegin(), loaded.rend(), scene, &Loaded::scene);
    if (entry == loaded.rend()) {
        return;
    }
    entry->content.reset();
    // A reverse iterator's base lies one element further on: for index 1, entry.base() is index 2
    // and next(entry).base() is index 1.
    loaded.erase(std::next(entry).base());
    if (shouldUnloadResources) {
        unusedResourcesReleased.Raise();
    }
    sceneUnloaded.Raise(scene);
}

void PlSceneManager::UpdateActiveScene() {
    const auto current = loaded.empty() ? SceneIdentifier() : loaded.front().scene;
    // Stored before the event, so that a listener that loads a scene compares with the new value.
    // With nothing loaded, the active scene is an empty identifier.
    if (const auto previous = std::exchange(activeScene, current); previous != current) {
        activeSceneChanged.Raise(previous, current);
    }
}

}  // namespace PL
