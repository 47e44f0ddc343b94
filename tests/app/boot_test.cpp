/*
 * Boots the game through its real states while seven steps of the boot fail, and checks that a
 * board which can be tapped still comes. One object plays the failing steps and notes the order of
 * their calls; another plays the skin providers of the preload. Entering the first state sets off
 * the chain, down to the scene factories that build the contexts. The boot's failures arrive at
 * the scheduler's error event, which the fixture collects as texts, while the preload's is looked
 * for in the journal as a crash entry.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "app/states/boot_state.h"
#include "app/states/loading_states.h"
#include "app/ui_context.h"
#include "core/scenes.h"
#include "core/service_initialize.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"
#include "support/stage.h"

namespace PL {
namespace {

/// Stands in for the services of many steps. Each notes its call and fails, in one of the ways that a step can.
struct FailingSteps final : IMigration, IServiceMenu, IPushService, IServiceInitialize, IAttPresenter, IConsentNotice {
    explicit FailingSteps(Scheduler& scheduler) : scope(scheduler) {}

    void Run() override { Fail("version"); }
    bool IsMenuEnabled() const override { return false; }
    bool Handle(std::string_view url) override { Fail(std::string(url)); }
    void Configure() override { Fail("pushes"); }
    // Of the pushes, the boot calls only `Configure`.
    bool IsAllowed() const override { return false; }
    Event<>& NotificationPermissionShowed() override { return permissionShowed; }
    Task<> TryRequestPermission() override { co_return; }
    void SchedulePush(const PushNotification& /*notification*/) override {}
    void CancelPush(const PushNotification& /*notification*/) override {}
    void ReschedulePush(const PushNotification& /*notification*/) override {}
    void CancelAllPushes() override {}
    std::optional<PushNotification> GetLastRespondedPush() override { return std::nullopt; }
    void LoadPendingPushes() override {}
    void SavePendingPushes() override {}
    // Not a coroutine, so the exception leaves the call itself, before there is a task to await.
    // The caller has to guard the call as well as the wait.
    Task<> Initialize() override { Fail("analytics"); }
    Task<> ProcessTermsOfUsePopup() override { return FailLater("terms"); }
    ConsentStatus Status() const override { return ConsentStatus::OptedOut; }
    Task<> CheckConsentStatus() override { return FailLater("consent"); }

    // Throws at the call too, and an `int` instead of a `std::exception`, so a handler for
    // standard exceptions alone would let it through.
    Task<> ProcessTrackingAuthorization() override {
        calls.emplace_back("tracking");
        throw 7;
    }

    [[noreturn]] void Fail(const std::string& step) {
        calls.push_back(step);
        throw std::runtime_error(step + " broke");
    }

    // Fails inside a coroutine, after a suspension. The step is taken by value because the
    // coroutine's frame must own the text past the delay.
    Task<> FailLater(std::string step) {
        co_await scope.Delay(0.1);
        Fail(step);
    }

    std::vector<std::string> calls;
    Event<> permissionShowed;
    Scope scope;
};

struct FailingSkins final : ISkinsProviderConfigurator {
    Task<> Configure() override {
        ++calls;
        throw std::runtime_error("skins broke");
        // Not reached, but it makes the function a coroutine, so that the throw belongs to the
        // task and not to the call.
        co_return;
    }

    int calls = 0;
};

/// The real states and contexts, except for the steps that fail.
struct BrokenBoot : testing::Test {
    BrokenBoot() {
        // The factory of the UI scene dereferences `gameplay`, which is set here, so the gameplay
        // scene has to be made first.
        scenes.Register(SceneIdentifiers::gameplay, [this] {
            auto context = std::make_shared<GameplayContext>(project);
            gameplay = context.get();
            return context;
        });
        scenes.Register(SceneIdentifiers::ui, [this] {
            auto context = std::make_shared<UIContext>(project, *gameplay);
            gameplay->board.Start();
            return context;
        });

        machine.CreateState<BootState>(
            BootState::Services{stage, steps, steps, steps, steps, project.performance, project.rendering,
                                project.analyticsSession, steps, steps, project.remote.remoteConfig, project.ads,
                                project.reskin.lifecycle},
            "link");
        // The same failing provider is listed twice, so a preload that went on after the first
        // failure would show as two calls.
        machine.CreateState<PreloadGameDataState>(PreloadGameDataState::Services{
            .scheduler = stage.scheduler,
            .crashReporter = crashReporter,
            .shopStorage = project.skins.storage,
            .shopInventory = project.skins.inventory,
            .workshopStorage = project.workshop.storage,
            .workshopInventory = project.workshop.inventory,
            .workshop = project.workshop.service,
            .workshopStatistic = project.workshop.statistic,
            .skinProviders = {&skins, &skins},
        });
        machine.CreateState<MigrationState>(std::vector<IMigration*>(), crashReporter);
        machine.CreateState<LoadGameState>(scenes, stage.scheduler);
        machine.CreateState<GameLoopState>();
    }

    bool ReachesTheBoard() {
        machine.Enter<BootState>();
        // `gameplay` is null until its scene is made. The menu is asked for first, and the short
        // circuit keeps the pointer from being followed until then. The limit of 2 leaves room for
        // the two late failures of 0.1 each.
        return stage.RunUntil([&] { return stage.CanTap("hud.menu") && !gameplay->board.gameView.Columns().empty(); },
                              2);
    }

    Stage stage;
    Journal journal;
    LocalCrashReporter crashReporter{journal};
    ProjectContext project{stage, journal, crashReporter};
    FailingSteps steps{stage.scheduler};
    FailingSkins skins;
    PlSceneManager scenes{stage.scheduler};
    GameplayContext* gameplay = nullptr;
    GameStateMachine machine;
    std::vector<std::string> errors;
    // Declared last, so it is connected before the constructor's body runs and is destroyed first,
    // while `errors` and the stage still exist.
    const Connection listening = stage.scheduler.errorCaught.Connect(
        [this](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
};

TEST_F(BrokenBoot, EachFailedStepIsReportedOnceAndTheRestRunInOrder) {
    ASSERT_TRUE(ReachesTheBoard());
    EXPECT_EQ(steps.calls,
              (std::vector<std::string>{"version", "link", "pushes", "analytics", "terms", "consent", "tracking"}));
    // Six named failures and the thrown 7 make seven. The loop below leaves out tracking, whose
    // `int` carries no text to look for, so its report shows in this count alone.
    ASSERT_EQ(errors.size(), 7U) << fmt::format("{}", fmt::join(errors, "\n"));
    for (const std::string step : {"version", "link", "pushes", "analytics", "terms", "consent"}) {
        EXPECT_EQ(
            std::ranges::count_if(errors, [&](const std::string& error) { return error.ends_with(step + " broke"); }),
            1)
            << step;
    }
    EXPECT_TRUE(project.ads.controller.IsInitialized());
}

TEST_F(BrokenBoot, AFailedPreloadSkipsItsRestAndTheBoardFetchesItsSkinsItself) {
    ASSERT_TRUE(ReachesTheBoard());
    EXPECT_EQ(skins.calls, 1);
    EXPECT_EQ(journal.Entries("crash", "exception").size(), 1U);
    stage.RunFor(0.2);
    EXPECT_EQ(gameplay->board.itemSettings.Settings().id, Constants::defaultSkinBallsId);
}

}  // namespace
}  // namespace PL
