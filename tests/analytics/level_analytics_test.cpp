/*
 * Checks the events a level sends from start to finish, and across restarts, pauses and a killed
 * app. GameAnalytics takes the game's calls and adds moves and frame rate, while the level
 * statistics beneath it keep time and hints and save them to the store as the level runs. Time
 * moves only as the tests step the scheduler, so the seconds in the expected lines can be worked
 * out by hand. A relaunch keeps the store and drops the objects, which is how an unfinished level
 * gets reported later.
 */
#include "analytics/game_analytics.h"
#include "api/rating_quest/rating_quest_model.h"
#include "core/performance/fps_counter.h"
#include "core/performance/performance_service.h"
#include "core/persistence/game_stats.h"
#include "core/utils/composite_bool.h"
#include "support/fake_levels_controller.h"
#include "support/service_fixture.h"
#include "support/test_analytics.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;

/// A game that stands on level 12 of the main progression.
struct StandingGame final : IGameTypeController, IPerformanceService, IRatingQuestModel, ILeaderboardProgressBarModel {
    // The index counts from zero, so 11 is reported as position=12.
    StandingGame() { levels.totalLevelIndex = 11; }

    GameType CurrentType() const override { return GameType::Default; }
    float Score() const override { return 7.5f; }
    const ObservableBool& IsActive() const override { return isQuestActive; }
    const RatingQuestRemoteData& RemoteConfigData() const override { return remoteData; }
    std::optional<ProgressBarValues> Values() const override { return bar; }

    // A call throws, because GameAnalytics is handed game.levels directly.
    ILevelsController& LevelsController() const override { throw std::logic_error("unused"); }
    void SetGameType(GameType) override {}
    PerformanceGroup CurrentGroup() const override { return PerformanceGroup::High; }
    Task<PerformanceGroup> CalculateGroup() override { co_return CurrentGroup(); }

    FakeLevelsController levels;
    ObservableBool isQuestActive;
    RatingQuestRemoteData remoteData;
    std::optional<ProgressBarValues> bar;
};

// The constructor leaves every test in a level that has just started. Launch alone neither
// initializes the tracker nor rebuilds play, so a test that calls it must initialize the tracker
// itself and must not touch play.
struct LevelAnalytics : ServiceFixture {
    LevelAnalytics() {
        Launch();
        analytics->tracker.Initialize();
        play.emplace(
            GameAnalytics::Dependencies{analytics->tracker, game.levels, game, context, stats, game, game, game, fps});
        play->TrackLevelStart(true);
    }

    /// As after a kill: only the store is left.
    void Launch() {
        // GameAnalytics refers to the tracker inside analytics, so it has to go before emplace
        // destroys that object.
        play.reset();
        analytics.emplace(*this, false);
    }

    /// At 32 frames a second, which add up exactly.
    void Play(double seconds) {
        // 3.75 seconds make 120 frames; a fraction of a frame is rounded up to a whole one.
        for (int frame = 0; frame < seconds * 32; ++frame) {
            scheduler.Step(1.0 / 32);
        }
    }

    void SetPaused(bool paused) { analytics->tracker.StatsTracker().OnApplicationPause(paused); }

    StandingGame game;
    // The finish event takes its level from here, hence level_id=done position=11, while the other
    // events ask game.levels.
    GameContext context{LevelIndex{"done", 11}, GameType::Default};
    GameStats stats{preferences};
    DebugFpsCounter fps{scheduler};
    std::optional<TestAnalytics> analytics;
    std::optional<GameAnalytics> play;
};

TEST_F(LevelAnalytics, ALevelIsReportedFromStartToFinish) {
    // Seconds are reported cut to whole ones: 3.75 gives 3 for the hint, and 5.75 gives 5 at the
    // finish.
    Play(3.75);
    play->IncrementMovesCount();
    play->TrackHintUse(HintTypes::undo);
    play->TrackExtraStandUse(1, 4);
    play->TrackButtonUse(AnalyticsButton::Menu);
    Play(2);
    device.onlineOverride = false;
    stats.SetCompletedLevels(GameType::Default, 10);
    play->TrackLevelFinish();
    // Once the level is finished a pause adds no second level_stats, and the mark of a running
    // level is gone from the store.
    SetPaused(true);
    EXPECT_EQ(
        analytics->Take(),
        (Lines{
            "level_start level_id=level position=12 placement=main level_state=new internet_connection=1 "
            "hardware_score=7.5",
            "hint_use level_id=level hint_type=undo time_spent=3 position=12 placement=main",
            "extra_stand_use level_id=level position=12 stand_part=1 parts_total=4 placement=main",
            "button_tap button_name=menu",
            "complete_level_10",
            "level_stats level_id=level position=12 time_spent=5 hints_used=1 placement=main moves_count=1 fps=32",
            "level_finish level_id=done position=11 placement=main time_spent=5 hints_used=1 "
            "internet_connection=0 fps=32",
        }));
    EXPECT_FALSE(store.HasKey("level_stats_is_on_level"));
}

