/*
 * Reads the quest's shipped settings and wires its objects together in two stages. The project
 * stage loads the assets and builds the state that lasts for the whole run; the UI stage builds
 * the services on top of that state and hands them to one another by reference. Members are built
 * in the order the header declares them, whatever the order of the lists here, so a member must be
 * declared after those it uses while being built.
 */
#include "rating_quest/rating_quest_installer.h"

#include "api/puzzle/level_signals.h"
#include "engine/engine.h"
#include "puzzle/rules/star_table.h"
#include "remote/remote_config.h"
#include "ui/popup_installer.h"

namespace PL {

namespace {

// Loading and checking share these names, so both look at the same members of the settings.
constexpr std::string_view mainMember = "rating_quest";
constexpr std::string_view botsMember = "rating_quest_bots";

// Turns the packed table into one list of rows per mode. The order of the modes is kept, as a mode
// is known only by its index.
RatingQuestAssets::StarLimits ReadStarLimits(const PackagedFiles& files) {
    RatingQuestAssets::StarLimits limits;
    for (const auto& rows : ReadStarTable(files.Read("quest/star_limits.txt"))) {
        auto& mode = limits.modes.emplace_back();
        mode.reserve(rows.size());
        for (const StarLimits& row : rows) {
            mode.emplace_back(row.levelHash, row.oneStar, row.twoStars, row.threeStars);
        }
    }
    return limits;
}

}  // namespace

RatingQuestAssets RatingQuestAssets::Load(const Settings& settings, const PackagedFiles& files) {
    return {.main = settings.Get<Main>(mainMember),
            .bots = settings.Get<RatingQuestBotsSettings>(botsMember),
            .starLimits = ReadStarLimits(files)};
}

// The values read are dropped; the calls matter for what they throw. A member added to Load needs
// its call here too.
void RatingQuestAssets::CheckSettings(const Settings& settings) {
    settings.Get<Main>(mainMember);
    settings.Get<RatingQuestBotsSettings>(botsMember);
}

// The assets come first because the model, the pushes and the rewards table are all built from
// them.
RatingQuestProjectInstaller::RatingQuestProjectInstaller(Engine& engine, const Keeping& keeping,
                                                         IRemoteConfigService& remote)
    : assets(RatingQuestAssets::Load(engine.settings, engine.files)),
      model(keeping.persistence, remote, engine.strings, assets.main.model),
      pushes(model, keeping.timeSource, assets.bots),
      rewardsTable(assets.main.rewards) {}

namespace {

// Builds one config per mode and hands each the crash reporter.
std::vector<ConfigStepsForLevelsToGetStars> StarLimitsOf(const RatingQuestAssets& assets, ICrashReporter& reporter) {
    std::vector<ConfigStepsForLevelsToGetStars> modes;
    for (const auto& rows : assets.starLimits.modes) {
        modes.emplace_back(rows, &reporter);
    }
    // The list is never empty: without any mode in the table it holds a single config with no
    // rows, so there is always a first one to use.
    if (modes.empty()) {
        modes.emplace_back(std::vector<StepsForLevelsToGetStars>{}, &reporter);
    }
    return modes;
}

}  // namespace

// Here progressBar is the service built in this struct, while outer.project.progressBar is the
// model it works on. The order follows the dependencies: the counter before the progress bar
// service, results and players before management, management before events, and all of these
// before activation and rating. The views come after every service because they receive this whole
// struct, but signalHandlers is not built yet at that point, so their constructor must not use it.
RatingQuestUIInstaller::RatingQuestUIInstaller(const Services& outer)
    : analytics(outer.tracker, outer.levels, outer.project.model, outer.project.progressBar,
                outer.project.assets.main.analytics),
      hints(outer.popups.manager, outer.keeping.persistence, outer.project.progressBar),
      factory(outer.engine.scheduler, outer.keeping.timeSource, outer.engine.random, outer.project.assets.bots,
              outer.project.model),
      counter(outer.keeping.persistence, outer.undo, outer.levels),
      progressBar(outer.project.progressBar, StarLimitsOf(outer.project.assets, outer.crashReporter), counter,
                  outer.project.model),
      results(outer.project.model, outer.keeping.persistence, outer.popups.manager, analytics, outer.rewards,
              outer.project.rewardsTable),
      players(outer.project.model),
      management({.factory = factory,
                  .progressBarModel = outer.project.progressBar,
                  .progressBarService = progressBar,
                  .timeSource = outer.keeping.timeSource,
                  .model = outer.project.model,
                  .players = players,
                  .results = results}),
      events(outer.pauseChecker, management),
      activation(outer.project.model, events, management, outer.gameTypes, outer.levels),
      rating({.levels = outer.levels,
              .gameTypes = outer.gameTypes,
              .hints = hints,
              .activation = activation,
              .management = management,
              .players = players,
              .progressBar = progressBar,
              .model = outer.project.model}),
      starsForReward(outer.project.model, outer.keeping.persistence, outer.keeping.timeSource, outer.pauseChecker),
      restartPopup(outer.popups.manager, outer.project.progressBar, outer.project.model),
      debugger({.counter = counter,
                .progressBar = outer.project.progressBar,
                .management = management,
                .rating = rating,
                .timeSource = outer.keeping.timeSource,
                .model = outer.project.model,
                .pushes = outer.project.pushes,
                .bots = outer.project.assets.bots}),
      views({.quest = *this,
             .model = outer.project.model,
             .progressBar = outer.project.progressBar,
             .popups = outer.popups.manager,
             .ads = outer.ads,
             .view = outer.view,
             .clock = outer.engine.clock,
             .timeSource = outer.keeping.timeSource}) {
    // Runs in the body, when all the members exist.
    starsForReward.Initialize();
    // The handler captures this, so the struct must stay at its address while connected. Being
    // declared last, signalHandlers is destroyed before the management service that the handler
    // calls.
    signalHandlers +=
        outer.signals.debugBeforeLoadNewLevel.Connect([this](int amount) { management.DebugCompleteLevels(amount); });
}

}  // namespace PL
