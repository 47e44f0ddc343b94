#pragma once

#include "base/event.h"

namespace PL {

class ILeaderboardResultsService;
class ILevelsController;
class IRatingService;
class RateUsPopupProvider;
class ShopReminderPopupProvider;
class SpecialModePopupProvider;

/// Lets at most one feature greet a level with its popup. Those after it are not asked, so their counts stand still.
class LevelLoadedPopupsManager {
public:
    /// In the order they are asked.
    struct Providers {
        SpecialModePopupProvider& specialMode;
        IRatingService& rating;
        ILeaderboardResultsService& leaderboardResults;
        ShopReminderPopupProvider& shopReminder;
        RateUsPopupProvider& rateUs;
    };

    LevelLoadedPopupsManager(const ILevelsController& levels, const Providers& providers);

private:
    void ShowOnLevelPopupsOnLevelStart() const;

    const Providers providers;
    Connection levelLoaded;
};

}  // namespace PL
