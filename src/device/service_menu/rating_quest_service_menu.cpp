/*
 * Offers the quest's debug commands as panel options, and puts them on the panel when the page is
 * constructed. The number options edit amounts held in the menu object, and the matching actions
 * read them when pressed.
 */
#include "device/service_menu/rating_quest_service_menu.h"

#include "api/rating_quest/rating_quest_debug.h"

namespace PL {

// The amounts are read at the press, not when the list is built: set Points Amount to 50, and the
// next press adds 50.
std::vector<DebugOption> RatingQuestServiceMenu::GetOptions() {
    const std::string category(ratingQuestCategory);
    IRatingQuestDebug& quest = debug;
    return {
        DebugNumber(
            category, "Points Amount", [this] { return pointsAmount; }, [this](int points) { pointsAmount = points; }),
        DebugAction(category, "Add points to player", [this] { debug.AddPointsToPlayer(pointsAmount); }),
        DebugAction(category, "RemoveStar", [&quest] { quest.RemoveStar(); }),
        DebugNumber(
            category, "Moves Amount", [this] { return movesAmount; }, [this](int moves) { movesAmount = moves; }),
        DebugAction(category, "Add Moves", [this] { debug.AddMoves(movesAmount); }),
        DebugAction(category, "Finish Quest", [&quest] { quest.FinishQuest(); }),
        DebugAction(category, "Debug Bots", [&quest] { quest.DebugBots(); }),
        DebugAction(category, "Pushes Info", [&quest] { quest.PushesInfo(); }),
        DebugAction(category, "RatingNextDay", [&quest] { quest.NextDay(); }),
        DebugAction(category, "RatingNextHour", [&quest] { quest.NextHour(); }),
        DebugAction(category, "BotsLastDay", [&quest] { quest.LastDay(); }),
    };
}

RatingQuestDebugPage::RatingQuestDebugPage(IDebugOptionsPanel& panel, IRatingQuestDebug& debug) {
    if (!panel.IsInitialized()) {
        return;
    }
    // The menu is kept in a member because the number options and their actions hold a pointer to
    // it. As a local it would be gone before the first press.
    menu = std::make_unique<RatingQuestServiceMenu>(debug);
    for (DebugOption& option : menu->GetOptions()) {
        panel.AddOption(std::move(option));
    }
}

}  // namespace PL
