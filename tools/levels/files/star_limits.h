#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/files/level_store.h"
#include "puzzle/rules/star_table.h"

namespace PL {

/// The lists of the main progression, whose levels earn stars in the leaderboard quest.
std::span<const std::string_view> StarredListNames();

/// The limits of a level from the length of its shortest solution: a little room at three stars, more the longer
/// the level, and more again where rings are hidden, so that a player who has to look still can earn three.
/// `mode` 1 is the tighter table that the remote values may choose.
StarLimits StarLimitsOf(const SolvedLevel& solved, int mode);

/// The game's table of limits by mode, as it is shipped.
class StarLimitsFile {
public:
    explicit StarLimitsFile(std::string root);

    /// Empty for a mode beyond the file.
    std::vector<StarLimits> Read(size_t mode) const;
    /// Replaces one mode, adding empty ones before it where needed.
    void Write(size_t mode, std::span<const StarLimits> rows) const;
    std::string Path() const;

private:
    std::string root;
};

/// Writes both modes from the shipped solutions.
void WriteStarLimits(const LevelStore& store, const StarLimitsFile& file);

/// Writes every mode of the table in the form that the game ships.
void PackStarLimits(const StarLimitsFile& file, const std::string& path);

}  // namespace PL
