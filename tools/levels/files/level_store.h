#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/board_rules.h"

namespace PL {

struct SolvedLevel {
    LevelData level{};
    std::vector<Move> moves{};
};

/// "0>3 1>0"
std::string FormatMoves(std::span<const Move> moves);
/// Throws for anything that `FormatMoves` wouldn't write.
std::vector<Move> ParseMoves(std::string_view text);

/// The level files and their solutions in a source tree. Errors name the file and the line.
class LevelStore {
public:
    explicit LevelStore(std::string root) : root(std::move(root)) {}

    /// In alphabetical order.
    std::vector<std::string> ListNames() const;
    std::vector<LevelData> ReadLevels(std::string_view list) const;
    /// Throws unless the solutions file has a line for each level, under the same hash.
    std::vector<SolvedLevel> ReadSolved(std::string_view list) const;

    void WriteLevels(std::string_view list, std::span<const SolvedLevel> levels) const;
    void WriteSolutions(std::string_view list, std::span<const SolvedLevel> levels) const;

private:
    std::string LevelsPath(std::string_view list) const;
    std::string SolutionsPath(std::string_view list) const;

    std::string root;
};

/// Makes missing folders, and throws if the text didn't reach the file.
void WriteTextFile(const std::string& path, std::string_view text);

}  // namespace PL
