#pragma once

#include <optional>
#include <vector>

#include "board/layout/layout_settings.h"
#include "puzzle/levels/level_model_factory.h"

namespace PL {

class ICrashReporter;
class ILevelModel;
struct Device;
struct GameSettings;

/// Where the foot of each column of a level stands, the extra columns that may still come included.
struct GameFieldLayout {
    std::vector<Vec3> positions;

    /// Throws for a slot that the level can't have.
    Vec3 PositionForColumn(int index) const { return positions.at(static_cast<size_t>(index)); }
};

/// Both throw when the settings don't reach to so many columns.
GameFieldLayout HorizontalGameFieldLayout(int columnCount, const HorizontalGameFieldLayoutSettings& settings,
                                          DeviceShape shape);
GameFieldLayout CustomGameFieldLayout(int columnCount, const CustomGameFieldLayoutSettings& settings,
                                      DeviceShape shape);

/// Lays out a level as it asks, and in the default rows when that can't be done, so that every level has a board.
class GameFieldLayoutFactory final : public IExtraColumnCapacity {
public:
    GameFieldLayoutFactory(const GameFieldLayouts& layouts, const Device& device, ICrashReporter& crashReporter)
        : layouts(layouts), device(device), crashReporter(crashReporter) {}

    GameFieldLayout Create(const ILevelModel& level);
    GameFieldLayout CreateDefault(const ILevelModel& level) const;
    /// Throws for an unknown id.
    const GameFieldLayoutSettings& GetSettingsById(int layoutId) const;

    std::optional<int> CustomExtraColumnCapacity(int layoutId) const override;

private:
    GameFieldLayout CreateInternal(const ILevelModel& level, const GameFieldLayoutSettings& settings);
    const GameFieldLayoutSettings* FindSettings(int layoutId) const;
    DeviceShape Shape() const;

    const GameFieldLayouts& layouts;
    const Device& device;
    ICrashReporter& crashReporter;
    /// Picks the row table for the whole run, so that resizing the window doesn't rearrange later boards.
    std::optional<DeviceShape> tableShape;
};

/// The shift of the whole field. A limited-moves run builds each step further along, and the camera follows.
class GameFieldOffset {
public:
    explicit GameFieldOffset(const GameSettings& gameSettings) : gameSettings(gameSettings) {}

    Vec3 GetGameFieldOffset() const;
    Vec3 GetCameraOffset() const { return currentOffset; }
    void IncreaseOffset();
    void ResetOffset() { currentOffset = Vec3(0); }

private:
    const GameSettings& gameSettings;
    Vec3 currentOffset{0};
};

}  // namespace PL