TEST_F(LevelAnalytics, StarsAreSentOnlyByARunningQuestThatHasThem) {
    const auto stars = [this] {
        play->TrackLevelFinish();
        return analytics->Events("level_finish").back().Param("stars");
    };
    // A running quest without bar values sends no stars, and neither do bar values once the quest
    // has stopped.
    game.isQuestActive.SetValue(true);
    EXPECT_EQ(stars(), "");
    game.bar = {ProgressBarStarState::TwoStars};
    EXPECT_EQ(stars(), "2");
    game.isQuestActive.SetValue(false);
    EXPECT_EQ(stars(), "");
}

TEST_F(LevelAnalytics, APauseEndsTheStretchButNotTheLevel) {
    play->TrackHintUse(HintTypes::undo);
    play->IncrementMovesCount();
    Play(40);
    analytics->Take();
    SetPaused(true);
    SetPaused(false);
    EXPECT_EQ(
        analytics->Take(),
        Lines{"level_stats level_id=level position=12 time_spent=40 hints_used=1 placement=main moves_count=1 fps=32"});

    // This one long frame is left out of the level's time: restart_use below says 50 seconds, not
    // 550.
    scheduler.Step(500);
    fps.Reset();
    // Level time goes on at a time scale of zero, but the frame counter, emptied just before, gets
    // nothing, hence fps=0.
    scheduler.timeScale = 0;
    Play(10);
    play->TrackRestartUse();
    play->TrackLevelRestart();
    // The level's own time spans the pause, 40 + 10 = 50, while level_stats covers the stretch
    // since the return: 10 seconds, no hints and no moves.
    EXPECT_EQ(
        analytics->Take(),
        (Lines{
            "restart_use level_id=level position=12 time_spent=50 placement=main",
            "level_stats level_id=level position=12 time_spent=10 hints_used=0 placement=main moves_count=0 fps=0"}));
}

TEST_F(LevelAnalytics, AStillGameWakesForEachSaveOfTheLevelsTime) {
    // The scheduler has to ask for a wake-up at the next save even when nothing else is due, or
    // the level's time would go unsaved in a still game.
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilDue(), 1);
    Play(0.75);
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilDue(), 0.25);
    Play(0.25);
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilDue(), 1);
    // Saved in the frame that ends the second, before that frame is counted.
    EXPECT_EQ(store.GetFloat("level_stats_level_time"), 31.0f / 32);
}

TEST_F(LevelAnalytics, ThePlainStatsTrackerReportsARestartWithoutTheGamesFigures) {
    // It shares the statistics with the game's tracker, so time and hints are there, but
    // moves_count and fps are missing, as those are added by GameAnalytics.
    LevelStatsTracker plain(analytics->levelStats, analytics->tracker);
    play->TrackHintUse(HintTypes::undo);
    Play(4);
    analytics->Take();
    plain.OnLevelRestart();
    EXPECT_EQ(analytics->Take(),
              Lines{"level_stats level_id=level position=12 time_spent=4 hints_used=1 placement=main"});
}

TEST_F(LevelAnalytics, AKilledLevelIsReportedOnceEvenIfTheNextStartIsPaused) {
    play->TrackHintUse(HintTypes::undo);
    play->IncrementMovesCount();
    Play(8.5);
    Launch();
    // A pause and two more seconds before Initialize must neither send nor change what the killed
    // run left in the store.
    SetPaused(true);
    SetPaused(false);
    Play(2);
    analytics->tracker.Initialize();
    // 8.5 seconds were played, but the last save came in the frame that ended the eighth, with 7 +
    // 31/32 counted, which is cut to 7. Moves are not restored, so they read 0.
    EXPECT_EQ(
        analytics->Take(),
        Lines{"level_stats level_id=level position=12 time_spent=7 hints_used=1 placement=main moves_count=0 fps=0"});
    // Reporting the level also clears it, so a further launch finds nothing to send.
    Launch();
    analytics->tracker.Initialize();
    EXPECT_EQ(analytics->Take(), Lines());
}

}  // namespace
}  // namespace PL
