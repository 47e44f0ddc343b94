#pragma once

#include "api/puzzle/level_signals.h"
#include "puzzle/services/booster_services.h"
#include "ui/view_kit.h"

namespace PL {

/// The undo and extra-column boosters and the move budget, for the UI-scene context.
struct BoostersInstaller {
    struct Services {
        Scheduler& scheduler;
        ILevelsController& levels;
        const ILimitMovesLevelsController& limitMovesLevels;
        IPreferences& preferences;
        const IRemoteConfigValues& remote;
        IAdsPresenter& ads;
        ViewKit view;
        IGameAnalytics& analytics;
        const LevelSignals& signals;
    };

    explicit BoostersInstaller(const Services& services);

    LevelUndoService undo;
    ExtraColumnService extraColumn;
    LimitMovesService limitMoves;
    Connections signalHandlers;
};

}  // namespace PL
