/*
 * Checks the forms in which a level is stored: a binary record carried as a Base64 line, a saved
 * game as JSON, and remote level data as JSON. Samples are written as hex or sketched boards, then
 * compared both ways or damaged to see which message comes back. The validation and saved-game
 * tests share one state, made by playing two moves, and alter a fresh copy of it for each case.
 * Helpers turn hex into bytes and exceptions into text, so that tables of cases can drive the
 * tests.
 */
#include <functional>

#include <gtest/gtest.h>

#include "base/json.h"
#include "levels/files/level_writer.h"
#include "puzzle/levels/remote_levels.h"
#include "puzzle/rules/level_validation.h"
#include "support/boards.h"

namespace PL {
namespace {

using Bytes = std::vector<uint8_t>;

// Spaces are dropped before pairing, so they may group the digits freely. The digit count should
// be even: a lone last digit would become a byte of its own.
Bytes FromHex(std::string_view text) {
    const std::string digits = ReplaceAll(text, " ", "");
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(std::stoi(digits.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

/// The message of the `LevelFormatError` that the call throws, or "" if it throws none.
std::string ErrorOf(const std::function<void()>& call) {
    // Other exception types pass through and fail the test that made the call, so an empty result
    // can't hide them.
    try {
        call();
        return "";
    } catch (const LevelFormatError& error) {
        return error.what();
    }
}

// Must end with the last byte that the reader needs. With a spare byte at the end, the longest cut
// in the truncation test would read without an error.
constexpr std::string_view knownRecord =
    "09 01000000 06 01000000 04 03000000 02000000 03000000 02000000 04000000 FFFFFFFF FFFFFFFF 00 00 "
    "02000000 6100 3100 00000000 00000000 00000000 00000000 01000000 00000000 01000000";

TEST(LevelLine, MatchesAKnownRecordByteForByte) {
    const LevelData level{.hash = "a1",
                          .columns = {{.items = {{3}, {3}}, .maxItemsCount = 4}},
                          .difficultyCategory = 0,
                          .columnSolveMethod = ColumnSolveMethod::FullColumn};
    // Reading and writing are each checked against the fixed bytes, because a round trip alone
    // would miss a mistake made the same way in both directions.
    EXPECT_EQ(ReadLevelRecord(FromHex(knownRecord)).ConvertToLevelData(), level);
    EXPECT_EQ(WriteLevelRecord(level), FromHex(knownRecord));
}

TEST(LevelLine, CarriesEveryMemberAndIgnoresWhiteSpaceAndTrailingBytes) {
    LevelData level = SketchLevel("ebBA C* D% L#A -", 5);
    // Leaves one column without a list of hidden rings, so that the record has to carry an absent
    // list too.
    level.columns[1].hiddenItemIndexes.reset();
    level.firstMovesHint = {{7, 2}};
    level.difficultyCategory = 3;
    level.layoutType = 4;
    // 300 doesn't fit in one byte, so a writer that cut the number short would be noticed.
    level.movesLimitCount = 300;
    level.maxExtraColumnsCount = 2;
    Bytes bytes = WriteLevelRecord(level);
    // Segments run from the last letter of the sketch to the first, and neighbours of one colour
    // merge whatever their case: "ebBA" gives A once, B twice, then E once.
    EXPECT_EQ(ReadLevelRecord(bytes).columns[0].segments, (std::vector<Segment>{{0, 1}, {1, 2}, {4, 1}}));
    // The extra byte is added after each pass, so the record is tried with 0, 1 and 2 spare bytes.
    // That takes its length through all three remainders by 3, and so through each Base64 ending:
    // none, "=" and "==".
    for (int padding = 0; padding < 3; ++padding, bytes.push_back(7)) {
        EXPECT_EQ(DecodeLevelLine(EncodeBase64(bytes).insert(9, " \t") + "\r"), level);
    }
}

TEST(LevelLine, ReadsBothFormsOfText) {
    const auto hashOf = [](std::string text) { return ReadLevelRecord(FromHex("02 00000000" + text)).hash; };
    // The length counts 16-bit units, not characters: one each for é and €, and two for the
    // emoji's surrogate pair, which makes 4.
    EXPECT_EQ(hashOf("04000000 E900 AC20 3DD8 00DE"), "é€😀");
    // A negative length announces UTF-8 and is the bitwise complement of the byte count: F6FFFFFF
    // is -10, and ~(-10) is 9, for 2 + 3 + 4 bytes. The number after it, 4, is the length in
    // 16-bit units.
    EXPECT_EQ(hashOf("F6FFFFFF 04000000 C3A9 E282AC F09F9880"), "é€😀");
    // Half of a surrogate pair becomes the replacement character instead of an error.
    EXPECT_EQ(hashOf("01000000 3DD8"), "\uFFFD");
    EXPECT_EQ(hashOf("FFFFFFFF"), "");
}

TEST(LevelLine, MembersThatAShortRecordLacksAreZero) {
    const LevelSegmentedData record = ReadLevelRecord(FromHex("01 01000000 02 01000000 02 03000000 01000000 04000000"));
    EXPECT_EQ(record.difficultyCategory, 0);
    EXPECT_EQ(record.maxExtraColumnsCount, 0);
    const LevelData level = record.ConvertToLevelData();
    // The lock has to be spelt out: a lacking member reads as 0, which is a colour, while a plain
    // `Column` has `noColorLock`.
    EXPECT_EQ(level.columns, (std::vector<Column>{{.items = {{3}}, .maxItemsCount = 4, .lockByColor = 0}}));
    // The record itself holds 0 here; the conversion raises it to 1.
    EXPECT_EQ(level.maxExtraColumnsCount, 1);
}

TEST(LevelLine, SaysWhatIsWrongWithABadOne) {
    const Bytes whole = FromHex(knownRecord);
    // Cuts the record at each length short of the whole, the empty one included.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_TRUE(ErrorOf([&] { ReadLevelRecord(std::span(whole).first(size)); }).starts_with("Insufficient"))
            << size;
    }
    // Counts are little-endian and signed: FFFFFFFF is -1, a list that is absent, while FEFFFFFF
    // (-2) and FFFFFF7F (2147483647) are absurd. In a text, 00000080 is the lowest int, whose
    // complement asks for 2147483647 bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"0A", "LevelSegmentedData: expected 9, found 10"},
        {"01 01000000 07", "SegmentedColumn: expected 6, found 7"},
        {"FF", "absent"},
        {"01 01000000 FF", "absent"},
        {"01 FFFFFFFF", "no columns"},
        {"01 FFFFFF7F", "absurd"},
        {"01 FEFFFFFF", "absurd"},
        {"02 00000000 FFFFFF7F", "Insufficient"},
        {"02 00000000 00000080 00000000", "Insufficient"},
        {"01 01000000 01 01000000 02 00000000 FFFFFF7F", "more than 12 rings"},
    };
    for (const auto& [hex, message] : cases) {
        const std::string error = ErrorOf([&] { DecodeLevelLine(EncodeBase64(FromHex(hex))); });
        EXPECT_NE(error.find(message), std::string::npos) << hex << ": " << error;
    }
    // A line with no digits is refused as well, not taken for an empty record. "CQAA----" and
    // "CQ==CQ==" begin with a good group of four, so the check has to reach the end of the line.
    for (const char* line : {"", "\r", "CQE", "CQ=A", "C===", "CQ*A", "CQAA----", "CQ==CQ=="}) {
        EXPECT_EQ(ErrorOf([&] { DecodeLevelLine(line); }), "The level line is not Base64") << line;
    }
}

// Moves A from column 0 to the empty column 2, then b onto B in column 1. The cases below reach
// into `columns` and `undoHistory[0]` without a check, so the state must have both.
LevelState PlayedState() {
    LevelModel level({SketchLevel("bA B -")}, true, 4);
    TouchColumns(level, {0, 2, 0, 1});
    return level.State();
}

TEST(LevelValidation, RefusesWhatCanNotBePlayedOrDrawn) {
    using Damage = void (*)(LevelState&);
    // The level has 3 columns, so with layout 3 and 8 extra ones it needs 11 places where 10
    // exist. The largest int as the extra count must be refused without overflowing when the 3 are
    // added. Hidden rings must ascend: {1, 0} fails at its second entry.
    const std::pair<Damage, const char*> cases[] = {
        {[](LevelState& s) { s.initialData.columns[0].items[0].colorId = 12; }, "unknown colour 12"},
        {[](LevelState& s) { s.initialData.columns[0].lockByColor = -2; }, "unknown colour -2"},
        {[](LevelState& s) { s.initialData.columns[0].maxItemsCount = 1; }, "more rings than fit"},
        {[](LevelState& s) { s.initialData.columns[2].maxItemsCount = 0; }, "capacity 0"},
        {[](LevelState& s) { s.initialData.columns[2].maxItemsCount = 13; }, "capacity 13"},
        {[](LevelState& s) { s.initialData.columns[0].hiddenItemIndexes = {2}; }, "hides ring 2"},
        {[](LevelState& s) { s.initialData.columns[0].hiddenItemIndexes = {1, 0}; }, "hides ring 0"},
        {[](LevelState& s) { s.initialData.levelDisplayType = LevelDisplayType{2}; }, "display type"},
        {[](LevelState& s) { s.initialData.columnSolveMethod = ColumnSolveMethod{2}; }, "solve method"},
        {[](LevelState& s) { s.initialData.maxExtraColumnsCount = 2'147'483'647; }, "21 places"},
        {[](LevelState& s) { s.initialData.layoutType = 3, s.initialData.maxExtraColumnsCount = 8; }, "10 places"},
        {[](LevelState& s) { s.initialData = SketchLevel("- -"); }, "no rings"},
        {[](LevelState& s) { s.columns->resize(2); }, "2 columns are saved"},
        {[](LevelState& s) { s.columns->resize(5); }, "5 columns are saved"},
        {[](LevelState& s) { s.columns->back().maxItemsCount = 5; }, "capacity 5"},
        {[](LevelState& s) { s.columns->front().maxItemsCount = 3; }, "capacity 3"},
        {[](LevelState& s) { s.columns->front().items = {{0}}; }, "not the level's"},
        {[](LevelState& s) { s.undoHistory[0].toIndex = 4; }, "from column 0 to 4"},
        {[](LevelState& s) { s.undoHistory[0].fromIndex = 3; }, "can't be undone"},
        {[](LevelState& s) { s.undoHistory[0].count = 2; }, "can't be undone"},
        {[](LevelState& s) { s.undoHistory[0].count = -1; }, "can't be undone"},
        {[](LevelState& s) { s.undoHistory[0].colorId = 1; }, "can't be undone"},
        {[](LevelState& s) { s.columns->at(2).hiddenItemIndexes = {0}; }, "can't be undone"},
        {[](LevelState& s) { s.columns->at(1).hiddenItemIndexes.reset(), s.undoHistory.assign(2, {0, 1, 1, 1}); },
         "can't be undone"},
    };
    // The undamaged state has to pass, or the refusals below would prove nothing about the damage.
    EXPECT_EQ(ErrorOf([] { Validate(PlayedState(), 4); }), "");
    for (const auto& [damage, message] : cases) {
        LevelState state = PlayedState();
        damage(state);
        const std::string error = ErrorOf([&] { Validate(state, 4); });
        EXPECT_NE(error.find(message), std::string::npos) << message << " / " << error;
    }
}

TEST(SavedLevelJson, KeepsItsNamesAndOrder) {
    const Column column{.items = {{2}}, .maxItemsCount = 4};
    // Most members keep their defaults, so the text also pins those, and shows that they and
    // absent values are written out, not left out.
    const LevelState state{{.hash = "h", .columns = {column}, .firstMovesHint = {{1, 2}}}, {}, {{0, 1, 2, 3}}};
    const std::string text =
        R"({"InitialData":{"hash":"h","columns":[{"items":[{"colorId":2}],"maxItemsCount":4,"hiddenItemIndexes":null,)"
        R"("lockByColor":-1,"receiveOnly":false,"isLockedByNeighbors":false}],"firstMovesHint":[{"colorId":1,"size":2}],)"
        R"("difficultyCategory":-1,"levelDisplayType":0,"layoutType":0,"movesLimitCount":0,"maxExtraColumnsCount":1,)"
        R"("columnSolveMethod":0},"Columns":null,"UndoHistory":[{"FromIndex":0,"ToIndex":1,"Count":2,"ColorId":3}]})";
    EXPECT_EQ(ToJson(state), text);
    EXPECT_EQ(FromJson<LevelState>(text), state);
    EXPECT_EQ(FromJson<LevelState>(ToJson(PlayedState())), PlayedState());

    // A missing lock and a null one both mean no lock, whereas 0 locks to colour 0.
    EXPECT_EQ(FromJson<Column>("{}").lockByColor, noColorLock);
    EXPECT_EQ(FromJson<Column>(R"({"lockByColor":null})").lockByColor, noColorLock);
    EXPECT_EQ(FromJson<Column>(R"({"lockByColor":0})").lockByColor, 0);
}

TEST(SavedLevelJson, IsWrittenStraightAsTheRecordWouldBe) {
    using Change = void (*)(LevelState&);
    // These states needn't be playable, since nothing validates them. They aim at what two writers
    // could treat differently: escapes, a byte that isn't UTF-8, empty against absent lists,
    // extreme numbers and an enum value without a name.
    const Change changes[] = {
        [](LevelState&) {},
        [](LevelState& s) { s.columns.reset(), s.undoHistory.clear(); },
        [](LevelState& s) { s.initialData = {}; },
        [](LevelState& s) { s.initialData.hash = "a \"quoted\" \\ back\tslash \x01 and \xc3\xa9 and \xff"; },
        [](LevelState& s) { s.initialData.hash.clear(); },
        [](LevelState& s) { s.columns->at(0).hiddenItemIndexes = std::vector<int>{}; },
        [](LevelState& s) { s.columns->at(1).hiddenItemIndexes = {{0, 2, 5}}; },
        [](LevelState& s) { s.initialData.columns[0].lockByColor = 3, s.columns->at(2).lockByColor = 0; },
        [](LevelState& s) { s.columns->back().receiveOnly = s.columns->front().isLockedByNeighbors = true; },
        [](LevelState& s) { s.initialData.firstMovesHint = {{1, 2}, {-3, 2'147'483'647}}; },
        [](LevelState& s) { s.initialData.difficultyCategory = -2'147'483'647 - 1; },
        [](LevelState& s) { s.initialData.levelDisplayType = LevelDisplayType::Question; },
        [](LevelState& s) { s.initialData.columnSolveMethod = ColumnSolveMethod{7}; },
        [](LevelState& s) { s.undoHistory.assign(30, {.fromIndex = 1, .toIndex = 12, .count = 3, .colorId = 11}); },
        [](LevelState& s) { s.columns->at(1).items.clear(), s.columns->emplace_back(); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        LevelState state = PlayedState();
        changes[i](state);
        EXPECT_EQ(ToSavedJson(state), ToJson(state)) << i;
    }
}

TEST(RemoteLevels, GiveTheFirstPlayableEntryOfAPosition) {
    // Position 5 first meets an unknown colour, 40, and moves on to the next entry. Position 6
    // passes over an unknown mode, a position given as text and an entry without level data. The
    // mode may be a number or a name: 1 and "Default" are the same.
    const auto remote = FromJson<RemoteLevelsData>(R"({"Levels":[
        {"Mode":1,"Position":4},
        {"Mode":1,"Position":5,"LevelData":{"Hash":"bad","Flasks":[{"segments":[{"colorId":40,"size":1}],"maxSegmentsCount":4}]}},
        {"Mode":"Default","Position":5,"RatingStarsSteps":{"ThreeStars":3,"TwoStars":5,"OneStar":8},
         "LevelData":{"Hash":"first","Layout":4,"LevelType":1,"MovesLimitCount":9,"MaxExtraColumnsCount":-5,"Flasks":[
            {"segments":[{"colorId":1,"size":2},{"colorId":9,"size":-3},{"colorId":4,"size":1}],
             "maxSegmentsCount":4,"lockByColor":null}]}},
        {"Mode":1,"Position":5,"LevelData":{"Hash":"second","Flasks":[{"segments":[{"size":1}],"maxSegmentsCount":4}]}},
        {"Mode":"Weekly","Position":6,"LevelData":{"Hash":"unknown mode","Flasks":[]}},
        {"Mode":1,"Position":"six","LevelData":{"Hash":"position as text","Flasks":[]}},
        {"Mode":1,"Position":6,"RatingStarsSteps":{"ThreeStars":3,"OneStar":8}},
        {"Mode":1,"Position":6,"LevelData":{"Hash":"sixth","Flasks":[{"segments":[{"size":1}],"maxSegmentsCount":4}]}}]})");
    // Segments are unrolled from last to first: 4 once, the size of -3 adds nothing, then 1 twice.
    // The extra count of -5 ends as the default, 1.
    EXPECT_EQ(remote.Find(GameType::Default, 5), (LevelData{.hash = "first",
                                                            .columns = {{.items = {{4}, {1}, {1}}, .maxItemsCount = 4}},
                                                            .levelDisplayType = LevelDisplayType::Question,
                                                            .layoutType = 4,
                                                            .movesLimitCount = 9}));
    EXPECT_EQ(remote.FindRemote(GameType::Default, 5)->ratingStarsSteps->TwoStarsStepsAmount(), 5);
    // The entry at position 4 has no level data, so it counts as not found.
    EXPECT_FALSE(remote.FindRemote(GameType::Default, 4));
    EXPECT_FALSE(remote.Find(GameType::Special, 5));
    // An entry that does not read goes alone.
    EXPECT_EQ(remote.Find(GameType::Default, 6)->hash, "sixth");
    // Bad entries are skipped one by one, but a `Levels` that isn't an array fails the whole
    // document.
    EXPECT_THROW(FromJson<RemoteLevelsData>(R"({"Levels":{}})"), JsonError);
}

}  // namespace
}  // namespace PL
