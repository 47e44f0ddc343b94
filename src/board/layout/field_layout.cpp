/*
 * Turns the layout id and column count of a level into one foot position per column.
 * GameFieldLayoutFactory finds the settings for the id and hands them to the row builder or the
 * custom builder. Failures on that path are thrown as exceptions, which Create catches, records
 * and answers with the default rows. Positions are made for the level's maximum column count, so
 * an extra column has its slot from the start. GameFieldOffset separately keeps a running shift of
 * the field.
 */
#include "board/layout/field_layout.h"

#include <algorithm>
#include <stdexcept>

#include "board/gameplay_settings.h"
#include "core/dev_log.h"
#include "core/utils/utils.h"
#include "puzzle/rules/level_model.h"
#include "sdk/crash_reporter.h"

namespace PL {
namespace {

constexpr int fallbackItemsInRow = 5;
/// With more columns left than this, a middle row is filled instead of sharing them with the next.
constexpr int mostColumnsToShare = 9;

int RowWidth(int row, int remaining, const HorizontalGameFieldLayoutSettings::DisplaySettings& display) {
    if (row == 0) {
        return display.maxItemsInRow;
    }
    // With three rows of at most 5, 12 columns become 5, 4 and 3: after the first row 7 remain,
    // which is few enough to share, so the middle row takes half, rounded up. With 15 columns 10
    // remain, and the middle row is filled to 5.
    const bool takesAll = remaining > mostColumnsToShare || row >= display.rowCount - 1;
    return std::min(display.maxItemsInRow, takesAll ? remaining : (remaining + 1) / 2);
}

float FromMiddle(int index, int count) {
    // Four places give -1.5, -0.5, 0.5 and 1.5, while five give -2 to 2, so even and odd rows
    // share the same centre.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

void LogCreation(const ILevelModel& level, std::string_view name) {
    DevLog::Info("Create game field layout {0}, assetName: {1}", level.LayoutType(), name);
}

}  // namespace

GameFieldLayout HorizontalGameFieldLayout(int columnCount, const HorizontalGameFieldLayoutSettings& settings,
                                          DeviceShape shape) {
    const auto display = settings.GetDisplaySettings(columnCount);
    const Vec3 center = settings.CenterOffset(columnCount, shape);
    GameFieldLayout layout;
    for (int column = 0, row = 0, place = 0, width = RowWidth(0, columnCount, display); column < columnCount;
         ++column, ++place) {
        if (place >= width) {
            // The row number goes up before the width is worked out, and the current column still
            // counts as remaining because it has not been placed yet.
            width = RowWidth(++row, columnCount - column, display);
            place = 0;
        }
        const float rowOffset = settings.rowDistance * FromMiddle(row, display.rowCount);
        const float x = display.columnDistance * FromMiddle(place, width);
        // The offset is negated, so row 0 is the highest: of two rows 4.5 apart it gets 2.25 in
        // both y and z, and the second gets -2.25. Rows beyond the table's rowCount simply carry
        // on downwards.
        layout.positions.push_back(center + Vec3(x, -rowOffset, -rowOffset));
    }
    return layout;
}

GameFieldLayout CustomGameFieldLayout(int columnCount, const CustomGameFieldLayoutSettings& settings,
                                      DeviceShape shape) {
    // This must come before the copy below, which would otherwise read past the end of the list.
    // Surplus positions are allowed and ignored.
    if (std::ssize(settings.positions) < columnCount) {
        throw std::out_of_range("Too few positions for " + std::to_string(columnCount) + " columns");
    }
    GameFieldLayout layout{{settings.positions.begin(), settings.positions.begin() + columnCount}};
    for (Vec3& position : layout.positions) {
        position += settings.centerOffset + settings.offsetData.DeviceOffset(shape);
    }
    return layout;
}

GameFieldLayout GameFieldLayoutFactory::Create(const ILevelModel& level) {
    if (level.LayoutType() != 0) {
        try {
            return CreateInternal(level, GetSettingsById(level.LayoutType()));
        } catch (const std::exception& error) {
            // The error ends here, and control falls through to the default layout below.
            DevLog::LogException(error);
            crashReporter.RecordException(error);
        }
    }
    return CreateDefault(level);
}

GameFieldLayout GameFieldLayoutFactory::CreateDefault(const ILevelModel& level) const {
    LogCreation(level, "default");
    // A copy, because the entry added below depends on this level and must not end up in the
    // shared settings.
    HorizontalGameFieldLayoutSettings settings = layouts.defaultGameFieldLayout;
    // There is nothing further to fall back on, so the table is made to reach this level.
    settings.rowSettings.push_back({.value = level.MaxColumnCount(), .maxItemsInRow = fallbackItemsInRow});
    return HorizontalGameFieldLayout(level.MaxColumnCount(), settings, Shape());
}

const GameFieldLayoutSettings& GameFieldLayoutFactory::GetSettingsById(int layoutId) const {
    const auto* settings = FindSettings(layoutId);
    // The reference points into the shared layouts, so it lasts only as long as their list is
    // unchanged.
    return settings ? *settings : throw std::out_of_range("No layout settings with id " + std::to_string(layoutId));
}

std::optional<int> GameFieldLayoutFactory::CustomExtraColumnCapacity(int layoutId) const {
    const auto* settings = FindSettings(layoutId);
    // An unknown id gives no capacity here rather than an exception, the same as a layout that
    // doesn't set its own.
    if (settings && settings->customRewardColumnItemsCount) {
        return settings->rewardColumnItemsCount;
    }
    return std::nullopt;
}

GameFieldLayout GameFieldLayoutFactory::CreateInternal(const ILevelModel& level,
                                                       const GameFieldLayoutSettings& settings) {
    LogCreation(level, settings.name);
    const int columnCount = level.MaxColumnCount();
    if (settings.horizontal) {
        return HorizontalGameFieldLayout(columnCount, *settings.horizontal, Shape());
    }
    if (settings.deviceHorizontal) {
        // The first layout of this kind fixes the table, while the offsets still follow the
        // present shape. If the window goes from phone to tablet shape, later boards keep the
        // phone's rows but use its tablet offsets.
        tableShape = tableShape.value_or(Shape());
        return HorizontalGameFieldLayout(columnCount, settings.deviceHorizontal->SettingsFor(*tableShape), Shape());
    }
    if (settings.custom) {
        return CustomGameFieldLayout(columnCount, *settings.custom, Shape());
    }
    throw std::out_of_range("The layout " + settings.name + " is of no known kind");
}

const GameFieldLayoutSettings* GameFieldLayoutFactory::FindSettings(int layoutId) const {
    // If two layouts share an id, the first one is used.
    const auto found = std::ranges::find(layouts.layoutSettings, layoutId, &GameFieldLayoutSettings::layoutId);
    return found == layouts.layoutSettings.end() ? nullptr : &*found;
}

DeviceShape GameFieldLayoutFactory::Shape() const {
    if (DeviceUtils::IsTablet(device)) {
        return DeviceShape::Tablet;
    }
    return DeviceUtils::IsElongatedPhone(device) ? DeviceShape::ElongatedPhone : DeviceShape::Phone;
}

Vec3 GameFieldOffset::GetGameFieldOffset() const {
    // The fixed layout offset is added only here. After two steps the field has moved by two
    // stepOffsets plus that constant, and the camera by the two steps alone.
    return currentOffset + gameSettings.gameLayoutOffset;
}

void GameFieldOffset::IncreaseOffset() {
    currentOffset += gameSettings.stepOffset;
}

}  // namespace PL
