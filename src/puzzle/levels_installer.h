/*
 * Declares the struct that owns the providers, controllers and services behind the levels,
 * together with the bundle of references that it is built from. Members are constructed from top
 * to bottom and destroyed in reverse, so their order carries meaning: an object stands below those
 * it refers to. Moving a member up can hand its neighbours a reference to something not yet built.
 */
#pragma once

#include "api/puzzle/level_signals.h"
#include "puzzle/levels/controllers/daily_levels_controllers.h"
#include "puzzle/levels/controllers/default_levels_controller.h"
#include "puzzle/levels/controllers/game_type_controller.h"
#include "puzzle/levels/controllers/special_levels_controller.h"
#include "puzzle/levels/level_model_factory.h"
#include "puzzle/services/special_mode_service.h"

namespace PL {

/// Every level provider, each under the name of its `LevelProviderType`.
struct LevelProviders {
    LevelProviders(const LevelTextAssetProvider& assets, IPrefsPersistence& persistence, Random& chance);

    TutorialLevelProvider tutorial;
    BasicLevelProvider standard;
    BasicRandomLevelProvider random;
    BasicLevelProvider question;
    BasicRandomLevelProvider randomQuestion;
    BasicSpecialLevelProvider specialCustom;
    BasicSpecialRandomLevelProvider specialRandomCustom;
    BasicSpecialLevelProvider specialHorizontal;
    BasicSpecialRandomLevelProvider specialRandomHorizontal;
    // Repeats its own levels in order without end, so it needs no random partner such as
    // `extraHard` and `kittyQuestion` have.
    RepeatedLevelProvider limitMoves;
    BasicLevelProvider extraHard;
    BasicRandomLevelProvider extraHardRandom;
    BasicLevelProvider kittyQuestion;
    BasicRandomLevelProvider kittyQuestionRandom;
};

/// The levels of all five game types, for the game-scene context. It loads no level by itself.
struct LevelsInstaller {
    // Holds references, some of which end up in long-lived members, so the objects behind them
    // must outlive the installer. `random` is merely forked during construction.
    struct Services {
        const PackagedFiles& files;
        const WallClock& clock;
        Random& random;
        const Event<bool>& pauseChanged;
        const Event<>& quitting;
        IPrefsPersistence& persistence;
        IPreferences& preferences;
        IGameContext& gameContext;
        IGameStats& gameStats;
        const IRemoteConfigService& remote;
        AdsAppValues& adsAppValues;
        const LevelSignals& signals;
        const IExtraColumnCapacity& layouts;
        ErrorSink& errors;
    };

    /// `levelSettings` is the settings member "levels".
    LevelsInstaller(LevelSettings levelSettings, const Services& services);

    // Comes first because both asset providers below are constructed from it.
    const LevelSettings settings;
    LevelTextAssetProvider textAssetProvider;
    OverrideLevelProvider overrideProvider;
    LevelProviders providers;
    LevelModelFactory modelFactory;
    LevelsControllerServices controllerServices;
    DefaultLevelsController defaultLevels;
    SpecialLevelsController specialLevels;
    LimitMovesLevelsController limitMovesLevels;
    ExtraHardLevelsController extraHardLevels;
    KittyQuestionLevelsController kittyQuestionLevels;
    // Receives the addresses of the five controllers above, which ties it to this very installer:
    // a copy would still point at the first one's members.
    GameTypeController gameTypeController;
    /// The controller of whichever game type is current: the one to hand out.
    LevelsControllerFacade facade;
    GameTypeActivityService activity;
    SpecialModeService specialMode;
    ApplicationLevelStateSaver stateSaver;
    // Declared last and so destroyed first, while the facade that the handlers call still exists.
    Connections signalHandlers;
};

}  // namespace PL
