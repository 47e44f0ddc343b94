/*
 * Owns the whole daily game as plain members, so that one object sets its lifetime. The outer
 * services come in mostly as references and must outlive it.
 */
#pragma once

#include "core/persistence/keeping.h"
#include "daily/game/daily_companions.h"
#include "daily/game/daily_game_service.h"
#include "daily/game/daily_rules.h"
#include "daily/workshop/workshop_presenter.h"

namespace PL {

class DailyCooldownHelper;
class IAdsPresenter;
class ILimitMovesService;
class IRemoteConfigValues;
class ITimeSource;
struct BoardInstaller;
struct LevelsInstaller;

/// The daily game with its three rules and its companions, for the UI-scene context. Nothing is entered until the
/// player asks.
struct DailyGameInstaller {
    struct Services {
        Scheduler& scheduler;
        IAppSettings& appSettings;
        Keeping keeping;
        const IRemoteConfigValues& remote;
        LevelsInstaller& levels;
        BoardInstaller& board;
        ILimitMovesService& moves;
        UIPopupManager& popups;
        DailyCooldownHelper& cooldown;
        IAdsPresenter& ads;
        const IGameContext& gameContext;
        IAnalyticsTracker& tracker;
    };

    explicit DailyGameInstaller(const Services& services);

    // The order of these members matters. The service's constructor asks each rule for its type,
    // so the rules must stand before it, and the hints and analytics connect to the service, so
    // they follow it and are destroyed first.
    EnterDailyGameButtonActivator activator;
    ExtraHardDailyRule extraHard;
    KittyQuestionDailyRule kittyQuestion;
    LimitMovesDailyRule limitMoves;
    // Holds pointers to the rules above, so the installer must stay at its address once built.
    DailyGameService service;
    DailyGamePopupProvider popupProvider;
    DailyGameHintsService hints;
    DailyGameAnalyticsTracker analytics;
    WorkshopAnalyticsTracker workshopAnalytics;
    DailyGameDebug debug;
};

}  // namespace PL
