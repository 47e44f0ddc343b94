/*
 * Counts the distinct dates on which the game was started and stores that count, with the last
 * counted launch, as one JSON text. Building the service runs the whole round once: load,
 * recalculate, save, then keep the result in memory. A record rejected with a JsonError is logged
 * and replaced by a new one at day 0.
 */
#include "ad_networks/retention.h"

#include <nlohmann/json.hpp>

#include "ads/ads_debug.h"
#include "base/json.h"
#include "engine/services/preference_store.h"

namespace PL {

// LoadRetentionData looks for these two names before it reads a record, so a rename has to be made
// in both places.
void RetentionUserData::MapJson(JsonFields& f) {
    f("RetentionDay", retentionDay);
    f("LastLaunch", lastLaunch);
}

RetentionUserData RetentionTracking::RecalculateRetentionData(DateTime now,
                                                              std::optional<RetentionUserData> persisted) {
    if (!persisted) {
        return {0, now};
    }
    // Only dates are compared: a stored day 3 becomes 4 whether the last launch was yesterday or a
    // week ago. On the same date, or with the clock set back, the old record stays whole,
    // lastLaunch included.
    return now.Date() > persisted->lastLaunch.Date() ? RetentionUserData{persisted->retentionDay + 1, now} : *persisted;
}

RetentionUserData RetentionTracking::UpdateRetentionDay(DateTime now) {
    const auto record = RecalculateRetentionData(now, LoadRetentionData());
    SaveRetentionData(record);
    return record;
}

std::optional<RetentionUserData> RetentionTracking::LoadRetentionData() const {
    try {
        if (const auto text = store.GetString(retentionPrefsKey)) {
            // A default for a missing member would count days from a launch that never was.
            const Json json = ParseJson(*text);
            if (!json.is_object() || !json.contains("RetentionDay") || !json.contains("LastLaunch")) {
                throw JsonError("a retention record needs both RetentionDay and LastLaunch");
            }
            return FromJsonValue<RetentionUserData>(json, zone);
        }
    } catch (const JsonError& error) {
        AdsDebug::LogException(error);
    }
    return std::nullopt;
}

// No record means that the key is removed, so the next load finds nothing.
void RetentionTracking::SaveRetentionData(const std::optional<RetentionUserData>& record) {
    if (record) {
        store.SetString(retentionPrefsKey, ToJson(*record, zone));
    } else {
        store.DeleteKey(retentionPrefsKey);
    }
}

RetentionDayService::RetentionDayService(PreferenceStore& store, const WallClock& clock)
    : retentionData(RetentionTracking(store, clock.zone).UpdateRetentionDay(clock.Today())) {
    AdsDebug::Log("Retention Active Day is {}", retentionData.retentionDay);
}

}  // namespace PL
