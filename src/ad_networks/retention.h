#pragma once

#include <cstdint>
#include <optional>

#include "base/time_zone.h"

namespace PL {

class JsonFields;
class PreferenceStore;

/// On how many calendar days after the first the player has opened the game.
struct RetentionUserData {
    void MapJson(JsonFields& f);

    uint32_t retentionDay = 0;
    DateTime lastLaunch;
};

/// Keeps the retention record in the preference store.
class RetentionTracking {
public:
    static constexpr char retentionPrefsKey[] = "retention_user_data";

    RetentionTracking(PreferenceStore& store, const TimeZone& zone) : store(store), zone(zone) {}

    /// The day grows by one for a start on a later date, however many days have passed.
    static RetentionUserData RecalculateRetentionData(DateTime now, std::optional<RetentionUserData> persisted);

    RetentionUserData UpdateRetentionDay(DateTime now);
    /// A damaged record counts as none.
    std::optional<RetentionUserData> LoadRetentionData() const;
    void SaveRetentionData(const std::optional<RetentionUserData>& record);

private:
    PreferenceStore& store;
    const TimeZone& zone;
};

class IRetentionDayService {
public:
    virtual ~IRetentionDayService() = default;

    virtual RetentionUserData RetentionData() const = 0;
};

/// Counts this start when it is made, and keeps the result for the rest of the run.
class RetentionDayService final : public IRetentionDayService {
public:
    RetentionDayService(PreferenceStore& store, const WallClock& clock);

    RetentionUserData RetentionData() const override { return retentionData; }

private:
    RetentionUserData retentionData;
};

}  // namespace PL
