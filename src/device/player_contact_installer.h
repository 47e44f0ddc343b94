#pragma once

#include "device/rate_us.h"
#include "device/support_service.h"
#include "sdk/review_manager.h"
#include "sdk/support_desk.h"

namespace PL {

class Engine;

/// The two ways in which the player talks back: a rating and a support ticket. It lives with the screens.
struct PlayerContactInstaller {
    struct Setup {
        Engine& engine;
        Journal& journal;
        IPreferences& preferences;
        INativeShim& shim;
        const IRemoteConfigValues& remoteConfig;
        const IAdjustIdConfig& adjustIdConfig;
        const ILevelsController& levelsController;
        UIPopupManager& popupManager;
    };

    explicit PlayerContactInstaller(const Setup& setup);

    LocalReviewManager reviewManager;
    RateUsService rateUs;
    RateUsPopupProvider rateUsPopupProvider;
    LocalSupportDesk supportDesk;
    ZendeskService support;
};

}  // namespace PL
