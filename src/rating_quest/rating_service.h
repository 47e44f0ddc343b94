#pragma once

#include "api/rating_quest/rating_services.h"
#include "base/event.h"

namespace PL {

class IGameTypeController;
class ILevelsController;
class PlayerManagementService;
class QuestActivationService;
class QuestManagementService;
class RatingQuestHintService;
class RatingQuestModel;
class RatingQuestProgressBarService;

/// The quest's entry for the game: on every level load and change of game type it decides whether the quest is
/// active, sets the stars bar on the level, opens the rules once, and passes on the game screen's finish and restart.
/// It listens to the level loads before the popups and screens that read what it decides.
class RatingService final : public IRatingService {
public:
    struct Services {
        ILevelsController& levels;
        IGameTypeController& gameTypes;
        RatingQuestHintService& hints;
        QuestActivationService& activation;
        QuestManagementService& management;
        PlayerManagementService& players;
        RatingQuestProgressBarService& progressBar;
        RatingQuestModel& model;
    };

    explicit RatingService(const Services& services);

    bool TryToShowInfoPopup() override;
    void AddCustomPointsToPlayer(int customPoints) override;
    void FinishLevel() override;
    void RequestFinishLevel() override;
    void RestartLevel(int addProgressBarMoves) override;
    void UpdateState();

private:
    bool IsActive() const;
    void Activate();
    void Deactivate();
    void OnLevelLoaded();
    void OnGameTypeChanged();

    const Services services;
    Connection lastQuestListener;
    Connections listeners;
};

}  // namespace PL
