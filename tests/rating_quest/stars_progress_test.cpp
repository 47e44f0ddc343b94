/*
 * Checks the path from a move to the stars on the progress bar. The first test calls the
 * calculation with fixed limits; the others raise move and undo signals, which the counter adds
 * up, and read the result from the model that the service fills. Moves count once a level is set,
 * and a stop ends one earlier setting. The count is kept in persistence, so damaged stored values
 * are tried as well.
 */
#include "rating_quest/stars_progress.h"

#include <limits>

#include <gtest/gtest.h>

#include "api/puzzle/boosters.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "support/boards.h"
#include "support/fake_levels_controller.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

struct Limits final : ILeaderboardStarsStepsConfig {
    Limits(int one, int two, int three) : one(one), two(two), three(three) {}
    int OneStarStepsAmount() const override { return one; }
    int TwoStarsStepsAmount() const override { return two; }
    int ThreeStarsStepsAmount() const override { return three; }
    int one;
    int two;
    int three;
};

TEST(StarsProgress, DrainsTheSegmentsInTurnAndDropsAStarPastEachLimit) {
    using enum ProgressBarStarState;
    struct Case {
        Limits limits;
        int moves;
        ProgressBarStarState state;
        float three;
        float two;
        float one;
        int left;
    };
    for (const Case& c : {
             // The limits 50, 25 and 10 give segments of 10, 15 and 25 moves, drained from three
             // stars down. After 11 moves one of the 15 is gone, hence 14/15, and 50 - 11 leaves
             // 39. A limit is inclusive: move 10 empties its segment but keeps three stars, and
             // move 11 drops one.
             Case{{50, 25, 10}, 0, ThreeStars, 1, 1, 1, 50},
             Case{{50, 25, 10}, 10, ThreeStars, 0, 1, 1, 40},
             Case{{50, 25, 10}, 11, TwoStars, 0, 14.0f / 15, 1, 39},
             Case{{50, 25, 10}, 25, TwoStars, 0, 0, 1, 25},
             Case{{50, 25, 10}, 26, OneStar, 0, 0, 24.0f / 25, 24},
             Case{{50, 25, 10}, 50, OneStar, 0, 0, 0, 0},
             Case{{53, 28, 13}, 13, ThreeStars, 0, 1, 1, 40},
             // Equal limits leave an empty segment: its last move already costs the star.
             Case{{50, 10, 10}, 10, TwoStars, 0, 0, 1, 40},
             Case{{25, 25, 10}, 25, OneStar, 0, 0, 0, 0},
         }) {
        const ProgressBarValues values = CreateProgressBarValues(c.moves, c.limits);
        EXPECT_EQ(values.currentStarState, c.state) << c.moves << " of " << c.limits.three << "/" << c.limits.two;
        EXPECT_FLOAT_EQ(values.threeStarsSliderValue, c.three) << c.moves;
        EXPECT_FLOAT_EQ(values.twoStarsSliderValue, c.two) << c.moves;
        EXPECT_FLOAT_EQ(values.oneStarSliderValue, c.one) << c.moves;
        EXPECT_EQ(values.levelStepsAmount, c.left) << c.moves;
    }
}

class CountingLevels final : public FakeLevelsController {};

class CountingUndo final : public IUndoService {
public:
    bool IsUndoAvailable() const override { return true; }
    int UndoLeft() override { return 5; }
    int UndoCountForAd() const override { return 0; }
    void Undo() override { undoUsed.Raise(); }
    void AddAvailableCount(int /*count*/) override {}
    void MakeUndoOnLevelStart() override { undoUsedOnLevelStart.Raise(); }
};

class StarsServiceTest : public ServiceFixture {
protected:
    // Limits on the level itself go before the table handed to the service. The body runs after
    // the members below are built, so level already exists.
    StarsServiceTest() { level->customStarsStepsConfig = std::make_shared<Limits>(50, 25, 10); }

    void Move(int count) {
        for (int i = 0; i < count; ++i) {
            levels.itemsMovedOnLevel.Raise();
        }
    }
    int Left() const { return model.Values()->levelStepsAmount; }

    TestRemoteConfig remote;
    RatingQuestModel quest{persistence, remote, strings, {}};
    CountingLevels levels;
    CountingUndo undo;
    LeaderboardProgressBarModel model;
    ProgressBarStepsCounter counter{persistence, undo, levels};
    // One mode with two rows for the same level, so a lookup that took the later row would give 9
    // instead of 30.
    RatingQuestProgressBarService service{
        model, {ConfigStepsForLevelsToGetStars({{"AB BA -", 30, 20, 6}, {"AB BA -", 9, 8, 7}})}, counter, quest};
    std::shared_ptr<LevelModel> level =
        std::make_shared<LevelModel>(LevelState{.initialData = SketchLevel("AB BA -")}, false, 0);
};

