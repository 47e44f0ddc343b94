/*
 * Works out how far to zoom in on a board and which point of the field the camera looks at.
 * SpreadRows adapts the layout to tall columns, BoardBounds measures the slots of a layout in
 * field units, and FrameBoard turns such a rectangle into pixels per unit and a centre. Nothing is
 * kept between calls.
 */
#include "board/layout/board_framing.h"

#include <algorithm>
#include <cmath>

#include "board/gameplay_settings.h"
#include "board/layout/field_layout.h"
#include "engine/canvas/theme.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

float PixelsPerDesignUnit(Vec2 screenSize) {
    // The smaller ratio wins: a screen twice as wide and three times as high as the design gives
    // 2.
    return std::min(screenSize.x / Theme::designSize.x, screenSize.y / Theme::designSize.y);
}

/// What the controls above and below leave free.
Rect BoardArea(Vec2 screenSize, const Rect& safeArea, const FramingSettings& settings) {
    const float scale = PixelsPerDesignUnit(screenSize);
    return {safeArea.min + Vec2(settings.sideMargin, settings.bottomControls) * scale,
            safeArea.max - Vec2(settings.sideMargin, settings.topControls) * scale};
}

}  // namespace

GameFieldLayout SpreadRows(const ILevelModel& level, GameFieldLayout layout, const ColumnSettings& columns) {
    int tallest = 0;
    for (const auto& column : level.Columns()) {
        tallest = std::max(tallest, column->MaxItemsCount());
    }
    const Vec2 size = columns.Footprint(tallest).Size();
    float stretch = 1;
    for (const Vec3 lower : layout.positions) {
        for (const Vec3 upper : layout.positions) {
            // The strict comparison skips columns of the same row and so keeps the divisor above
            // zero. With a footprint 6 high and rows at -2.25 and 2.25, the stretch is 6 / 4.5,
            // which moves them to -3 and 3.
            if (upper.y > lower.y && std::abs(upper.x - lower.x) < size.x) {
                stretch = std::max(stretch, size.y / (upper.y - lower.y));
            }
        }
    }
    for (Vec3& foot : layout.positions) {
        foot.y *= stretch;
    }
    return layout;
}

Rect BoardBounds(const ILevelModel& level, const GameFieldLayout& layout, const ColumnSettings& columns) {
    Rect bounds = columns.Footprint(0);
    for (int slot = 0; slot < std::ssize(layout.positions); ++slot) {
        const bool isThere = slot < std::ssize(level.Columns());
        const int capacity = isThere ? level.Columns()[slot]->MaxItemsCount() : level.ExtraMaxItemsCount();
        const Vec2 foot(layout.PositionForColumn(slot));
        const Rect footprint = columns.Footprint(capacity);
        const Rect column{foot + footprint.min, foot + footprint.max};
        // The first slot replaces the starting value, which would otherwise pull the field's
        // origin into the bounds.
        bounds = slot == 0 ? column : bounds.Union(column);
    }
    return bounds;
}

BoardFraming FrameBoard(const Rect& bounds, Vec2 screenSize, const Rect& safeArea, const FramingSettings& settings) {
    const float scale = PixelsPerDesignUnit(screenSize);
    const Rect area = BoardArea(screenSize, safeArea, settings);
    const Vec2 fit = area.Size() / bounds.Size();
    const float zoom = std::max(std::min({fit.x, fit.y, settings.largestUnit * scale}), 1.0f);

    // Spare height goes to the second row of controls first. Beyond that the board stands a little low, because
    // the controls below take more of the screen than those above.
    const float spare = area.Height() - bounds.Height() * zoom;
    // With 80 pixels of secondary controls, a spare 100 leaves 80 above, and a spare 200 leaves
    // 108. When the minimum zoom makes the board too high, spare is negative and the overflow is
    // split: -100 puts 54 pixels past the top and 46 past the bottom.
    const float above = std::max(std::min(spare, settings.secondaryControls * scale), spare * 0.54f);
    const Vec2 middle(area.Center().x, area.max.y - above - bounds.Height() * zoom / 2);
    // The camera moves opposite to the board: to show it 100 pixels below mid-screen at zoom 50,
    // it looks 2 units above the board's centre.
    return {.center = bounds.Center() + (screenSize / 2.0f - middle) / zoom, .pixelsPerUnit = zoom};
}

}  // namespace PL
