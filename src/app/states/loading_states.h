#pragma once

#include <exception>
#include <vector>

#include "api/daily/workshop_service.h"
#include "api/economy/inventory_service.h"
#include "app/states/game_state_machine.h"
#include "base/scope.h"

// The states between the start-up and play. Each is entered once, in the order in which they stand here.
namespace PL {

class ICrashReporter;
class IMigration;
class ISkinsProviderConfigurator;
class PlSceneManager;
class ShopStorageService;

/// Sets up the shop, the workshop and the skins, so that the play scenes find them ready. A failure skips the rest,
/// but the game goes on.
class PreloadGameDataState final : public IState {
public:
    struct Services {
        Scheduler& scheduler;
        ICrashReporter& crashReporter;
        ShopStorageService& shopStorage;
        IShopInventoryService& shopInventory;
        IWorkshopStorageService& workshopStorage;
        IWorkshopInventoryService& workshopInventory;
        IWorkshopService& workshop;
        IWorkshopStatistic& workshopStatistic;
        std::vector<ISkinsProviderConfigurator*> skinProviders;
    };

    PreloadGameDataState(GameStateMachine& stateMachine, Services services);

    void Enter() override { scope.Run(Preload()); }

private:
    Task<> Preload();
    void ConfigureStore();
    void ConfigureWorkshop();
    Task<> ConfigureSkins();

    GameStateMachine& stateMachine;
    Services services;
    Scope scope;
};

/// Runs the one-time fixes of stored data. One that fails is tried again at the next start.
class MigrationState final : public IState {
public:
    MigrationState(GameStateMachine& stateMachine, std::vector<IMigration*> migrations, ICrashReporter& crashReporter)
        : stateMachine(stateMachine), migrations(std::move(migrations)), crashReporter(crashReporter) {}

    void Enter() override;
    void Run();

private:
    GameStateMachine& stateMachine;
    std::vector<IMigration*> migrations;
    ICrashReporter& crashReporter;
};

/// Replaces the loading screen by the two play scenes at the end of the frame.
class LoadGameState final : public IState {
public:
    LoadGameState(GameStateMachine& stateMachine, PlSceneManager& scenes, Scheduler& scheduler)
        : stateMachine(stateMachine), scenes(scenes), scope(scheduler) {}

    void Enter() override;

    /// There is no game without its scenes.
    Event<const std::exception_ptr&> failed;

private:
    void LoadScenes();

    GameStateMachine& stateMachine;
    PlSceneManager& scenes;
    Scope scope;
};

/// Lasts for the rest of the run, which the play scenes drive by themselves.
class GameLoopState final : public IState {
public:
    explicit GameLoopState(GameStateMachine& /*stateMachine*/) {}

    void Enter() override {}
};

}  // namespace PL
