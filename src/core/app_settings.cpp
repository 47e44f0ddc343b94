#include "core/app_settings.h"

#include <utility>

#include "engine/services/settings.h"

namespace PL {

AppSettings LoadAppSettings(const Settings& settings) {
    const auto app = settings.Get<AppSettings>("app");
    if (app.dailyGameType <= DailyGameType::None || app.dailyGameType > DailyGameType::KittyQuestion) {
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
