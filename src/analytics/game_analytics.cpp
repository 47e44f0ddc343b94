/*
 * Turns moments of play into analytics events, filling in the level, game type, performance score
 * and stars from the services it refers to. The move count and frame rate go through the tracker's
 * level statistics, which this class shares and does not own. A level start clears the count, each
 * move raises it, and the finish clears it again.
 */
#include "analytics/game_analytics.h"

#include "analytics/basic_event_tracker.h"
#include "api/analytics/analytics_data.h"
#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_quest_model.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/performance/fps_counter.h"
#include "core/performance/performance_service.h"
#include "core/persistence/game_stats.h"
#include "core/utils/composite_bool.h"

namespace PL {

GameAnalytics::GameAnalytics(const Dependencies& dependencies)
    : game(dependencies), statsTracker(game.tracker.StatsTracker()) {
    // The statistics tracker belongs to the event tracker and only borrows these pointers, so the
    // destructor has to take them back. After that `Fps` answers 0 instead of reading a counter
    // that is gone.
    statsTracker.fpsCounter = &game.fpsCounter;
    statsTracker.gameTypeController = &game.gameTypeController;
}

GameAnalytics::~GameAnalytics() {
    statsTracker.fpsCounter = nullptr;
    statsTracker.gameTypeController = nullptr;
}

void GameAnalytics::IncrementMovesCount() {
    ++statsTracker.movesCount;
}

void GameAnalytics::TrackLevelStart(bool isNew) {
    // Frame rate and moves both start afresh here, so the new level does not inherit values from
    // the one before.
    game.fpsCounter.Reset();
    statsTracker.movesCount = 0;
    // The `PL::` is needed: inside the class, the member of the same name hides the free function.
    PL::TrackLevelStart(game.tracker, game.levelsController.CurrentLevelIndex(),
                        isNew ? AnalyticsData::valueNew : AnalyticsData::valueContinued,
                        game.gameTypeController.CurrentType(), game.performanceService.Score());
}

void GameAnalytics::TrackLevelRestart() {
    // Sends nothing when no level is active. The move count stays as it is; a level start, a
    // finish or a pause clears it.
    statsTracker.FlushStatsOnLevel();
}

void GameAnalytics::TrackLevelFinish() {
    game.tracker.TrackLevelReachedIfNecessary(game.gameStats.TotalLevelsCompleted());
    // Without a completed level in the context, the event carries a default `LevelIndex`.
    PL::TrackLevelFinish(game.tracker, game.gameContext.completedLevelIndex.value_or(LevelIndex()), statsTracker.Fps(),
                         game.gameTypeController.CurrentType(), Stars());
    // Cleared last, so that statistics sent during the calls above would still have this level's
    // moves.
    statsTracker.movesCount = 0;
}

void GameAnalytics::TrackRestartUse() {
    PL::TrackRestartUse(game.tracker, game.levelsController.CurrentLevelIndex(),
                        statsTracker.Stats().LevelTimeInSeconds(), game.gameTypeController.CurrentType());
}

void GameAnalytics::TrackButtonUse(AnalyticsButton button) {
    TrackButtonTap(game.tracker, AnalyticsString(button));
}

void GameAnalytics::TrackExtraStandUse(int partNumber, int maxItemsCount) {
    PL::TrackExtraStandUse(game.tracker, game.levelsController.CurrentLevelIndex(), partNumber, maxItemsCount,
                           game.gameTypeController.CurrentType());
}

void GameAnalytics::TrackHintUse(std::string_view hintType) {
    const LevelIndex level = game.levelsController.CurrentLevelIndex();
    const auto placement = AnalyticsString(game.gameTypeController.CurrentType());
    game.tracker.HintUseEvent(level.id, hintType)
        .Add(AnalyticsData::paramPosition, std::to_string(level.position))
        .Add(AnalyticsData::paramPlacement, placement)
        .Track();
}

// Gives 0 both when the rating quest is inactive, in which case the progress bar is not asked, and
// when the bar has no values.
int GameAnalytics::Stars() const {
    const auto values = game.ratingQuestModel.IsActive().Value() ? game.progressBarModel.Values() : std::nullopt;
    return values ? static_cast<int>(values->currentStarState) : 0;
}

}  // namespace PL
