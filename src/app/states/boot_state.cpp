/*
 * Drives the start of the game as one coroutine that awaits each step before it begins the next.
 * Each step runs in a wrapper that turns an exception into a report, so the chain reaches the
 * preload state whichever steps fail. Links take one path to the service menu, both the one from
 * the launch and those that arrive later.
 */
#include "app/states/boot_state.h"

#include "ad_networks/ads_installer.h"
#include "analytics/analytics_installer.h"
#include "api/device/push_service.h"
#include "api/device/service_menu.h"
#include "app/consent/att_presenter.h"
#include "app/consent/consent_notice.h"
#include "app/states/loading_states.h"
#include "core/performance/performance_service.h"
#include "core/performance/rendering_settings.h"
#include "core/persistence/migration.h"
#include "core/service_initialize.h"
#include "economy/reskin/reskin_service.h"
#include "engine/engine.h"
#include "remote/remote_config.h"

namespace PL {
namespace {

/// Runs a step, to its end if it is a task. The step is started in here, so that a throw before its first wait is
/// caught too. A step that fails is reported and skipped: the game starts without it.
template <class Step>
Task<> SafeExecute(ErrorSink* errors, Step step) {
    try {
        // Plain calls and tasks are told apart by what the step returns. Both run inside the try,
        // and the exception of an awaited task surfaces at the co_await.
        if constexpr (std::is_void_v<decltype(step())>) {
            step();
        } else {
            co_await step();
        }
    } catch (...) {
        errors->Report(std::current_exception());
    }
    // A void step leaves out the branch with the co_await. This statement makes the body a
    // coroutine for either kind of step, as the Task<> return type needs.
    co_return;
}

}  // namespace

BootState::BootState(GameStateMachine& stateMachine, const Services& services, std::string launchUrl)
    : stateMachine(stateMachine),
      services(services),
      launchUrl(std::move(launchUrl)),
      scope(services.engine.scheduler) {}

// The first two calls stand outside SafeExecute, so an exception from them reaches whoever entered
// the state. The rest goes on in the scope, and Enter can return before it is done.
void BootState::Enter() {
    services.renderingSettings.Configure();
    ConfigureApp();
    scope.Run(WaitForServiceInitialization());
}

Task<> BootState::WaitForServiceInitialization() {
    // The order of the steps matters: a step may count on those above having ended, though not on
    // their having succeeded. The terms and the consent, for instance, are dealt with before the
    // ads are initialized.
    co_await SafeExecute(&services.engine.scheduler, [this] { services.appVersionMigration.Run(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { ConfigureServiceMenu(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { services.pushService.Configure(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.firebaseInit.Initialize(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.performanceService.CalculateGroup(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { services.analytics.Initialize(); });
    // The texts need no step: the engine has them before the first frame.
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.attPresenter.ProcessTermsOfUsePopup(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.consentNotice.CheckConsentStatus(); });
    co_await SafeExecute(&services.engine.scheduler,
                         [this] { return services.attPresenter.ProcessTrackingAuthorization(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.remoteConfig.Configure(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { return services.ads.Initialize(); });
    co_await SafeExecute(&services.engine.scheduler, [this] { services.reskin.Configure(); });
    // The state machine keeps the states that it leaves, so this object and its coroutine outlive
    // the switch.
    stateMachine.Enter<PreloadGameDataState>();
}

void BootState::ConfigureApp() {
    Display& display = services.engine.display;
    // The refresh rate is read once, at the start: a display at 120 Hz gives a target of 120
    // frames per second.
    display.targetFrameRate = display.refreshRate;
}

void BootState::ConfigureServiceMenu() {
    // Subscribes before the launch link is handled. If handling that link throws, the step is
    // reported as failed, but later links are still heard.
    scope.Listen(services.engine.deepLinkActivated, [this](const std::string& link) { OnDeepLinkActivated(link); });
    OnDeepLinkActivated(launchUrl);
}

void BootState::OnDeepLinkActivated(const std::string& link) {
    // A start without a link comes through here with an empty string, which must not reach the
    // menu.
    if (!link.empty()) {
        services.serviceMenu.Handle(link);
    }
}

}  // namespace PL
