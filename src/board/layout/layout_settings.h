#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"

namespace PL {

class JsonFields;

enum class DeviceShape { Phone, ElongatedPhone, Tablet };

/// A shift of the field for each shape of device.
struct OffsetData {
    Vec3 phoneCenterOffset{0};
    Vec3 tabletCenterOffset{0};
    Vec3 elongatedPhoneCenterOffset{0};

    Vec3 DeviceOffset(DeviceShape shape) const;
    void MapJson(JsonFields& f);
};

/// Columns in centred rows, arranged by a table that is looked up with the number of columns.
struct HorizontalGameFieldLayoutSettings {
    struct RowSettings {
        /// The largest column count that this entry serves.
        int value = 0;
        /// Negative shares the columns out among the rows.
        int maxItemsInRow = -1;
        int rowCount = 1;
        float columnDistance = 0.8f;
        OffsetData offsetData{};

        void MapJson(JsonFields& f);
    };

    struct DisplaySettings {
        int maxItemsInRow = 0;
        int rowCount = 0;
        float columnDistance = 0;
    };

    /// In height and in depth.
    float rowDistance = 4.5f;
    Vec3 centerOffset{0};
    OffsetData offsetData{};
    std::vector<RowSettings> rowSettings{};

    /// The first entry that serves so many columns, or null.
    const RowSettings* GetSettings(int columnCount) const;
    /// These two throw when no entry does.
    DisplaySettings GetDisplaySettings(int columnCount) const;
    Vec3 CenterOffset(int columnCount, DeviceShape shape) const;

    void MapJson(JsonFields& f);
};

/// A table of rows for each shape of device.
struct DeviceHorizontalGameFieldLayoutSettings {
    HorizontalGameFieldLayoutSettings elongatedPhoneSettings{};
    HorizontalGameFieldLayoutSettings defaultPhoneSettings{};
    HorizontalGameFieldLayoutSettings tabletSettings{};

    const HorizontalGameFieldLayoutSettings& SettingsFor(DeviceShape shape) const;
    void MapJson(JsonFields& f);
};

/// Columns placed by hand.
struct CustomGameFieldLayoutSettings {
    OffsetData offsetData{};
    Vec3 centerOffset{0};
    std::vector<Vec3> positions{};

    void MapJson(JsonFields& f);
};

/// The layout that levels ask for by id. It holds one of the three kinds.
struct GameFieldLayoutSettings {
    std::string name{};
    int layoutId = 0;
    bool customRewardColumnItemsCount = false;
    int rewardColumnItemsCount = 0;
    std::optional<HorizontalGameFieldLayoutSettings> horizontal{};
    std::optional<DeviceHorizontalGameFieldLayoutSettings> deviceHorizontal{};
    std::optional<CustomGameFieldLayoutSettings> custom{};

    void MapJson(JsonFields& f);
};

/// All the layouts of one gameplay bundle.
struct GameFieldLayouts {
    /// For levels of layout type 0, and for those whose own layout can't be built.
    HorizontalGameFieldLayoutSettings defaultGameFieldLayout{};
    std::vector<GameFieldLayoutSettings> layoutSettings{};

    void MapJson(JsonFields& f);
};

}  // namespace PL
