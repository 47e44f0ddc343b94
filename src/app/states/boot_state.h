#pragma once

#include <string>

#include "app/states/game_state_machine.h"
#include "base/scope.h"

namespace PL {

class Engine;
class IAttPresenter;
class IConsentNotice;
class IMigration;
class IPerformanceService;
class IPushService;
class IRemoteConfigService;
class IRenderingSettings;
class IServiceInitialize;
class IServiceMenu;
class ReskinLifecycle;
struct AdsInstaller;
struct AnalyticsSessionInstaller;

/// Brings the services up one after another. A step that fails is logged and passed over, so nothing outside the game
/// keeps it from starting. No step has a time limit: the terms, for one, wait until the player agrees.
class BootState final : public IState {
public:
    struct Services {
        Engine& engine;
        IMigration& appVersionMigration;
        IServiceMenu& serviceMenu;
        IPushService& pushService;
        IServiceInitialize& firebaseInit;
        IPerformanceService& performanceService;
        IRenderingSettings& renderingSettings;
        AnalyticsSessionInstaller& analytics;
        IAttPresenter& attPresenter;
        IConsentNotice& consentNotice;
        IRemoteConfigService& remoteConfig;
        AdsInstaller& ads;
        ReskinLifecycle& reskin;
    };

    /// `launchUrl` is the link that the game was started with, or empty.
    BootState(GameStateMachine& stateMachine, const Services& services, std::string launchUrl);

    void Enter() override;

private:
    Task<> WaitForServiceInitialization();
    void ConfigureApp();
    void ConfigureServiceMenu();
    void OnDeepLinkActivated(const std::string& link);

    GameStateMachine& stateMachine;
    Services services;
    std::string launchUrl;
    Scope scope;
};

}  // namespace PL
