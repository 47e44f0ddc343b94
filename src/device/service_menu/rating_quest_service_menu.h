#pragma once

#include <memory>
#include <string_view>

#include "api/device/service_menu.h"

namespace PL {

class IRatingQuestDebug;

/// The leaderboard quest's page of the panel: points, stars and moves for the player, a quick end, the quest moved
/// through time, and dumps of the bots and of the notifications' predictions to the log.
class RatingQuestServiceMenu final : public IServiceMenuOptionsProvider {
public:
    static constexpr std::string_view ratingQuestCategory = "Rating Quest";

    explicit RatingQuestServiceMenu(IRatingQuestDebug& debug) : debug(debug) {}

    std::vector<DebugOption> GetOptions() override;

private:
    IRatingQuestDebug& debug;
    int pointsAmount = 1;
    int movesAmount = 1;
};

/// Puts the page on the panel as the screens start. A panel that was not initialised by then gets no page in this
/// run, as its host is made only once the menu is enabled.
class RatingQuestDebugPage {
public:
    RatingQuestDebugPage(IDebugOptionsPanel& panel, IRatingQuestDebug& debug);

private:
    std::unique_ptr<RatingQuestServiceMenu> menu;
};

}  // namespace PL
