#pragma once

#include "base/math.h"

namespace PL {

class ILevelModel;
struct ColumnSettings;
struct FramingSettings;
struct GameFieldLayout;

/// What the camera must show for a board to be as large as it can between the screen's controls.
struct BoardFraming {
    /// The point of the field in the middle of the screen.
    Vec2 center{0};
    float pixelsPerUnit = 1;
};

/// Moves the rows apart where columns would reach into those above. The layouts are spaced for the shipped levels, but
/// a remote one may bring taller columns.
GameFieldLayout SpreadRows(const ILevelModel& level, GameFieldLayout layout, const ColumnSettings& columns);

/// All the room that the columns of a level can come to need: every slot of the layout, with its ring lifted.
Rect BoardBounds(const ILevelModel& level, const GameFieldLayout& layout, const ColumnSettings& columns);

/// The screen and its safe area are in pixels from the bottom left.
BoardFraming FrameBoard(const Rect& bounds, Vec2 screenSize, const Rect& safeArea, const FramingSettings& settings);

}  // namespace PL