TEST_F(StarsServiceTest, CountsMovesAndUndosOnceForEachSettingAndStaysWithinTheBar) {
    service.SetLevel(level.get());
    Move(3);
    undo.Undo();
    EXPECT_EQ(counter.MovesCount(), 2);
    EXPECT_EQ(Left(), 48);

    // A reload sets the level a second time before the stop that follows it.
    service.SetLevel(level.get());
    // Setting a level without history starts the count at 0, and both settings now listen, so one
    // move counts twice. After one stop the next two moves add 2, giving 4.
    Move(1);
    EXPECT_EQ(counter.MovesCount(), 2);
    service.StopLevel();
    Move(2);
    EXPECT_EQ(counter.MovesCount(), 4);

    // The undo leaves 3, and 60 more moves would make 63, but the count stops at the one-star
    // limit of 50.
    undo.Undo();
    Move(60);
    EXPECT_EQ(counter.MovesCount(), 50);
    service.StopLevel();
    service.StopLevel();
    Move(1);
    EXPECT_EQ(counter.MovesCount(), 50);

    int changes = 0;
    const Connection listener = counter.onMovesChanged.Connect([&](int /*moves*/) { ++changes; });
    counter.ResetMoves();
    // The count is 0 already, so this reset must not report a change.
    counter.ResetMoves();
    EXPECT_EQ(changes, 1);
}

TEST_F(StarsServiceTest, RaisesTheLimitsOfARestartAndShowsThemAtOnce) {
    service.SetLevel(level.get());
    Move(12);
    EXPECT_EQ(model.Values()->currentStarState, ProgressBarStarState::TwoStars);

    // The restart reloads first, which starts the count again, and then grants the moves.
    service.SetLevel(level.get());
    service.RestartLevel(5);
    service.StopLevel();
    EXPECT_EQ(Left(), 55);
    Move(1);
    EXPECT_EQ(Left(), 54);
    // The grant of 5 lifts the three-star limit from 10 to 15, so 1 + 14 moves still keep three
    // stars.
    Move(14);
    EXPECT_EQ(model.Values()->currentStarState, ProgressBarStarState::ThreeStars);

    // A level resumed in the next run keeps its count and its extra moves until it is finished.
    level->History().Register({});
    service.StopLevel();
    service.SetLevel(level.get());
    // 55 less the 15 moves made so far; the step registered in the history is what marks the level
    // as resumed.
    EXPECT_EQ(Left(), 40);
    service.ResetMovesAndExtraMoves();
    EXPECT_EQ(counter.ExtraMoves(), 0);
}

TEST_F(StarsServiceTest, ReadsAStoredExtraCountThatTheGameNeverWroteWithoutOverflow) {
    // Adding 5 to the largest int would overflow, and adding it to -7 would give -2, below the 5
    // required here.
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -7}) {
        counter.SetExtraMoves(stored);
        service.SetLevel(level.get());
        service.RestartLevel(5);
        Move(1);
        EXPECT_GE(Left(), 0) << stored;
        EXPECT_GE(counter.ExtraMoves(), 5) << stored;
        service.StopLevel();
        service.ResetMovesAndExtraMoves();
    }
}

TEST_F(StarsServiceTest, SetsAStoredCountThatTheGameNeverWroteRightAsAResumedLevelLoads) {
    using RatingQuestConstants::leaderboardLevelMovesCount;
    level->History().Register({});
    // Written over only by the first move, a text would open the store's notice in the middle of play.
    persistence.Save(leaderboardLevelMovesCount, "12 moves");
    service.SetLevel(level.get());
    EXPECT_EQ(persistence.LoadInt(leaderboardLevelMovesCount), 0);
    service.StopLevel();

    struct Case {
        int stored;
        int afterLoad;
        int leftAfterAMove;
    };
    // A stored count is brought into 0 to 50 on load, then one move follows: the largest int
    // becomes 50 and stays there with 0 left, -3 becomes 0 and then 1 with 49 left, and 7 becomes
    // 8 with 42 left.
    for (const Case& c : {Case{std::numeric_limits<int>::max(), 50, 0}, Case{std::numeric_limits<int>::min(), 0, 49},
                          Case{-3, 0, 49}, Case{7, 7, 42}}) {
        persistence.Save(leaderboardLevelMovesCount, c.stored);
        service.SetLevel(level.get());
        EXPECT_EQ(persistence.LoadInt(leaderboardLevelMovesCount), c.afterLoad) << c.stored;
        Move(1);
        EXPECT_EQ(Left(), c.leftAfterAMove) << c.stored;
        service.StopLevel();
    }
}

TEST_F(StarsServiceTest, TakesTheTableOfTheRemoteModeWithTheFirstRowOfALevel) {
    level->customStarsStepsConfig = nullptr;
    service.SetLevel(level.get());
    EXPECT_EQ(Left(), 30);

    remote.Set(RatingQuestRemoteKeys::configModeForStepsToGainStars, 4);
    quest.RefreshRemoteData();
    const auto other = std::make_shared<LevelModel>(LevelState{.initialData = SketchLevel("AB AB -")}, false, 0);
    service.SetLevel(other.get());
    // No row names this level, so the 50 comes from outside the table.
    EXPECT_EQ(Left(), 50);
}

}  // namespace
}  // namespace PL
