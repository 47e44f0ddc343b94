/*
 * Derives from each solved level how many moves earn three, two or one star, and keeps these
 * limits in a JSON file with one table per mode. Rebuilding the limits reads the starred lists
 * through the level store and writes the tables mode by mode. Packing reads the tables back and
 * writes them to a single table file. Modes are identified only by their position in the array.
 */
#include "levels/files/star_limits.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace PL {

namespace {

// The order here is also the order of the rows in each table.
constexpr std::array<std::string_view, 3> starredLists{"tutorial", "standard", "question"};

/// Extra moves over the shortest solution at each star, in fifths of its length, and the least of each.
struct Room {
    int threeFifths;
    int threeLeast;
    int twoFifths;
    int twoLeast;
    int oneFifths;
    int oneLeast;
};

constexpr Room roomByMode[] = {{1, 2, 1, 3, 2, 5}, {0, 1, 1, 2, 1, 4}};

// Rounds up: one fifth of 12 moves is (12 + 4) / 5 = 3. Short levels get the least instead.
int Share(int moves, int fifths, int least) {
    return std::max(least, (moves * fifths + 4) / 5);
}

// A missing file counts as an empty object, so the first write needs no file to start from.
Json ReadJsonFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Json::object();
    }
    return ParseJson((std::ostringstream() << file.rdbuf()).str());
}

}  // namespace

std::span<const std::string_view> StarredListNames() {
    return starredLists;
}

StarLimits StarLimitsOf(const SolvedLevel& solved, int mode) {
    // Modes above 1 use the second row and negative ones the first.
    const Room& room = roomByMode[std::clamp(mode, 0, 1)];
    const int moves = static_cast<int>(solved.moves.size());
    const bool hides = solved.level.levelDisplayType == LevelDisplayType::Question;
    // Hidden rings cost the player the moves that uncover them, which the proven solution knows in advance.
    const int seen = hides ? moves + (moves + 2) / 3 : moves;
    StarLimits limits{.levelHash = solved.level.hash};
    // Each limit builds on the one before, and as every least is above 0, they strictly grow. In
    // mode 0, 20 open moves give 24, 28 and 36; with hidden rings `seen` is 27, which gives 31, 35
    // and 43.
    limits.threeStars = seen + Share(moves, room.threeFifths, room.threeLeast);
    limits.twoStars = limits.threeStars + Share(moves, room.twoFifths, room.twoLeast);
    limits.oneStar = limits.twoStars + Share(moves, room.oneFifths, room.oneLeast);
    return limits;
}

StarLimitsFile::StarLimitsFile(std::string root) : root(std::move(root)) {}

std::string StarLimitsFile::Path() const {
    return root + "/assets/settings/rating_quest_stars.json";
}

std::vector<StarLimits> StarLimitsFile::Read(size_t mode) const {
    const Json json = ReadJsonFile(Path());
    std::vector<StarLimits> rows;
    // The key is checked first because `[]` on a constant JSON object requires it to exist.
    if (!json.contains("modes") || mode >= json["modes"].size()) {
        return rows;
    }
    for (const Json& row : json["modes"][mode]) {
        rows.push_back({row.value("levelHash", ""), row.value("oneStarStepsAmount", 0),
                        row.value("twoStarsStepsAmount", 0), row.value("threeStarsStepsAmount", 0)});
    }
    return rows;
}

void StarLimitsFile::Write(size_t mode, std::span<const StarLimits> rows) const {
    // The file is read again so that the tables of other modes survive. Only `modes` is written
    // back.
    Json json = ReadJsonFile(Path());
    Json& modes = json["modes"];
    if (!modes.is_array()) {
        modes = Json::array();
    }
    // Fills the gap with empty tables: writing mode 1 to a new file also creates an empty mode 0.
    while (modes.size() <= mode) {
        modes.push_back(Json::array());
    }
    Json table = Json::array();
    for (const StarLimits& row : rows) {
        table.push_back({{"levelHash", row.levelHash},
                         {"oneStarStepsAmount", row.oneStar},
                         {"twoStarsStepsAmount", row.twoStars},
                         {"threeStarsStepsAmount", row.threeStars}});
    }
    modes[mode] = std::move(table);
    // One row a line keeps the changes of a regeneration readable.
    std::string text = "{\n  \"modes\": [\n";
    for (size_t index = 0; index < modes.size(); ++index) {
        text += "    [\n";
        for (size_t row = 0; row < modes[index].size(); ++row) {
            // JSON allows no comma after the last row, and the same holds for the tables below.
            text += "      " + DumpJson(modes[index][row]) + (row + 1 < modes[index].size() ? ",\n" : "\n");
        }
        text += index + 1 < modes.size() ? "    ],\n" : "    ]\n";
    }
    WriteTextFile(Path(), text + "  ]\n}\n");
}

void WriteStarLimits(const LevelStore& store, const StarLimitsFile& file) {
    for (const int mode : {0, 1}) {
        std::vector<StarLimits> rows;
        for (const std::string_view list : starredLists) {
            for (const SolvedLevel& solved : store.ReadSolved(list)) {
                rows.push_back(StarLimitsOf(solved, mode));
            }
        }
        // All lists are read before this, so a mismatch between levels and solutions throws while
        // this mode's table is still untouched.
        file.Write(static_cast<size_t>(mode), rows);
    }
}

void PackStarLimits(const StarLimitsFile& file, const std::string& path) {
    std::vector<std::vector<StarLimits>> modes;
    while (true) {
        std::vector<StarLimits> rows = file.Read(modes.size());
        // The first empty or absent table ends the loop, so modes must be filled without gaps to
        // be packed.
        if (rows.empty()) {
            break;
        }
        modes.push_back(std::move(rows));
    }
    WriteTextFile(path, WriteStarTable(modes));
}

}  // namespace PL
