/*
 * Checks how a level index becomes a line of a level file. It covers the shuffled orders that
 * random providers keep in the store, the repeating provider, the choice between level
 * configurations, and assets whose lines are missing or damaged. Most tests adjust the settings or
 * stored values and then start the game on them, and the ids of the returned levels show which
 * line was picked. The last two tests work on assets directly, without a game.
 */
#include <set>

#include "puzzle/levels_fixture.h"
#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_validation.h"

namespace PL {
namespace {

// Taking 7 of 10 drops the first three indexes. With 3 held back, the order opens with 3 to 6
// shuffled and closes with 7 to 9. Asking for 9 of 3 is cut down to 3, but holding back 3 of 2, or
// a negative count, is an error.
TEST(RandomOrder, HoldsTheLastLevelsAndKeepsTheVeryLastAtTheEnd) {
    Random random(3);
    const std::vector<int> order = RandomizedLevelsIndexes(10, 7, 3, random);
    ASSERT_EQ(order.size(), 7U);
    EXPECT_EQ(std::set(order.begin(), order.begin() + 4), (std::set{3, 4, 5, 6}));
    EXPECT_EQ(std::set(order.begin() + 4, order.end()), (std::set{7, 8, 9}));
    EXPECT_FALSE(std::ranges::is_sorted(order));
    EXPECT_EQ(RandomizedLevelsIndexes(3, 9, 5, random).size(), 3U);
    EXPECT_THROW(RandomizedLevelsIndexes(10, 2, 3, random), std::invalid_argument);
    EXPECT_THROW(RandomizedLevelsIndexes(10, -1, 0, random), std::invalid_argument);
}

using enum LevelProviderType;
using ProvidersTest = LevelsFixture;

TEST_F(ProvidersTest, ARandomProviderAdvancesOncePerIndexAndResumesAfterARestart) {
    AssetOf(Standard).randomMoveToEndCount = 1;
    std::set<std::string> played;
    for (int index = 0; index < 20; ++index) {
        // A restart before each index shows that order and place come from the store. Asking twice
        // for one index must not move the place on.
        Start();
        const std::string id = game->providers.random.GetLevelByIndex(index).hash;
        EXPECT_EQ(game->providers.random.GetLevelByIndex(index).hash, id);
        EXPECT_EQ(id == "Standard 19", index == 19);
        played.insert(id);
    }
    EXPECT_EQ(played.size(), 20U);
    EXPECT_EQ(persistence.LoadInt("game_random_level_index"), 19);

    game->providers.random.GetLevelByIndex(20);
    EXPECT_EQ(persistence.LoadInt("game_random_level_index"), 0);
    EXPECT_NE(persistence.LoadJson<std::vector<int>>("game_random_level_indexes")->back(), 19);
}

TEST_F(ProvidersTest, RandomProvidersShareNoKeys) {
    Start();
    LevelProviders& providers = game->providers;
    const std::string first = providers.random.GetLevelByIndex(0).hash;
    // If two providers shared a stored order or place, these steps would move the first one too,
    // and its index 0 would give another level at the end.
    for (ILevelProvider* other :
         {&providers.randomQuestion, &providers.extraHardRandom, &providers.kittyQuestionRandom}) {
        other->GetLevelByIndex(0);
        other->GetLevelByIndex(1);
    }
    providers.specialRandomCustom.IncreaseIndex();
    EXPECT_EQ(providers.specialRandomHorizontal.CurrentIndex(), 0);
    // A special provider's index names a line of its asset, wherever its own order has got to.
    EXPECT_EQ(providers.specialRandomCustom.GetLevelByIndex(2).hash, "SpecialCustom 2");
    EXPECT_EQ(providers.random.GetLevelByIndex(0).hash, first);
}

TEST_F(ProvidersTest, AStoredOrderThatNoLongerFitsDoesNoHarm) {
    // The stored orders are too short, empty, not JSON, and out of range, each with a place below
    // 0. In each case the provider must still give a level of its own list and keep its count of
    // 4.
    for (const char* stored : {"[2,0,1]", "[]", "nonsense", "[-7,400,3,2]"}) {
        persistence.Save("daily_extra_hard_game_random_level_indexes", stored);
        persistence.Save("daily_extra_hard_game_random_level_index", -3);
        Start();
        EXPECT_TRUE(game->providers.extraHardRandom.GetLevelByIndex(0).hash.starts_with("ExtraHard")) << stored;
        EXPECT_EQ(game->providers.extraHardRandom.LevelsCount(), 4);
    }
    // One step on from the largest int would overflow, so the place has to return to 0.
    persistence.Save("daily_extra_hard_game_random_level_index", std::numeric_limits<int>::max());
    game->providers.extraHardRandom.GetLevelByIndex(1);
    EXPECT_EQ(persistence.LoadInt("daily_extra_hard_game_random_level_index"), 0);
}

TEST_F(ProvidersTest, TheRepeatingProviderNeverReturnsToTheSkippedLines) {
    AssetOf(LimitMoves).repeatedSkipLevelsCount = 2;
    Start();
    for (const auto& [index, line] : {std::pair{0, 2}, {9, 11}, {10, 2}, {25, 7}}) {
        EXPECT_EQ(game->providers.limitMoves.GetLevelByIndex(index).hash, fmt::format("LimitMoves {}", line));
    }
}

TEST_F(ProvidersTest, TheRemoteValueChoosesTheLevelSetAndTheFallbackFillsItsGaps) {
    levelSettings.configs.push_back({"short", {WriteAsset(Standard, "Short", 3)}});
    Start();
    remote.Set(Keys::levelConfigId, "short");
    // The count is still that of the longer list, so the index has to wrap.
    EXPECT_EQ(LoadAt(3 + 10), "Short 1");
    EXPECT_EQ(game->providers.standard.LevelsCount(), 3);
    // "short" has no tutorial asset, so this one comes from "default". An unknown name falls back
    // to "default" as a whole.
    EXPECT_EQ(LoadAt(0), "Tutorial 0");
    remote.Set(Keys::levelConfigId, "unknown");
    EXPECT_EQ(LoadAt(4), "Standard 1");

    // The last entry is the `KittyQuestion` asset. No configuration supplies that type afterwards,
    // and the game refuses to start.
    levelSettings.configs[0].configs.pop_back();
    EXPECT_THROW(Start(), std::runtime_error);
}

TEST_F(ProvidersTest, AnAssetPrefersItsTextAndNeedsOneOfTheTwo) {
    BaseLevelAsset asset;
    EXPECT_THROW(asset.LinesCount(levelFiles), std::runtime_error);
    asset.binaryAsset = "Question";
    // The count is asked of a copy, so the original is still unread when it gets its text. The
    // result then tells the sources apart: 2 lines in "Question", 3 in "Tutorial".
    EXPECT_EQ(BaseLevelAsset(asset).LinesCount(levelFiles), 2);
    asset.textAsset = "Tutorial";
    EXPECT_EQ(asset.LinesCount(levelFiles), 3);
    // With no lines there is nothing for an index to wrap around, so decoding must fail.
    EXPECT_THROW(WriteAsset(Standard, "Empty", 0).Decode(levelFiles, 0), std::runtime_error);
}

TEST_F(ProvidersTest, ALineThatIsNoLevelGivesWayToTheNextSoundOne) {
    const LevelAsset damaged = WriteAsset(Standard, "Damaged", 3);
    const std::vector<std::string> lines = {damaged.ReadLine(levelFiles, 0), damaged.ReadLine(levelFiles, 1),
                                            damaged.ReadLine(levelFiles, 2)};
    // The first byte of a line counts the members of its record, and the second digit holds its two low bits: this
    // claims one member more than the record has.
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bad = lines[1];
    // The low four bits of the second digit belong to the next byte, so a step of 16 adds 1 to the
    // first byte alone. This works as long as its two low bits are not both set; the assertion
    // below confirms that the line is really broken.
    bad[1] = digits[digits.find(bad[1]) + 16];
    ASSERT_THROW(DecodeLevelLine(bad), LevelFormatError);
    WriteFile(folder / "Damaged", fmt::format("{}\n{}\n{}\n", lines[0], bad, lines[2]));
    BaseLevelAsset asset;
    asset.textAsset = "Damaged";
    testing::internal::CaptureStderr();
    EXPECT_EQ(asset.Decode(levelFiles, 1).hash, "Damaged 2");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 2 of Damaged"), std::string::npos);
    EXPECT_EQ(asset.Decode(levelFiles, 3).hash, "Damaged 0");

    WriteFile(folder / "Bad", bad + "\n" + bad);
    asset = {};
    asset.textAsset = "Bad";
    testing::internal::CaptureStderr();
    // With no sound line in the file the search must end after one round instead of circling.
    EXPECT_THROW(asset.Decode(levelFiles, 0), std::runtime_error);
    // The capture has to be closed even though its text is not needed, because GoogleTest allows
    // one at a time.
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace PL
