/*
 * Checks how star limits get from a sheet to the game, and that the shipped limits fit the levels.
 * The Sheets tests follow the data: CSV text becomes a grid, the grid becomes limits or opponents'
 * names, and limits are written by mode, packed into one text and read back. Two of the
 * ShippedStarLimits tests read the source folder instead, so they fail when the levels and the
 * table there drift apart. A level's hash is the key that joins the two.
 */
#include "levels/files/star_limits.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/files/sheet_import.h"
#include "puzzle/levels/level_assets.h"
#include "support/loopback.h"
#include "support/service_fixture.h"
#include "support/source_dir.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// Copies the grid into plain vectors, which compare and print as a whole. Rows may differ in
// length, and the grid takes the column before the row.
std::vector<std::vector<std::string>> Cells(const CsvGrid& grid) {
    std::vector<std::vector<std::string>> cells(grid.RowsCount());
    for (size_t row = 0; row < grid.RowsCount(); ++row) {
        for (size_t column = 0; column < grid.ColumnsCount(row); ++column) {
            cells[row].push_back(grid(column, row));
        }
    }
    return cells;
}

TEST(Sheets, SplitAtEveryCommaAndLineAndDropQuotes) {
    using Grid = std::vector<std::vector<std::string>>;
    // The blank line between the two line ends makes no row, so "c" is the second row and not the
    // third.
    EXPECT_EQ(Cells(CsvGrid("a,b\r\n\r\nc")), (Grid{{"a", "b"}, {"c"}}));
    // Quotes don't protect a comma: the quoted "x, y" still gives two cells, the second keeping
    // its leading space.
    EXPECT_EQ(Cells(CsvGrid("\"x, y\",z\n")), (Grid{{"x", " y", "z"}}));
    // The first row counts as a name like the others, and a row whose first cell is empty is
    // skipped.
    EXPECT_EQ(ReadBotNamesSheet(CsvGrid("Name\nPebble Otter\n,spare\n")),
              (std::vector<std::string>{"Name", "Pebble Otter"}));
}

TEST(Sheets, ReadTheLevelsLimitsFromALoopbackAddress) {
    httplib::Server server;
    server.Get("/limits.csv", [](const httplib::Request&, httplib::Response& response) {
        // The sheet has three stars first, while StarLimits has one star first, so 4,8,12 is read
        // as 12, 8, 4. The "x" of the second row is read as 0, and the third row is left out for
        // its empty hash.
        response.set_content(
            "Position,Three,Two,One,Id,OldId,Hash\n"
            "1,4,8,12,a1,a1,aaa\n"
            "2,x,9,13,b2,b2,bbb\n"
            "3,5,9,13,c3,c3,\n",
            "text/csv");
    });
    server.Get("/moved.csv", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("header\n1,4,8,12,a1,old,aaa\n", "text/csv");
    });
    // Declared after the server, so it is destroyed before the server that it refers to.
    const Listening listening(server);

    EXPECT_EQ(ReadStarLimitsSheet(CsvGrid(LoadSheet(listening.Url("/limits.csv")))),
              (std::vector<StarLimits>{{"aaa", 12, 8, 4}, {"bbb", 13, 9, 0}}));
    EXPECT_THROW(ReadStarLimitsSheet(CsvGrid(LoadSheet(listening.Url("/moved.csv")))), std::runtime_error);
    EXPECT_EQ(LoadSheet(listening.Url("/missing.csv")), "");
    // In the second address the loopback part stands before the @, which makes it user
    // information; the host is the name after it. A check of the address's beginning alone would
    // let it through.
    for (const char* away : {"http://example.invalid/limits.csv", "http://127.0.0.1:1@example.invalid/limits.csv"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSheet(away), "");
        EXPECT_NE(testing::internal::GetCapturedStderr().find("only for loopback"), std::string::npos) << away;
    }
}

TEST(Sheets, WriteOneModeOfTheShippedTableAndKeepTheOthers) {
    const TempFolder folder;
    const StarLimitsFile file(folder.path);
    // Mode 1 is written before mode 0 exists, so a mode's place can't depend on the order of
    // writing.
    file.Write(1, std::vector<StarLimits>{{"aaa", 12, 8, 4}});
    file.Write(0, std::vector<StarLimits>{{"bbb", 13, 9, 5}});
    EXPECT_EQ(file.Read(1), (std::vector<StarLimits>{{"aaa", 12, 8, 4}}));
    EXPECT_EQ(file.Read(0), (std::vector<StarLimits>{{"bbb", 13, 9, 5}}));
    EXPECT_TRUE(file.Read(2).empty());
}

