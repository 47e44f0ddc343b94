/*
 * Wires the daily game together from outer services: the rules come first, the service takes
 * pointers to them, and the companions then subscribe to the service. Nothing here starts a run;
 * control enters later through the service.
 */
#include "daily/game/daily_game_installer.h"

#include "board/board_installer.h"
#include "puzzle/levels_installer.h"

namespace PL {
namespace {

// The three rules share this bundle; each adds its own levels, and the limited-moves rule also its
// move counter and board settings.
DailyRuleServices RuleServices(const DailyGameInstaller::Services& outer) {
    return {outer.scheduler,
            outer.appSettings,
            outer.keeping.preferences,
            outer.keeping.persistence,
            outer.levels.gameTypeController,
            outer.popups};
}

}  // namespace

// Members are built in the order of their declaration in the header, whatever the order written
// here.
DailyGameInstaller::DailyGameInstaller(const Services& outer)
    : activator(outer.remote, outer.levels.facade),
      extraHard(RuleServices(outer), outer.levels.extraHardLevels),
      kittyQuestion(RuleServices(outer), outer.levels.kittyQuestionLevels),
      limitMoves({RuleServices(outer), outer.levels.limitMovesLevels, outer.moves, outer.board.gameFieldOffset,
                  outer.board.gameSettings}),
      service({outer.scheduler,
               outer.keeping.preferences,
               outer.keeping.persistence,
               {&limitMoves, &extraHard, &kittyQuestion},
               outer.cooldown,
               outer.ads,
               outer.keeping.timeSource}),
      popupProvider(outer.scheduler, service, outer.popups),
      hints(outer.levels.facade, activator, service),
      analytics({outer.appSettings, outer.levels.defaultLevels, service, outer.gameContext, outer.tracker}),
      workshopAnalytics(outer.tracker, analytics),
      debug(outer.cooldown, outer.moves) {}

}  // namespace PL
