/*
 * Carries the game from the end of the boot to its play scenes: content is set up, stored data is
 * migrated, and the scenes are queued. Each state enters the next one itself, and failures in the
 * first two are recorded without stopping that chain. A failure to load the scenes is raised as an
 * event instead.
 */
#include "app/states/loading_states.h"

#include "api/economy/skin_provider.h"
#include "core/dev_log.h"
#include "core/persistence/migration.h"
#include "core/scenes.h"
#include "economy/shop/shop_storage.h"
#include "sdk/crash_reporter.h"

namespace PL {
namespace {

constexpr LogCategory migrationCategory{"migration"};

}  // namespace

// `this->services` is the member; the bare name would be the parameter, already moved from. The
// member must stay declared above `scope`.
PreloadGameDataState::PreloadGameDataState(GameStateMachine& stateMachine, Services services)
    : stateMachine(stateMachine), services(std::move(services)), scope(this->services.scheduler) {}

Task<> PreloadGameDataState::Preload() {
    // One try spans all three parts: if the workshop throws, the skins are never configured, yet
    // the migrations still follow.
    try {
        ConfigureStore();
        ConfigureWorkshop();
        co_await ConfigureSkins();
    } catch (const std::exception& error) {
        DevLog::LogException(error);
        services.crashReporter.RecordException(error);
    }
    stateMachine.Enter<MigrationState>();
}

void PreloadGameDataState::ConfigureStore() {
    services.shopStorage.Configure();
    services.shopInventory.Configure();
}

void PreloadGameDataState::ConfigureWorkshop() {
    services.workshopStorage.Configure();
    services.workshopInventory.Configure();
    services.workshop.Configure();
    services.workshopStatistic.Configure();
}

Task<> PreloadGameDataState::ConfigureSkins() {
    for (ISkinsProviderConfigurator* provider : services.skinProviders) {
        // Providers are configured one at a time, and one that throws ends the loop for those
        // after it.
        co_await provider->Configure();
    }
}

void MigrationState::Enter() {
    Run();
    stateMachine.Enter<LoadGameState>();
}

void MigrationState::Run() {
    int succeeded = 0;
    for (IMigration* migration : migrations) {
        // The try is inside the loop, so a failure costs only its own migration. If the second of
        // three throws, the third still runs and the log says 2/3.
        try {
            migration->Run();
            ++succeeded;
        } catch (const std::exception& error) {
            DevLog::Error(migrationCategory, "Migration {} failed", TypeName(typeid(*migration)));
            DevLog::LogException(migrationCategory, error);
            crashReporter.RecordException(error);
        }
    }
    DevLog::Info(migrationCategory, "Successfully completed migrations: {}/{}", succeeded, migrations.size());
}

void LoadGameState::Enter() {
    // The load is only queued here, so the game loop state is already active when it runs. The
    // scope keeps the request, and it survives the switch because the state machine doesn't
    // destroy this state.
    scope.Keep(scope.scheduler.AtEndOfFrame([this] { LoadScenes(); }));
    stateMachine.Enter<GameLoopState>();
}

void LoadGameState::LoadScenes() {
    try {
        // This must come first: Single replaces what is loaded, and would take the additive UI
        // scene away again. If it throws, the UI scene isn't tried.
        scenes.LoadScene(SceneIdentifiers::gameplay, LoadSceneMode::Single);
        scenes.LoadScene(SceneIdentifiers::ui, LoadSceneMode::Additive);
    } catch (...) {
        failed.Raise(std::current_exception());
    }
}

}  // namespace PL
