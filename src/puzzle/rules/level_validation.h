#pragma once

#include <stdexcept>

#include "puzzle/rules/level_data.h"

namespace PL {

inline constexpr int paletteSize = 12;
/// The largest board that can be drawn. Slots count the extra columns that a level may still add.
inline constexpr int maxColumnCapacity = 12;
inline constexpr int maxColumnSlots = 21;
inline constexpr int customLayoutSlots = 10;

/// A level line, remote level or saved game that can't be played. The message says what is wrong with it.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `LevelFormatError` unless the models can play the level and the board can draw it. Whether it can be won is
/// the level tool's concern.
void Validate(const LevelData& level);

/// As above, and the columns must hold the level's own rings, in a position that the history can be undone from.
void Validate(const LevelState& state, int extraColumnCapacity);

/// As above, for a saved game of `level`: its definition must be the level's, and its columns must keep the level's
/// locks but for those that have opened.
void Validate(const LevelState& state, const LevelData& level, int extraColumnCapacity);

}  // namespace PL
