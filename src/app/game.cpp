#include "app/game.h"

#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "app/settings_check.h"
#include "app/states/boot_state.h"
#include "app/states/loading_states.h"
#include "app/ui_context.h"
#include "core/dev_log.h"
#include "engine/services/engine_log.h"
#include "stage/canvas_utilities.h"
#include "ui/general_popups.h"

namespace PL {
namespace {

Journal OpenJournal(const std::string& dataDirectory) {
    return dataDirectory.empty() ? Journal() : Journal(dataDirectory + "/journal.jsonl");
}

std::shared_ptr<void> BuildLoadingScreen(Engine& engine) {
    auto& splash = engine.canvas.Root(CanvasLayer::Startup).Add<UISplashView>();
    splash.SetSiblingIndex(0);
    return std::make_shared<OwnedNode<UISplashView>>(splash);
}

BootState::Services BootServices(ProjectContext& project) {
    return {
        .engine = project.engine,
        .appVersionMigration = project.appVersionMigration,
        .serviceMenu = project.serviceMenu.controller,
        .pushService = project.pushes.service,
        .firebaseInit = project.analytics.firebaseInit,
        .performanceService = project.performance,
        .renderingSettings = project.rendering,
        .analytics = project.analyticsSession,
        .attPresenter = project.consent.attPresenter,
        .consentNotice = project.consent.notice,
        .remoteConfig = project.remote.config,
        .ads = project.ads,
        .reskin = project.reskin.lifecycle,
    };
}

PreloadGameDataState::Services PreloadServices(ProjectContext& project) {
    return {
        .scheduler = project.engine.scheduler,
        .crashReporter = project.crashReporter,
        .shopStorage = project.skins.storage,
        .shopInventory = project.skins.inventory,
        .workshopStorage = project.workshop.storage,
        .workshopInventory = project.workshop.inventory,
        .workshop = project.workshop.service,
        .workshopStatistic = project.workshop.statistic,
        .skinProviders = project.skins.Providers(),
    };
}

/// A start-up that needs neither the player nor the network only waits from one frame to the next. Run unpaced and
/// unseen, it is over sooner than its loading screen could be drawn.
void HurryStartUp(Game& game) {
    constexpr int mostFrames = 16;
    for (int frame = 0; frame < mostFrames && game.UI() == nullptr; ++frame) {
        game.engine.scheduler.FinishWork();
        game.engine.scene.Step(0);
    }
}

}  // namespace

Game::Game(EngineOptions options, std::string launchUrl)
    : engine(options), journal(OpenJournal(engine.device.dataDirectory)) {
    connections += engine.scheduler.errorCaught.Connect([this](const std::exception_ptr& error) { OnError(error); });
    CheckSceneSettings(engine.settings, engine.files);
    // Before anything is laid out on the canvas, and before the safe area, which measures its margin in its units.
    engine.canvas.Add<CanvasResolutionUpdater>(engine.canvas, engine.device);
    // Each write would otherwise wait for the disk, and the start-up makes many.
    const PreferenceStore::Transaction writes(engine.store);
    project = std::make_unique<ProjectContext>(engine, journal, crashReporter, [this] { RequestRestart(true); });
    project->pushes.OnLink(launchUrl);
    RegisterScenes();
    CreateStates(std::move(launchUrl));
    scenes.LoadScene(SceneIdentifiers::boot, LoadSceneMode::Single);
    stateMachine.Enter<BootState>();
    if (!options.headless) {
        HurryStartUp(*this);
    }
    ThrowIfBroken();
}

Game::~Game() = default;

void Game::Run() {
    engine.SetIcon(engine.assets.GetPicture("window/icon"));
    engine.Run();
    ThrowIfBroken();
    // The player must hear of progress that is lost at the end, when there is no screen left to tell it on.
    engine.store.FlushOrThrow();
}

void Game::RequestRestart(bool wipeStore) {
    if (std::exchange(restartRequested, true)) {
        return;
    }
    connections += engine.scheduler.AtEndOfFrame([this, wipeStore] {
        engine.Quit();
        if (wipeStore) {
            engine.store.DeleteAll();
        }
    });
}

void Game::ThrowIfBroken() const {
    // Before the failure that it may have caused, which would tell less.
    engine.files.ThrowIfDamaged();
    if (loadFailure) {
        std::rethrow_exception(loadFailure);
    }
}

void Game::OnError(const std::exception_ptr& error) {
    ++errorCount;
    // The game stops on it, with the one message that names the file.
    if (engine.files.IsDamaged()) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        EngineLog::Error(FullText(exception));
        crashReporter.RecordException(exception);
    } catch (...) {
        EngineLog::Error(Describe(error));
    }
}

void Game::RegisterScenes() {
    scenes.Register(SceneIdentifiers::boot, [this] { return BuildLoadingScreen(engine); });
    scenes.Register(SceneIdentifiers::gameplay, [this] {
        auto context = std::make_shared<GameplayContext>(*project);
        gameplay = context;
        return context;
    });
    scenes.Register(SceneIdentifiers::ui, [this] {
        auto context = std::make_shared<UIContext>(*project, *Gameplay());
        ui = context;
        Gameplay()->board.Start();
        return context;
    });
}

void Game::CreateStates(std::string launchUrl) {
    const std::vector<IMigration*> migrations = {&project->undoMigration, &project->statsMigration};
    stateMachine.CreateState<BootState>(BootServices(*project), std::move(launchUrl));
    stateMachine.CreateState<PreloadGameDataState>(PreloadServices(*project));
    stateMachine.CreateState<MigrationState>(migrations, crashReporter);
    stateMachine.CreateState<LoadGameState>(scenes, engine.scheduler);
    stateMachine.CreateState<GameLoopState>();

    connections += stateMachine.GetState<LoadGameState>().failed.Connect([this](const std::exception_ptr& error) {
        loadFailure = error;
        engine.Quit();
    });
}

}  // namespace PL
