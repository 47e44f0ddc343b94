#pragma once

#include "base/event.h"

namespace PL {

class ILeaderboardProgressBarModel;
class IPrefsPersistence;
class UIPopupManager;

/// The quest's one-time teaching: the rules popup, the hint that follows it, and the hint on the first lost star.
/// Each is given once an installation, and neither hint before the rules.
class RatingQuestHintService {
public:
    RatingQuestHintService(UIPopupManager& popups, IPrefsPersistence& persistence,
                           const ILeaderboardProgressBarModel& progressBar);

    /// Records the rules as seen, then opens them.
    void ShowInfoPopup();
    bool IsInfoPopupShown() const;
    bool IsAbleToShowGeneralInfoHint() const;
    bool IsAbleToShowLostStarHint() const;

    Event<> onFirstRuleHint;
    Event<> onLostStarHint;

private:
    void OnProgressBarUpdated();

    UIPopupManager& popups;
    IPrefsPersistence& persistence;
    const ILeaderboardProgressBarModel& progressBar;
    Connection popupHidden;
    Connection progressUpdated;
};

}  // namespace PL