TEST(Sheets, PackTheTableForTheGameModeByMode) {
    const TempFolder folder;
    const StarLimitsFile file(folder.path);
    const std::vector<std::vector<StarLimits>> modes = {{{"aaa", 12, 8, 4}, {"bbb", 13, 9, 5}}, {{"ccc", 7, 5, 3}}};
    file.Write(0, modes[0]);
    file.Write(1, modes[1]);
    const std::string packed = folder / "quest/star_limits.txt";
    PackStarLimits(file, packed);
    std::ifstream stream(packed, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // Modes carry no number in the text: the first "mode" line opens mode 0, the next one mode 1.
    EXPECT_EQ(text, "mode\naaa 12 8 4\nbbb 13 9 5\nmode\nccc 7 5 3\n");
    EXPECT_EQ(ReadStarTable(text), modes);

    EXPECT_TRUE(ReadStarTable("").empty());
    // A "mode" line followed directly by another still counts, as an empty mode 0, so that "ddd"
    // stays in mode 1. The last row needs no line end.
    EXPECT_EQ(ReadStarTable("mode\nmode\nddd 3 2 1"), (std::vector<std::vector<StarLimits>>{{}, {{"ddd", 3, 2, 1}}}));
    // In turn: a row before any mode, a number too few, a word for a number, a number too many, an
    // empty hash, a doubled space, an empty line and a space after "mode".
    for (const char* damaged : {"aaa 1 2 3\n", "mode\naaa 1 2\n", "mode\naaa 1 2 x\n", "mode\naaa 1 2 3 4\n",
                                "mode\n 1 2 3\n", "mode\naaa  1 2 3\n", "mode\n\n", "mode \n"}) {
        EXPECT_THROW(ReadStarTable(damaged), std::runtime_error) << damaged;
    }
}

TEST(Sheets, ReplaceTheOpponentsNamesAndKeepTheirMoves) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "assets/settings");
    const std::string path = folder / "assets/settings/rating_quest_bots.json";
    WriteTextFile(path,
                  R"({"timeIntervals": [{"timeIntervalToMove": [0, 24], "probability": 1}], "botsNames": ["Old"]})");
    WriteBotNames(folder.path, {"Pebble Otter", "Mossy Tapir"});
    std::ifstream file(path);
    const auto json = nlohmann::json::parse(file);
    EXPECT_EQ(json["botsNames"], (nlohmann::json{"Pebble Otter", "Mossy Tapir"}));
    EXPECT_EQ(json["timeIntervals"][0]["probability"], 1);
}

TEST(ShippedStarLimits, LetEveryMainLevelEarnThreeStarsByItsSolution) {
    const LevelStore store(SourceDir());
    const StarLimitsFile file(SourceDir());
    for (const size_t mode : {0u, 1u}) {
        std::map<std::string, StarLimits> table;
        for (const StarLimits& row : file.Read(mode)) {
            table.emplace(row.levelHash, row);
        }
        for (const std::string_view list : StarredListNames()) {
            for (const SolvedLevel& solved : store.ReadSolved(list)) {
                // The search has to be asserted, not just expected, because the row found is
                // dereferenced next.
                const auto found = table.find(solved.level.hash);
                ASSERT_NE(found, table.end()) << list << " " << solved.level.hash;
                const StarLimits& limits = found->second;
                EXPECT_EQ(limits, StarLimitsOf(solved, static_cast<int>(mode))) << solved.level.hash;
                // The limits are the most moves for each number of stars, so a solution of 10
                // moves needs a three-star limit of at least 10.
                EXPECT_GE(limits.threeStars, std::ssize(solved.moves)) << solved.level.hash;
                EXPECT_LT(limits.threeStars, limits.twoStars) << solved.level.hash;
                EXPECT_LT(limits.twoStars, limits.oneStar) << solved.level.hash;
            }
        }
    }
}

TEST(ShippedStarLimits, CoverEveryLevelThatTheMainGameDrawsFrom) {
    // Read from the game's own level settings, so that a list added to them, an override one included, needs limits.
    const TestServices services;
    const auto settings = services.settings.Get<LevelSettings>("levels");
    // These point into settings, a local copy that has to outlive them.
    std::vector<const BaseLevelAsset*> assets;
    for (const LevelConfig& config : settings.configs) {
        for (const LevelAsset& asset : config.configs) {
            using enum LevelProviderType;
            if (asset.type == Tutorial || asset.type == Standard || asset.type == Question) {
                assets.push_back(&asset);
            }
        }
    }
    for (const OverrideLevelConfig& config : settings.overrideConfigs) {
        if (config.gameType == GameType::Default) {
            // Taking the element by reference matters: a parameter by value would leave the
            // address of a dead copy.
            std::ranges::transform(config.levelAssets, std::back_inserter(assets), [](const auto& a) { return &a; });
        }
    }
    // Without assets the loops below would pass with nothing checked.
    ASSERT_GE(assets.size(), 3u);
    const StarLimitsFile file(SourceDir());
    for (const size_t mode : {0u, 1u}) {
        std::set<std::string> hashes;
        for (const StarLimits& row : file.Read(mode)) {
            hashes.insert(row.levelHash);
        }
        for (const BaseLevelAsset* asset : assets) {
            const int count = asset->LinesCount(services.files);
            for (int index = 0; index < count; ++index) {
                EXPECT_TRUE(hashes.contains(asset->Decode(services.files, index).hash))
                    << "mode " << mode << ", " << asset->FileName() << " " << index;
            }
        }
    }
}

TEST(ShippedStarLimits, GrowWithTheLengthOfALevel) {
    const auto limitsOf = [](int moves, LevelDisplayType type) {
        return StarLimitsOf({.level = {.hash = "h", .levelDisplayType = type}, .moves = std::vector<Move>(moves)}, 0);
    };
    // Each length is compared with the one before, so the limits never fall from 1 move to 44,
    // though neighbours may be equal.
    for (int moves = 2; moves < 45; ++moves) {
        const StarLimits shorter = limitsOf(moves - 1, LevelDisplayType::Default);
        const StarLimits limits = limitsOf(moves, LevelDisplayType::Default);
        EXPECT_LE(shorter.oneStar, limits.oneStar) << moves;
        EXPECT_LE(shorter.threeStars, limits.threeStars) << moves;
        EXPECT_GT(limitsOf(moves, LevelDisplayType::Question).threeStars, limits.threeStars) << moves;
    }
}

}  // namespace
}  // namespace PL
