#pragma once

#include "api/daily/daily_game_type.h"

namespace PL {

/// Which daily mode this build offers, and how many levels make a run of each. The settings member "app".
struct AppSettings {
    void MapJson(JsonFields& f) {
        f("dailyGameType", dailyGameType);
        f("limitMovesLevelsCountToComplete", limitMovesLevelsCountToComplete);
        f("extraHardLevelsCountToComplete", extraHardLevelsCountToComplete);
        f("kittyQuestionLevelsCountToComplete", kittyQuestionLevelsCountToComplete);
    }

    DailyGameType dailyGameType = DailyGameType::LimitMoves;
    int limitMovesLevelsCountToComplete = 3;
    int extraHardLevelsCountToComplete = 3;
    int kittyQuestionLevelsCountToComplete = 3;
};

/// What the game's rules hold: the settings, read-only.
using IAppSettings = const AppSettings;

class Settings;

/// Throws SettingsError for values that no daily game could be played with.
AppSettings LoadAppSettings(const Settings& settings);

}  // namespace PL
