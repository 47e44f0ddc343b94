/*
 * Turns things that happen in the game into analytics events with a fixed set of parameters. Most
 * functions take an event description from the tracker's data, start a builder with it, add values
 * under the shared parameter names and send the result with Track. Small helpers hold the common
 * beginnings and endings, so related events carry the same keys. Nothing is stored here between
 * calls: the order in which events are sent, and whether a show is followed by a tap or a close,
 * is up to the callers.
 */
#include "core/analytics/tracking_catalogue.h"

#include "api/ads/ad_result.h"
#include "api/analytics/ad_reports.h"
#include "api/analytics/analytics_data.h"

namespace PL {
// Being inline, this namespace lets callers in PL use the functions without naming it.
inline namespace AnalyticsTrackerExtension {
namespace {

// Positions are sent as text, so position 12 becomes "12". Using this in all events keeps the type
// of the parameter the same.
std::string PositionText(const LevelIndex& levelIndex) {
    return std::to_string(levelIndex.position);
}

// Starts an event that carries the position but no level id. Nothing is sent until the caller ends
// the chain with Track.
TrackEventBuilder& PositionEvent(IAnalyticsTracker& tracker, const AnalyticEvent& event, const LevelIndex& levelIndex) {
    return tracker.NewEvent(event).Add(AnalyticsData::paramPosition, PositionText(levelIndex));
}

// Like PositionEvent, but with the level id too, for events that must tell which level was played
// and not just where it stood. The caller still has to call Track.
TrackEventBuilder& LevelEvent(IAnalyticsTracker& tracker, const AnalyticEvent& event, const LevelIndex& levelIndex) {
    return tracker.NewEvent(event)
        .Add(AnalyticsData::paramLevelId, levelIndex.id)
        .Add(AnalyticsData::paramPosition, PositionText(levelIndex));
}

// The special level gives the id and the position, the main level just its position under a key of
// its own. With special at 3 and main at 40, the event holds "3" and "40". Both arguments have the
// same type, so swapping them compiles and silently mixes up the data.
void TrackSpecialLevelPopup(IAnalyticsTracker& tracker, const AnalyticEvent& event, const LevelIndex& special,
                            const LevelIndex& main) {
    LevelEvent(tracker, event, special).Add(AnalyticsData::paramPositionMain, PositionText(main)).Track();
}

// Adds the pack and sends the event, so anything else has to be added to the builder before this
// call. The position of the pack goes out as a number under the quest number key.
void TrackWithPack(TrackEventBuilder& builder, int packsPosition, ParameterText packId, ParameterText packType) {
    builder.Add(AnalyticsData::paramQuestNumber, packsPosition)
        .Add(AnalyticsData::paramPackId, packId)
        .Add(AnalyticsData::paramPackType, packType)
        .Track();
}

}  // namespace

// The tracker builds the start event itself from id, position, game type and state; just the
// hardware score is added here, widened from float to double.
void TrackLevelStart(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText levelState,
                     GameType gameType, float hardwareScore) {
    tracker.LevelStartEvent(levelIndex.id, PositionText(levelIndex), AnalyticsString(gameType), levelState)
        .Add(AnalyticsData::paramHardwareScore, static_cast<double>(hardwareScore))
        .Track();
}

void TrackLevelFinish(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int fps, GameType gameType,
                      int starsAmount) {
    auto& builder =
        tracker.LevelFinishEvent(levelIndex.id, PositionText(levelIndex), std::nullopt, AnalyticsString(gameType));
    builder.Add(AnalyticsData::paramFps, fps);
    // Zero or fewer stars leave the parameter out altogether, so a finish without it may mean
    // either no stars or a mode that has none.
    if (starsAmount > 0) {
        builder.Add(AnalyticsData::paramStarsAmount, starsAmount);
    }
    builder.Track();
}

void TrackButtonTap(IAnalyticsTracker& tracker, ParameterText buttonName) {
    tracker.ButtonTapEvent(buttonName).Track();
}

// The game type travels under the placement key, as it does for the extra stand. The time is
// passed on as given, so its unit is the caller's choice.
void TrackRestartUse(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int timeSpent, GameType gameType) {
    LevelEvent(tracker, tracker.Data().eventRestartUse, levelIndex)
        .Add(AnalyticsData::paramTimeSpent, timeSpent)
        .Add(AnalyticsData::paramPlacement, AnalyticsString(gameType))
        .Track();
}

// For the second of three parts, standPart is 2 and partsTotal is 3 if the caller counts from one.
// They are neighbouring ints and are not checked against each other.
void TrackExtraStandUse(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int standPart, int partsTotal,
                        GameType gameType) {
    LevelEvent(tracker, tracker.Data().eventExtraStandUse, levelIndex)
        .Add(AnalyticsData::paramStandPart, standPart)
        .Add(AnalyticsData::paramPartsTotal, partsTotal)
        .Add(AnalyticsData::paramPlacement, AnalyticsString(gameType))
        .Track();
}

// The three permission events carry no parameters of their own; the answer is told by which event
// is sent.
void TrackNotificationPermissionShow(IAnalyticsTracker& tracker) {
    tracker.NewEvent(tracker.Data().eventNotificationPermissionShow).Track();
}

void TrackNotificationPermissionAccept(IAnalyticsTracker& tracker) {
    tracker.NewEvent(tracker.Data().eventNotificationPermissionAccept).Track();
}

void TrackNotificationPermissionDecline(IAnalyticsTracker& tracker) {
    tracker.NewEvent(tracker.Data().eventNotificationPermissionDecline).Track();
}

void TrackShopPopupShow(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventShopPopupShow, levelIndex).Track();
}

void TrackShopPopupTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventShopPopupTap, levelIndex).Track();
}

