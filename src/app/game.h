#pragma once

#include <exception>
#include <memory>
#include <string>

#include "app/states/game_state_machine.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"

namespace PL {

struct GameplayContext;
struct ProjectContext;
struct UIContext;

/// The whole game on its engine. Making one begins the start-up, which goes on as frames are run. The contexts form a
/// chain, project, gameplay, UI, in which each uses those before it and dies before them.
class Game {
public:
    /// Throws, with a message for the player, if the game can't run here or with these settings.
    explicit Game(EngineOptions options, std::string launchUrl = {});
    ~Game();

    /// Plays in the window until the player quits.
    void Run();
    /// Throws the damage of a shipped file that a read found, or else the error that kept the play scenes from loading,
    /// if there was one.
    void ThrowIfBroken() const;

    ProjectContext& Project() const { return *project; }
    /// Both are null until the start-up is over.
    GameplayContext* Gameplay() const { return gameplay.lock().get(); }
    UIContext* UI() const { return ui.lock().get(); }
    const GameStateMachine& StateMachine() const { return stateMachine; }
    /// How many exceptions the game has caught and survived.
    int ErrorCount() const { return errorCount; }

    /// Quits in order at the end of the frame, so that whoever runs the game makes it anew: the services keep what
    /// they read at the start, and only a new game reads the store again. `wipeStore` deletes every key once the old
    /// game has saved its last.
    void RequestRestart(bool wipeStore);
    bool IsRestartRequested() const { return restartRequested; }

    Engine engine;

private:
    void OnError(const std::exception_ptr& error);
    void RegisterScenes();
    void CreateStates(std::string launchUrl);

    Journal journal;
    LocalCrashReporter crashReporter{journal};
    int errorCount = 0;
    bool restartRequested = false;
    std::exception_ptr loadFailure;
    Connections connections;
    std::unique_ptr<ProjectContext> project;
    std::weak_ptr<GameplayContext> gameplay;
    std::weak_ptr<UIContext> ui;
    PlSceneManager scenes{engine.scheduler};
    GameStateMachine stateMachine;
};

}  // namespace PL
