/*
 * Checks the level lists that ship with the game, first as stored data and then as played. The
 * plain tests read lists with their solutions from the source folder and look at validity,
 * uniqueness and the curve of difficulty. The tests on `ShippedGameTest` start a game on the
 * shipped settings and files and walk through it by level index, so they also cover the way the
 * lists are woven together. Random play uses seeded generators where it is set up here.
 */
#include <algorithm>

#include "levels/design/curve.h"
#include "levels/report.h"
#include "levels/verifier.h"
#include "puzzle/levels_fixture.h"
#include "support/source_dir.h"

namespace PL {
namespace {

LevelStore Shipped() {
    return LevelStore(SourceDir());
}

// The length of the stored solution enters the score, so a longer solution for the same board can
// change its difficulty.
double DifficultyOf(const SolvedLevel& solved) {
    return MeasureDifficulty(solved.level, static_cast<int>(solved.moves.size())).Score();
}

TEST(ShippedLevels, AreAllDifferentAndWonByTheirSolutions) {
    // Each row gives a list, the fewest levels it may have, whether its levels are shown as
    // questions, and its layout. The counts are lower bounds, so a list can grow without a change
    // here.
    const std::tuple<const char*, size_t, bool, int> lists[] = {
        {"tutorial", 3, false, 0},        {"standard", 1000, false, 0},         {"question", 200, true, 0},
        {"special_custom", 40, false, 3}, {"special_horizontal", 40, false, 4}, {"limit_moves", 90, false, 0},
        {"extra_hard", 90, false, 0},     {"kitty_question", 90, true, 0},
    };
    // One verifier sees all the lists, because it remembers earlier boards and hashes and so finds
    // a repeat between two lists as well.
    Verifier verifier;
    for (const auto& [list, leastCount, hides, layout] : lists) {
        const std::vector<SolvedLevel> levels = Shipped().ReadSolved(list);
        EXPECT_GE(levels.size(), leastCount) << list;
        for (int index = 0; const SolvedLevel& solved : levels) {
            const std::string name = fmt::format("{} {}", list, index++);
            EXPECT_EQ(verifier.Check(name, solved), std::vector<std::string>()) << name;
            EXPECT_EQ(solved.level.levelDisplayType == LevelDisplayType::Question, hides) << name;
            EXPECT_EQ(solved.level.layoutType, layout) << name;
            // Layout 0 goes with columns of 4, and the other layouts must have another capacity.
            EXPECT_EQ(solved.level.LargestCapacity() == 4, layout == 0) << name;
        }
    }
}

TEST(ShippedLevels, OfTheTutorialCanNotBeLost) {
    const std::vector<LevelData> tutorial = Shipped().ReadLevels("tutorial");
    // The first board is won by a single move in either direction. The second takes several, so
    // 500 random games stand in for trying them all, and none may get stuck.
    for (const auto& taps : {std::pair{0, 1}, {1, 0}}) {
        LevelModel first({tutorial[0]}, false, 4);
        TouchColumns(first, {taps.first, taps.second});
        EXPECT_TRUE(first.IsCompleted());
    }
    Random random(1);
    EXPECT_EQ(DeadEndRate(tutorial[1], 500, random), 0);
}

TEST(ShippedLevels, RiseInWavesAndStayBelowTheExtraHardOnes) {
    const std::vector<SolvedLevel> standard = Shipped().ReadSolved("standard");
    // Positions count through the whole game, so the position of the first standard level is taken
    // off to get a place in the list. `at` throws if the list is too short.
    const auto at = [&](int position) { return standard.at(position - StandardPosition(0)); };
    EXPECT_EQ(ColorCount(at(4).level), 3);
    EXPECT_EQ(ColorCount(at(149).level), 12);
    double hardestCrest = 0;
    // The crests checked are 19, 89 and so on in steps of 70 up to 929, then in steps of 10 up to
    // 999. Two positions after each crest the level must be easier.
    for (int crest = 19; crest < 1000; crest += crest < 900 ? 70 : 10) {
        EXPECT_LT(DifficultyOf(at(crest + 2)), DifficultyOf(at(crest))) << crest;
        hardestCrest = std::max(hardestCrest, DifficultyOf(at(crest)));
    }
    const std::vector<SolvedLevel> extraHard = Shipped().ReadSolved("extra_hard");
    // Each sixth extra hard level is measured against the hardest of those crests, not against its
    // neighbours.
    for (size_t index = 0; index < extraHard.size(); index += 6) {
        EXPECT_GT(DifficultyOf(extraHard[index]), hardestCrest) << index;
    }
}

/// The shipped settings, files and remote defaults together.
class ShippedGameTest : public LevelsFixture {
protected:
    ShippedGameTest() {
        // The small files of the base class are replaced before the start, since the game takes
        // its levels from these two members.
        levelSettings = settings.Get<LevelSettings>("levels");
        levelFiles = PackagedFiles();
        Start();
    }
};

TEST_F(ShippedGameTest, IntroducesEachMechanicAloneOnAnEasyBoard) {
    std::vector unmet{HasClothMechanic, HasIceMechanic, HasBushMechanic};
    for (int index = 0; index < 60; ++index) {
        LoadAt(index);
        EXPECT_EQ(Level().DisplayType() == LevelDisplayType::Question, IsQuestionPosition(index + 1));
        const auto isPresent = [&](auto has) { return has(Level()); };
        // `erase_if` returns how many mechanics this level has for the first time. On such a level
        // the three flags must add up to 1, so two mechanics can't make their first appearance
        // together, nor a new one beside an old one.
        if (std::erase_if(unmet, isPresent) > 0) {
            EXPECT_EQ(HasClothMechanic(Level()) + HasIceMechanic(Level()) + HasBushMechanic(Level()), 1) << index;
            EXPECT_LT(DeadEndRate(Level().State().initialData, 200, random), 0.1) << index;
        }
    }
    EXPECT_TRUE(unmet.empty());
}

TEST_F(ShippedGameTest, BringsANewMechanicBackBeforeItIsForgotten) {
    for (const auto has : {HasClothMechanic, HasIceMechanic, HasBushMechanic}) {
        std::optional<int> lastMet;
        for (int index = 0; index < 90; ++index) {
            LoadAt(index);
            // Before the first meeting `value_or` gives a distance of 0, so nothing is asked yet.
            // After a meeting at index 20, index 34 still passes with 14, but it must then show
            // the mechanic itself, because 35 would give 15.
            ASSERT_LE(index - lastMet.value_or(index), 14) << index;
            lastMet = has(Level()) ? index : lastMet;
        }
    }
}

TEST_F(ShippedGameTest, NeverRunsOutOfLevelsAndResumesTheSameOne) {
    for (const GameType type : {GameType::Default, GameType::Special, GameType::ExtraHard, GameType::KittyQuestion}) {
        for (int index = 1100; index < 1106; ++index) {
            SwitchTo(type);
            const std::string id = LoadAt(index);
            // The restart keeps the store, so the plain `Load` has to find the same level by what
            // was saved. The game type is chosen again for the new game.
            Start();
            SwitchTo(type);
            EXPECT_EQ(Load(), id) << EnumName(type) << " " << index;
        }
    }
    // Index 89 is the ninetieth level, and 90 is the least the list must hold.
    game->limitMovesLevels.MoveTotalLevelIndex(89);
    game->limitMovesLevels.Setup(3, 0);
    EXPECT_GT(game->limitMovesLevels.MovesLimitCount(), 0);
}

}  // namespace
}  // namespace PL
