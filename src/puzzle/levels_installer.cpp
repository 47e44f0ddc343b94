/*
 * Builds the object graph behind the levels: providers over the level assets, controllers over the
 * providers, one game type controller over those, and the facade and services on top. Nearly all
 * of it happens in initializer lists, where an object is handed others built before it. The
 * constructor body then ties the debug signals to the facade.
 */
#include "puzzle/levels_installer.h"

#include "remote/remote_config.h"

namespace PL {

// Initialization follows the order of declaration, not of this list, so a plain provider must be
// declared before the random one that wraps it. The calls to `Fork` run in that order too. A
// random provider stores its order and cursor under its prefix, so a changed prefix would lose a
// player's place.
LevelProviders::LevelProviders(const LevelTextAssetProvider& assets, IPrefsPersistence& persistence, Random& chance)
    : tutorial(assets),
      standard(assets, LevelProviderType::Standard),
      random(persistence, standard, chance.Fork(), ""),
      question(assets, LevelProviderType::Question),
      randomQuestion(persistence, question, chance.Fork(), "question_"),
      specialCustom(assets, LevelProviderType::SpecialCustom, persistence),
      specialRandomCustom(persistence, specialCustom, chance.Fork(), "special_custom_"),
      specialHorizontal(assets, LevelProviderType::SpecialHorizontal, persistence),
      specialRandomHorizontal(persistence, specialHorizontal, chance.Fork(), "special_horizontal_"),
      limitMoves(assets, LevelProviderType::LimitMoves),
      extraHard(assets, LevelProviderType::ExtraHard),
      extraHardRandom(persistence, extraHard, chance.Fork(), "daily_extra_hard_"),
      kittyQuestion(assets, LevelProviderType::KittyQuestion),
      kittyQuestionRandom(persistence, kittyQuestion, chance.Fork(), "daily_kitty_question_") {}

// The parameter is moved from in the first initializer, so the ones after it must read the member
// `settings`. The same holds for the other members passed on here: an initializer may use only
// what is declared above it in the struct.
LevelsInstaller::LevelsInstaller(LevelSettings levelSettings, const Services& services)
    : settings(std::move(levelSettings)),
      textAssetProvider(settings, services.files, services.remote),
      overrideProvider(settings, services.files, services.remote),
      providers(textAssetProvider, services.persistence, services.random),
      modelFactory(services.layouts),
      controllerServices{modelFactory,         services.remote,    services.persistence, services.preferences,
                         services.gameContext, services.gameStats, services.errors},
      defaultLevels({overrideProvider, providers.standard, providers.tutorial, providers.random, providers.question,
                     providers.randomQuestion},
                    controllerServices, services.adsAppValues),
      specialLevels({providers.specialCustom, providers.specialRandomCustom, providers.specialHorizontal,
                     providers.specialRandomHorizontal},
                    controllerServices),
      limitMovesLevels(providers.limitMoves, controllerServices),
      extraHardLevels(providers.extraHard, providers.extraHardRandom, controllerServices),
      kittyQuestionLevels(providers.kittyQuestion, providers.kittyQuestionRandom, controllerServices),
      gameTypeController(GameType::Default,
                         {&defaultLevels, &specialLevels, &limitMovesLevels, &extraHardLevels, &kittyQuestionLevels}),
      facade(gameTypeController),
      activity(services.preferences, gameTypeController, services.clock),
      specialMode(specialLevels, gameTypeController, services.preferences),
      stateSaver(facade, services.pauseChanged, services.quitting) {
    // The handlers capture `this`, so the installer has to stay at one address while they are
    // connected. They go through the facade and so act on whichever game type is current.
    signalHandlers += services.signals.debugLevelComplete.Connect([this] { facade.CompleteLevel(); });
    signalHandlers += services.signals.debugSkipTutorial.Connect([this] { facade.SkipTutorial(); });
    signalHandlers += services.signals.debugPassLevels.Connect([this](int count) { facade.MoveLevelsBy(count); });
    signalHandlers +=
        services.signals.debugMoveToLevel.Connect([this](int index) { facade.LoadLevelWithIndex(index); });
}

}  // namespace PL
