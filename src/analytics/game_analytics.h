/*
 * Declares the game scene's reporter of play, which works entirely on references to services that
 * live elsewhere. Construction attaches scene objects to the tracker's level statistics and
 * destruction detaches them, which is why copying is ruled out.
 */
#pragma once

#include "api/analytics/game_analytics.h"

namespace PL {

class BasicEventTracker;
class CustomLevelStatsTracker;
class DebugFpsCounter;
class IGameStats;
class IGameTypeController;
class ILeaderboardProgressBarModel;
class ILevelsController;
class IPerformanceService;
class IRatingQuestModel;
struct GameContext;

/// Gathers what the reports of play need from the services that hold it. Lives with the game scene.
class GameAnalytics final : public IGameAnalytics {
public:
    // Holds references only, so copying it is cheap and the bundle itself may be a temporary. What
    // it refers to must outlive the `GameAnalytics`.
    struct Dependencies {
        BasicEventTracker& tracker;
        const ILevelsController& levelsController;
        const IGameTypeController& gameTypeController;
        const GameContext& gameContext;
        const IGameStats& gameStats;
        const IPerformanceService& performanceService;
        const IRatingQuestModel& ratingQuestModel;
        const ILeaderboardProgressBarModel& progressBarModel;
        // Not const, because each level start resets it.
        DebugFpsCounter& fpsCounter;
    };

    explicit GameAnalytics(const Dependencies& dependencies);
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;
    ~GameAnalytics() override;

    void IncrementMovesCount() override;
    void TrackLevelStart(bool isNew) override;
    void TrackLevelRestart() override;
    void TrackLevelFinish() override;
    void TrackRestartUse() override;
    void TrackButtonUse(AnalyticsButton button) override;
    void TrackExtraStandUse(int partNumber, int maxItemsCount) override;
    void TrackHintUse(std::string_view hintType) override;

private:
    int Stars() const;

    // Must stay above `statsTracker`, whose initializer reads `game.tracker`; members are
    // initialized in the order of declaration.
    Dependencies game;
    CustomLevelStatsTracker& statsTracker;
};

}  // namespace PL
