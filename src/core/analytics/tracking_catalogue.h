/*
 * Gives game code one free function per reportable moment, each taking the tracker as its first
 * argument, so the caller decides where a report goes. The functions come in two kinds: those that
 * are only declared here, and a block at the end whose empty inline bodies drop every argument. A
 * call site looks the same for both kinds, so a moment can change from silent to reported without
 * touching its callers. The namespace is inline, so code inside PL can call these names without
 * qualifying them.
 */
#pragma once

#include "api/analytics/analytics_tracker.h"
#include "api/puzzle/game_type.h"

namespace PL {

// A forward declaration is enough for the reference parameter below; code that reads the members
// of a failure must include the full type itself.
struct AdFailureInfo;

/// The named reports of the game. Each chooses its event and fixes the names and the order of its parameters.
inline namespace AnalyticsTrackerExtension {

void TrackLevelStart(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText levelState,
                     GameType gameType, float hardwareScore);
// The frame rate comes as a whole number, so a caller that holds a fractional average has to round
// or cut it first: 59.9 converted implicitly arrives as 59.
void TrackLevelFinish(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int fps, GameType gameType,
                      int starsAmount);
void TrackButtonTap(IAnalyticsTracker& tracker, ParameterText buttonName);
void TrackRestartUse(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int timeSpent, GameType gameType);
// Part and total are neighbouring integers, so swapping them still compiles; the part goes first,
// as in part 1 of 3.
void TrackExtraStandUse(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int standPart, int partsTotal,
                        GameType gameType);

void TrackNotificationPermissionShow(IAnalyticsTracker& tracker);
void TrackNotificationPermissionAccept(IAnalyticsTracker& tracker);
void TrackNotificationPermissionDecline(IAnalyticsTracker& tracker);

void TrackShopPopupShow(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackShopPopupTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackShopPopupClose(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackShopOpen(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackShopExit(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackShopTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
// Placement comes before the item, and both have the same type, so the compiler does not notice a
// swapped pair.
void TrackItemApply(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText placement,
                    ParameterText itemId);
void TrackShopContentTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId);
void TrackShopContentAchieve(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId);
void TrackShopContentFail(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId);
// Unlike its neighbours, this one also takes a flag, so the caller has to work out the state
// before it reports the tap.
void TrackFreeCoinsTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, bool isActive);

void TrackSpecialLevelExitShow(IAnalyticsTracker& tracker, const LevelIndex& special);
void TrackSpecialLevelExitConfirm(IAnalyticsTracker& tracker, const LevelIndex& special);
void TrackSpecialLevelExitDecline(IAnalyticsTracker& tracker, const LevelIndex& special);
// The four popup reports take two levels of the same type, the special one first and the main one
// second. Swapped arguments compile and would report each level in the other's place.
void TrackSpecialLevelPopupShow(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main);
void TrackSpecialLevelPopupTap(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main);
void TrackSpecialLevelPopupSkip(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main);
void TrackSpecialLevelPopupContinue(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main);

// Start and completion take the same arguments in the same order, while the gift claim further
// down has no task and begins with the position.
void TrackDailyGoalsTaskStart(IAnalyticsTracker& tracker, ParameterText taskId, int packsPosition, ParameterText packId,
                              ParameterText packType);
void TrackDailyGoalsTaskComplete(IAnalyticsTracker& tracker, ParameterText taskId, int packsPosition,
                                 ParameterText packId, ParameterText packType);
void TrackDailyGoalsGiftClaim(IAnalyticsTracker& tracker, int packsPosition, ParameterText packId,
                              ParameterText packType);

void TrackRateUsPopupShow(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);
void TrackRateUsPopupRating(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int rating);
void TrackRateUsPopupClose(IAnalyticsTracker& tracker, const LevelIndex& levelIndex);

// Takes the index of the group, not its name, so the order of the groups matters to whoever reads
// the reports.
void TrackAbTestGroup(IAnalyticsTracker& tracker, int selectedGroupIndex);

/// Both send a milestone if there is one for this count; -1 days, for an unknown install date, fits every window.
void TrackAdImpressionPerDays(IAnalyticsTracker& tracker, int adsCount, int days);
void TrackIntersImpressionPerDays(IAnalyticsTracker& tracker, int intersCount, int days);
// The game mode is a plain string view here, where the level reports take a GameType, so the
// caller has to supply the text.
void TrackAndNotShown(IAnalyticsTracker& tracker, const AdFailureInfo& failInfo, std::string_view gameMode);

// The game marks these moments too, but nobody evaluates them, so they send nothing.
inline void TrackDailyEventCompleteShow(IAnalyticsTracker&, ParameterText /*position*/, ParameterText /*levelsPack*/) {}
// Leaving the parameters unnamed avoids warnings about unused ones, while the commented names keep
// the meaning of each position. The caller still evaluates its arguments, so any side effect in
// them happens although nothing is sent.
inline void TrackDailyEventCompleteContinue(IAnalyticsTracker&, ParameterText /*position*/,
                                            ParameterText /*levelsPack*/) {}
inline void TrackDailyEventCompletePlay(IAnalyticsTracker&, ParameterText /*position*/, ParameterText /*placement*/) {}
// The finish takes the part of the car as a third value; start and show take only the position and
// the car.
inline void TrackCarRepairFinish(IAnalyticsTracker&, ParameterText /*position*/, ParameterText /*carId*/,
                                 int /*carPart*/) {}
inline void TrackCarRepairStart(IAnalyticsTracker&, ParameterText /*position*/, ParameterText /*carId*/) {}
inline void TrackCarRepairShow(IAnalyticsTracker&, ParameterText /*position*/, ParameterText /*carId*/) {}
inline void TrackDailyEventTutorialShow(IAnalyticsTracker&, ParameterText /*position*/) {}
inline void TrackDailyEventTutorialTap(IAnalyticsTracker&, ParameterText /*position*/) {}
inline void TrackDailyEventExit(IAnalyticsTracker&, ParameterText /*position*/) {}
inline void TrackDailyEventOpen(IAnalyticsTracker&, ParameterText /*position*/) {}
// These bodies sit in a header, so they must stay inline: without it, two source files that
// include the header would each define the function and linking would fail.
inline void TrackGdprPopupShow(IAnalyticsTracker&) {}
inline void TrackGdprPopupAccept(IAnalyticsTracker&) {}
inline void TrackGdprPopupDecline(IAnalyticsTracker&) {}
inline void TrackTermsPopupShow(IAnalyticsTracker&) {}
inline void TrackTermsPopupAccept(IAnalyticsTracker&) {}
// The level is accepted and ignored, which keeps the call in line with the level-based popup
// reports above.
inline void TrackFeedbackPopupShow(IAnalyticsTracker&, const LevelIndex&) {}
inline void TrackFeedbackPopupSend(IAnalyticsTracker&, const LevelIndex&) {}
inline void TrackFeedbackPopupClose(IAnalyticsTracker&, const LevelIndex&) {}
inline void TrackShopBackgroundsTap(IAnalyticsTracker&) {}
inline void TrackShopStickTap(IAnalyticsTracker&) {}
inline void TrackShopHoopsTap(IAnalyticsTracker&) {}

}  // namespace AnalyticsTrackerExtension
}  // namespace PL
