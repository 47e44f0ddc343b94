#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace PL {

/// The most moves with which a level keeps three, two and one stars.
struct StarLimits {
    bool operator==(const StarLimits&) const = default;

    std::string levelHash;
    int oneStar = 0;
    int twoStars = 0;
    int threeStars = 0;
};

/// The limits of every level by remote mode, in the form that the game ships: a line `mode` before the rows of each
/// mode, then a line `HASH ONE TWO THREE` for each level. The designers' table is JSON, which took the game a tenth of
/// its start to parse, so the level tool turns it into this as the game is built.
std::string WriteStarTable(std::span<const std::vector<StarLimits>> modes);

/// Throws std::runtime_error, naming the line, at one of another form.
std::vector<std::vector<StarLimits>> ReadStarTable(std::string_view text);

}  // namespace PL
