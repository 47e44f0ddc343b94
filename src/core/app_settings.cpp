#include "core/app_settings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/settings.h"

namespace PL {

namespace {

/// The members as they were written, for what a record reads more loosely than a player should write it.
struct GivenAppSettings {
    void MapJson(JsonFields& f) { f("dailyGameType", dailyGameType); }

    Json dailyGameType;
};

}  // namespace

AppSettings LoadAppSettings(const Settings& settings) {
    const auto app = settings.Get<AppSettings>("app");
    // A mode's number means nothing to whoever reads the file, and one that is off by one would pick another mode.
    const Json given = settings.Get<GivenAppSettings>("app").dailyGameType;
    if (given.is_number() || app.dailyGameType <= DailyGameType::None ||
        app.dailyGameType > DailyGameType::KittyQuestion) {
        settings.Reject("app.dailyGameType", "expected LimitMoves, ExtraHard or KittyQuestion");
    }
    for (const auto& [member, count] :
         {std::pair("app.limitMovesLevelsCountToComplete", app.limitMovesLevelsCountToComplete),
          std::pair("app.extraHardLevelsCountToComplete", app.extraHardLevelsCountToComplete),
          std::pair("app.kittyQuestionLevelsCountToComplete", app.kittyQuestionLevelsCountToComplete)}) {
        if (count < 1) {
            settings.Reject(member, "expected a positive number");
        }
    }
    return app;
}

}  // namespace PL
