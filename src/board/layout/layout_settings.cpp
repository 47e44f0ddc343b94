/*
 * Answers lookups in the layout settings and maps them to JSON fields. A column count selects a
 * row entry, and the shape of the device selects an offset or a whole table. GetDisplaySettings
 * and CenterOffset both go through RowsFor, so they use the same entry for the same count and
 * throw alike when there is none. The MapJson methods pair each member with its key, and nested
 * settings have a MapJson of their own.
 */
#include "board/layout/layout_settings.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"

namespace PL {
namespace {

template <class T>
const T& ForShape(DeviceShape shape, const T& phone, const T& elongatedPhone, const T& tablet) {
    // Whatever is neither a tablet nor an elongated phone gets the phone's value. The result
    // refers to one of the arguments, so callers pass members that outlive the call, not
    // temporaries.
    if (shape == DeviceShape::Tablet) {
        return tablet;
    }
    return shape == DeviceShape::ElongatedPhone ? elongatedPhone : phone;
}

const auto& RowsFor(const HorizontalGameFieldLayoutSettings& settings, int columnCount) {
    const auto* rows = settings.GetSettings(columnCount);
    // Turns the null of GetSettings into an exception, which lets the layout factory fall back to
    // its default rows.
    return rows ? *rows : throw std::out_of_range("No row settings for " + std::to_string(columnCount) + " columns");
}

}  // namespace

Vec3 OffsetData::DeviceOffset(DeviceShape shape) const {
    return ForShape(shape, phoneCenterOffset, elongatedPhoneCenterOffset, tabletCenterOffset);
}

void OffsetData::MapJson(JsonFields& f) {
    f("phoneCenterOffset", phoneCenterOffset);
    f("tabletCenterOffset", tabletCenterOffset);
    f("elongatedPhoneCenterOffset", elongatedPhoneCenterOffset);
}

void HorizontalGameFieldLayoutSettings::RowSettings::MapJson(JsonFields& f) {
    f("value", value);
    f("maxItemsInRow", maxItemsInRow);
    f("rowCount", rowCount);
    f("columnDistance", columnDistance);
    f("offsetData", offsetData);
}

auto HorizontalGameFieldLayoutSettings::GetSettings(int columnCount) const -> const RowSettings* {
    const auto found =
        std::ranges::find_if(rowSettings, [=](const RowSettings& rows) { return rows.value >= columnCount; });
    return found == rowSettings.end() ? nullptr : &*found;
}

auto HorizontalGameFieldLayoutSettings::GetDisplaySettings(int columnCount) const -> DisplaySettings {
    const RowSettings& rows = RowsFor(*this, columnCount);
    // Division rounded up, so that the rows have room for all columns: 11 columns in 3 rows give
    // 13 / 3, which is 4. The check keeps a rowCount of zero from dividing.
    const int evenShare = rows.rowCount > 0 ? (columnCount + rows.rowCount - 1) / rows.rowCount : 0;
    // Only a negative maximum asks for the even share; zero is passed on as it stands.
    return {rows.maxItemsInRow >= 0 ? rows.maxItemsInRow : evenShare, rows.rowCount, rows.columnDistance};
}

Vec3 HorizontalGameFieldLayoutSettings::CenterOffset(int columnCount, DeviceShape shape) const {
    // Three shifts add up: one for the whole table, one for the device, and one for the device
    // within the chosen row entry.
    return centerOffset + offsetData.DeviceOffset(shape) + RowsFor(*this, columnCount).offsetData.DeviceOffset(shape);
}

void HorizontalGameFieldLayoutSettings::MapJson(JsonFields& f) {
    f("rowDistance", rowDistance);
    f("centerOffset", centerOffset);
    f("offsetData", offsetData);
    f("rowSettings", rowSettings);
}

const HorizontalGameFieldLayoutSettings& DeviceHorizontalGameFieldLayoutSettings::SettingsFor(DeviceShape shape) const {
    // Returns a member by reference, so the table must not be used after these settings are gone.
    return ForShape(shape, defaultPhoneSettings, elongatedPhoneSettings, tabletSettings);
}

void DeviceHorizontalGameFieldLayoutSettings::MapJson(JsonFields& f) {
    f("elongatedPhoneSettings", elongatedPhoneSettings);
    f("defaultPhoneSettings", defaultPhoneSettings);
    f("tabletSettings", tabletSettings);
}

void CustomGameFieldLayoutSettings::MapJson(JsonFields& f) {
    f("offsetData", offsetData);
    f("centerOffset", centerOffset);
    f("positions", positions);
}

void GameFieldLayoutSettings::MapJson(JsonFields& f) {
    f("name", name);
    f("layoutId", layoutId);
    f("customRewardColumnItemsCount", customRewardColumnItemsCount);
    f("rewardColumnItemsCount", rewardColumnItemsCount);
    // The factory tells the kind of a layout by which of these three is filled, and takes the
    // first in this order if there are several.
    f.OmitEmpty("horizontal", horizontal);
    f.OmitEmpty("deviceHorizontal", deviceHorizontal);
    f.OmitEmpty("custom", custom);
}

void GameFieldLayouts::MapJson(JsonFields& f) {
    f("defaultGameFieldLayout", defaultGameFieldLayout);
    f("layoutSettings", layoutSettings);
}

}  // namespace PL