void TrackShopPopupClose(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    // Unlike its siblings, this event is evaluated with the position under "placement".
    tracker.NewEvent(tracker.Data().eventShopPopupClose)
        .Add(AnalyticsData::paramPlacement, PositionText(levelIndex))
        .Track();
}

void TrackShopOpen(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventShopOpen, levelIndex).Track();
}

void TrackShopExit(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventShopExit, levelIndex).Track();
}

void TrackShopTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventShopTap, levelIndex).Track();
}

// Here the placement key holds the caller's text and the position has its own key, unlike in
// TrackShopPopupClose.
void TrackItemApply(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText placement,
                    ParameterText itemId) {
    PositionEvent(tracker, tracker.Data().eventItemApply, levelIndex)
        .Add(AnalyticsData::paramPlacement, placement)
        .Add(AnalyticsData::paramItemId, itemId)
        .Track();
}

// Tap, achieve and fail take the same parameters, so the outcomes for an item can be set against
// its taps. Keep the three alike when adding one.
void TrackShopContentTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId) {
    PositionEvent(tracker, tracker.Data().eventShopContentTap, levelIndex)
        .Add(AnalyticsData::paramItemId, itemId)
        .Track();
}

void TrackShopContentAchieve(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId) {
    PositionEvent(tracker, tracker.Data().eventShopContentAchieve, levelIndex)
        .Add(AnalyticsData::paramItemId, itemId)
        .Track();
}

void TrackShopContentFail(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, ParameterText itemId) {
    PositionEvent(tracker, tracker.Data().eventShopContentFail, levelIndex)
        .Add(AnalyticsData::paramItemId, itemId)
        .Track();
}

void TrackFreeCoinsTap(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, bool isActive) {
    // The flag is sent as the number 1 or 0.
    PositionEvent(tracker, tracker.Data().eventFreeCoinsTap, levelIndex)
        .Add(AnalyticsData::paramIsActive, isActive ? 1 : 0)
        .Track();
}

// The three exit events describe the special level alone; unlike the popup events below, they do
// not give the main level's position.
void TrackSpecialLevelExitShow(IAnalyticsTracker& tracker, const LevelIndex& special) {
    LevelEvent(tracker, tracker.Data().eventSpecialLevelExitShow, special).Track();
}

void TrackSpecialLevelExitConfirm(IAnalyticsTracker& tracker, const LevelIndex& special) {
    LevelEvent(tracker, tracker.Data().eventSpecialLevelExitConfirm, special).Track();
}

void TrackSpecialLevelExitDecline(IAnalyticsTracker& tracker, const LevelIndex& special) {
    LevelEvent(tracker, tracker.Data().eventSpecialLevelExitDecline, special).Track();
}

void TrackSpecialLevelPopupShow(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, tracker.Data().eventSpecialLevelPopupShow, special, main);
}

void TrackSpecialLevelPopupTap(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, tracker.Data().eventSpecialLevelPopupTap, special, main);
}

