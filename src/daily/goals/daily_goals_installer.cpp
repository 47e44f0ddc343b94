/*
 * Builds the day's goals as a chain of objects that refer to one another, then connects the debug
 * signals and starts the activator. Settings and packs come first, then the stored state, the
 * service, and the parts that feed or show it. The header's field order is part of this wiring,
 * since C++ initialises in that order.
 */
#include "daily/goals/daily_goals_installer.h"

#include "api/puzzle/level_signals.h"
#include "economy/shop_installer.h"
#include "engine/engine.h"

namespace PL {

// An unusable pack list makes ReadGoalsSource throw, and the construction fails with it. The
// shop's coin counter is dereferenced here, so it must already exist.
DailyGoalsInstaller::DailyGoalsInstaller(const Services& outer)
    : settings(outer.engine.settings.Get<DailyGoalSettings>("daily_goals")),
      source(ReadGoalsSource(outer.engine.settings.Get<GoalsPackList>("goals"))),
      persistentState(outer.keeping.persistence),
      provider(source, outer.keeping.persistence),
      analytics(outer.tracker, persistentState),
      service(provider, persistentState, analytics, outer.keeping.timeSource),
      debug(service),
      converter(outer.levels, outer.starsBar),
      tracker(outer.engine.scheduler, converter, service, outer.levels, outer.undo, outer.extraColumn),
      giftSource(outer.shop.giftAwards, persistentState, settings, service, outer.keeping.timeSource),
      views({.dailyGoalsService = service,
             .dailyGoalsAnalytics = analytics,
             .giftSource = giftSource,
             .soundService = outer.view.sound,
             .feedbackService = outer.view.feedback,
             .clock = outer.engine.clock},
            {.finishScreenGiftsDistributor = distributor,
             .shopService = outer.shop.service,
             .popupManager = outer.popups,
             .shopCurrencyHandler = *outer.shop.coinCounter,
             .persistence = outer.keeping.persistence},
            outer.view.rendering),
      activator(outer.engine.scheduler, service, outer.levels, tracker, debug) {
    // The handlers capture this, so the installer must stay at its address while they are
    // connected.
    debugSignals += outer.signals.debugUpdateDailyGoalProgress.Connect(
        [this](DebugUpdateDailyGoalProgressSignal signal) { debug.GoalUpdate(signal); });
    debugSignals += outer.signals.debugCompleteDailyGoal.Connect(
        [this](DebugCompleteDailyGoalSignal signal) { debug.DebugCompleteDailyGoal(signal); });
    debugSignals += outer.signals.debugCompleteAllDailyGoals.Connect([this] { debug.DebugCompleteAllGoals(); });
    activator.Initialize();
}

}  // namespace PL
