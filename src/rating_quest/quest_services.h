#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/time_zone.h"

namespace PL {

class ILevelsController;
class IGameTypeController;
class ITimeSource;
class LeaderboardProgressBarModel;
class LeaderboardResultsService;
class PauseChecker;
class QuestModel;
class QuestModelFactory;
class RatingQuestModel;
class RatingQuestProgressBarService;
struct LevelsPerDayData;

/// Adds stars to the player and follows the player's place.
class PlayerManagementService {
public:
    explicit PlayerManagementService(RatingQuestModel& model) : model(model) {}

    /// Adds the stars that the last won level left pending.
    void TryToApplyPointsToPlayer();
    /// Without a quest, as when the last one ended during an advertisement, nothing.
    void AddCustomPointsToPlayer(int customPoints);

    Event<> onRefreshLeaderboard;
    /// Carries whether the player moved up.
    Event<bool> onPlayerChangedPosition;

private:
    void CheckPlace();

    RatingQuestModel& model;
};

/// Makes, rebuilds, saves and ends quests, and books the levels won in them.
class QuestManagementService {
public:
    struct Services {
        QuestModelFactory& factory;
        LeaderboardProgressBarModel& progressBarModel;
        RatingQuestProgressBarService& progressBarService;
        const ITimeSource& timeSource;
        RatingQuestModel& model;
        PlayerManagementService& players;
        LeaderboardResultsService& results;
    };

    explicit QuestManagementService(const Services& services) : services(services) {}

    void StartNewQuest(const std::vector<LevelsPerDayData>& lastQuestLevelsPerDay);
    /// Rebuilds the quest from its record, moving the opponents, and ends it if it is over.
    void RefreshQuestModel();
    /// Sums up the standing, and begins the next quest at once if new ones are allowed.
    void CompleteQuest();
    void ConvertStarsToPoints();
    void UpdateQuestModelTime();
    /// Books the won level. Its stars wait as pending points for the finish screen, so that a process killed in
    /// between keeps them. The bar stops even if the quest has ended meanwhile.
    void FinishLevel();
    void RequestFinishLevel();
    void DebugForceFinishQuest() { CompleteQuest(); }
    void DebugForceUpdateTime(DateTime startTime, DateTime endTime, std::optional<DateTime> lastQuestUpdateTime);
    void DebugCompleteLevels(int levelsCompleted);

    Event<> onRefreshLeaderboard;
    Event<> lastQuestFinished;
    Event<> onStartNewQuest;

private:
    void ReplaceQuest(std::shared_ptr<QuestModel> newQuest);
    void StopAndResetBar();

    const Services services;
    Connection completionWatch;
};

/// Follows the game's trips to the background while a quest runs: a pause saves the time, a return rebuilds the quest.
class QuestEventService {
public:
    QuestEventService(PauseChecker& pauseChecker, QuestManagementService& management)
        : pauseChecker(pauseChecker), management(management) {}

    void Activate();
    void Deactivate() { listeners.Clear(); }

private:
    PauseChecker& pauseChecker;
    QuestManagementService& management;
    Connections listeners;
};

/// Decides whether a quest may run, and starts it.
class QuestActivationService {
public:
    QuestActivationService(RatingQuestModel& model, QuestEventService& events, QuestManagementService& management,
                           const IGameTypeController& gameTypes, const ILevelsController& levels)
        : model(model), events(events), management(management), gameTypes(gameTypes), levels(levels) {}

    /// A saved quest runs to its end even after new ones were switched off.
    bool IsReadyToActivate() const;
    bool TryActivate();
    void Deactivate();

    Event<> onActivationChanged;

private:
    RatingQuestModel& model;
    QuestEventService& events;
    QuestManagementService& management;
    const IGameTypeController& gameTypes;
    const ILevelsController& levels;
};

}  // namespace PL
