#pragma once

#include "base/time_zone.h"

namespace PL {

class Scheduler;

/// The clock that the game's rules read, so that it can be replaced as a whole.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    virtual DateTime Now() const = 0;
    virtual DateTime Today() const = 0;
    virtual DateTime UtcNow() const = 0;
};

/// The device's clock.
class RealTimeSource final : public ITimeSource {
public:
    explicit RealTimeSource(const WallClock& clock) : clock(clock) {}

    DateTime Now() const override;
    DateTime Today() const override;
    DateTime UtcNow() const override;

private:
    const WallClock& clock;
};

/// A clock for development that counts real time from its creation and ignores changes to the device's clock.
class DebugTimeSource final : public ITimeSource {
public:
    DebugTimeSource(const WallClock& clock, const Scheduler& scheduler);

    DateTime Now() const override;
    DateTime Today() const override;
    DateTime UtcNow() const override;

    static DateTime LoadDebugDateTime(DateTime defaultValue) { return defaultValue; }

private:
    const WallClock& clock;
    const Scheduler& scheduler;
    DateTime startTime;
};

/// Preference keys that are reserved for tools that set the time.
namespace DebugTimeEditorKeys {

inline constexpr char debugTimeEditorKey[] = "custom_time_editor_key";
inline constexpr char useCustomTimeAtBeginningKey[] = "use_custom_time_at_beginning_key";

}  // namespace DebugTimeEditorKeys

}  // namespace PL