void TrackSpecialLevelPopupSkip(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, tracker.Data().eventSpecialLevelPopupSkip, special, main);
}

void TrackSpecialLevelPopupContinue(IAnalyticsTracker& tracker, const LevelIndex& special, const LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, tracker.Data().eventSpecialLevelPopupContinue, special, main);
}

void TrackDailyGoalsTaskStart(IAnalyticsTracker& tracker, ParameterText taskId, int packsPosition, ParameterText packId,
                              ParameterText packType) {
    // The task id has to go in first, because TrackWithPack sends the event.
    auto& builder = tracker.NewEvent(tracker.Data().eventDailyGoalsTaskStart).Add(AnalyticsData::paramTaskId, taskId);
    TrackWithPack(builder, packsPosition, packId, packType);
}

void TrackDailyGoalsTaskComplete(IAnalyticsTracker& tracker, ParameterText taskId, int packsPosition,
                                 ParameterText packId, ParameterText packType) {
    auto& builder =
        tracker.NewEvent(tracker.Data().eventDailyGoalsTaskComplete).Add(AnalyticsData::paramTaskId, taskId);
    TrackWithPack(builder, packsPosition, packId, packType);
}

// A gift is claimed for a pack and not for a single task, so there is no task id.
void TrackDailyGoalsGiftClaim(IAnalyticsTracker& tracker, int packsPosition, ParameterText packId,
                              ParameterText packType) {
    TrackWithPack(tracker.NewEvent(tracker.Data().eventDailyGoalsGiftClaim), packsPosition, packId, packType);
}

void TrackRateUsPopupShow(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventRateUsPopupShow, levelIndex).Track();
}

// The rating is sent as it comes, with no check of its range.
void TrackRateUsPopupRating(IAnalyticsTracker& tracker, const LevelIndex& levelIndex, int rating) {
    tracker.NewEvent(tracker.Data().eventRateUsPopupRating)
        .Add(AnalyticsData::paramRating, rating)
        .Add(AnalyticsData::paramPosition, PositionText(levelIndex))
        .Track();
}

void TrackRateUsPopupClose(IAnalyticsTracker& tracker, const LevelIndex& levelIndex) {
    PositionEvent(tracker, tracker.Data().eventRateUsPopupClose, levelIndex).Track();
}

// Sends the index of the group, so reordering the groups changes what the reported numbers mean.
void TrackAbTestGroup(IAnalyticsTracker& tracker, int selectedGroupIndex) {
    tracker.NewEvent(tracker.Data().eventAbTestGroup).Add(AnalyticsData::paramVariantId, selectedGroupIndex).Track();
}

void TrackAdImpressionPerDays(IAnalyticsTracker& tracker, int adsCount, int days) {
    // Not every pair of counts has an event. Where the lookup finds none, nothing is sent, so
    // callers may report any counts. The counts are not added as parameters: the event that was
    // found stands for them.
    if (const auto event = tracker.Data().GetAdImpressionPerDaysEvent(adsCount, days)) {
        tracker.NewEvent(*event).Track();
    }
}

// Works like TrackAdImpressionPerDays but with a lookup of its own, so the two can have events for
// different counts.
void TrackIntersImpressionPerDays(IAnalyticsTracker& tracker, int intersCount, int days) {
    if (const auto event = tracker.Data().GetIntersImpressionPerDaysEvent(intersCount, days)) {
        tracker.NewEvent(*event).Track();
    }
}

// Fills a record in one go and hands it to the tracker, with no builder and no Track call. The
// reason and the format become their log texts, and the game mode is copied into a string, so the
// record does not depend on the caller's buffer. The fields must stay in the order in which the
// record declares them, as designated initializers require.
void TrackAndNotShown(IAnalyticsTracker& tracker, const AdFailureInfo& failInfo, std::string_view gameMode) {
    tracker.TrackAdNotShown({.placement = failInfo.placement,
                             .reason = std::string(ToLogString(failInfo.failure.reason)),
                             .errorCode = failInfo.failure.errorCode,
                             .adFormat = std::string(ToLogString(failInfo.adFormat)),
                             .network = failInfo.failure.network,
                             .adUnitName = failInfo.adUnit,
                             .gameMode = std::string(gameMode)});
}

}  // namespace AnalyticsTrackerExtension
}  // namespace PL
