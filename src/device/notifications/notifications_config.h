#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/json.h"

namespace PL {

/// One reminder of the remote value "Notification_Config": its texts by language, and when it fires.
struct PushData {
    void MapJson(JsonFields& f) {
        f("StartCountingFromNextDay", startCountingFromNextDay);
        f("TimeIntervalMinutes", timeIntervalMinutes);
        f("LocalizationTitle", localizationTitle);
        f("LocalizationBody", localizationBody);
    }

    /// From the next midnight instead of from now.
    bool startCountingFromNextDay = false;
    double timeIntervalMinutes = 0;
    std::optional<std::map<std::string, std::string>> localizationTitle;
    /// May hold "<current_level>".
    std::optional<std::map<std::string, std::string>> localizationBody;
};

struct NotificationsConfig {
    void MapJson(JsonFields& f) {
        f("PushDayZero", pushDayZero);
        f("PushDayOne", pushDayOne);
        f("PushDayThree", pushDayThree);
        f("PushDaySeven", pushDaySeven);
        f("PushDayFourteen", pushDayFourteen);
    }

    std::optional<PushData> pushDayZero;
    std::optional<PushData> pushDayOne;
    std::optional<PushData> pushDayThree;
    std::optional<PushData> pushDaySeven;
    std::optional<PushData> pushDayFourteen;
};

}  // namespace PL
