/*
 * Keeps each level list as two text files, one with an encoded level per line and one with a hash
 * and moves per line. Lines are paired by position, and the hash confirms that each pair belongs
 * together. Both kinds are read through one helper that adds the path and the line's index to
 * whatever error the parsing throws. Writing builds the whole text first and then replaces the
 * file.
 */
#include "levels/files/level_store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "base/text.h"
#include "levels/files/level_writer.h"
#include "puzzle/rules/level_file.h"

namespace PL {
namespace {

constexpr std::string_view levelsFolder = "assets/levels";

/// Calls `read(line, index)` for each line and returns their number.
template <typename Read>
size_t ForEachLine(const std::string& path, Read read) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("Can't read {}", path));
    }
    const auto lines = SplitLevelLines((std::ostringstream() << file.rdbuf()).str());
    for (size_t index = 0; index < lines.size(); ++index) {
        try {
            read(lines[index], index);
        } catch (const std::exception& error) {
            // The index counts from 0, so the first line is reported as level 0.
            throw std::runtime_error(fmt::format("{}, level {}: {}", path, index, error.what()));
        }
    }
    return lines.size();
}

}  // namespace

std::string FormatMoves(std::span<const Move> moves) {
    std::vector<std::string> words;
    for (const Move move : moves) {
        words.push_back(fmt::format("{}>{}", move.from, move.to));
    }
    return Join(words, " ");
}

std::vector<Move> ParseMoves(std::string_view text) {
    std::vector<Move> moves;
    for (const std::string_view word : Split(text, ' ')) {
        const auto ends = Split(word, '>');
        // The size is checked first, since a word without exactly one separator has no valid pair
        // of ends. "3>1" becomes a move from 3 to 1.
        if (ends.size() != 2 || !ParseInt(ends[0]) || !ParseInt(ends[1])) {
            throw std::runtime_error(fmt::format("\"{}\" is not a move", word));
        }
        moves.push_back({*ParseInt(ends[0]), *ParseInt(ends[1])});
    }
    return moves;
}

std::vector<std::string> LevelStore::ListNames() const {
    std::vector<std::string> names;
    // Looks only at the folder itself, not at folders inside it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / levelsFolder)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem());
        }
    }
    // The file system gives entries in no particular order.
    std::ranges::sort(names);
    return names;
}

std::vector<LevelData> LevelStore::ReadLevels(std::string_view list) const {
    std::vector<LevelData> levels;
    ForEachLine(LevelsPath(list), [&](std::string_view line, size_t) { levels.push_back(DecodeLevelLine(line)); });
    return levels;
}

std::vector<SolvedLevel> LevelStore::ReadSolved(std::string_view list) const {
    const std::vector<LevelData> levels = ReadLevels(list);
    std::vector<SolvedLevel> solved;
    const size_t count = ForEachLine(SolutionsPath(list), [&](std::string_view line, size_t index) {
        // The index test guards the access after it and also catches surplus solutions. The space
        // belongs to the comparison, so a hash that is only the beginning of a longer one doesn't
        // match.
        if (index >= levels.size() || !line.starts_with(levels[index].hash + ' ')) {
            throw std::runtime_error("The solution is for another level");
        }
        solved.push_back({levels[index], ParseMoves(line.substr(levels[index].hash.size() + 1))});
    });
    // Surplus lines have already thrown, so only a shortfall is left to detect.
    if (count < levels.size()) {
        throw std::runtime_error(
            fmt::format("{} ends after {} of {} levels", SolutionsPath(list), count, levels.size()));
    }
    return solved;
}

void LevelStore::WriteLevels(std::string_view list, std::span<const SolvedLevel> levels) const {
    std::string text;
    for (const SolvedLevel& solved : levels) {
        text += EncodeLevelLine(solved.level) + '\n';
    }
    WriteTextFile(LevelsPath(list), text);
}

// Needs the same levels in the same order as `WriteLevels`, or `ReadSolved` will reject the pair
// of files.
void LevelStore::WriteSolutions(std::string_view list, std::span<const SolvedLevel> levels) const {
    std::string text;
    for (const SolvedLevel& solved : levels) {
        text += fmt::format("{} {}\n", solved.level.hash, FormatMoves(solved.moves));
    }
    WriteTextFile(SolutionsPath(list), text);
}

std::string LevelStore::LevelsPath(std::string_view list) const {
    return fmt::format("{}/{}/{}.txt", root, levelsFolder, list);
}

std::string LevelStore::SolutionsPath(std::string_view list) const {
    return fmt::format("{}/tools/levels/solutions/{}.txt", root, list);
}

void WriteTextFile(const std::string& path, std::string_view text) {
    // A bare file name has an empty parent path, so the path is made absolute before its folder is
    // created.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out errors such as a full disk. Left to the destructor, they
    // would go unnoticed.
    if (!(file << text << std::flush)) {
        throw std::runtime_error(fmt::format("Can't write {}", path));
    }
}

}  // namespace PL
