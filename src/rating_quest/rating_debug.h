/*
 * Declares the debug commands over a bundle of references to the quest's services, which the
 * caller fills in by name.
 */
#pragma once

#include "api/rating_quest/rating_quest_debug.h"

namespace PL {

class ITimeSource;
class LeaderboardProgressBarModel;
class LeaderboardPushConfigurator;
class ProgressBarStepsCounter;
class QuestManagementService;
class RatingQuestModel;
class RatingService;
struct RatingQuestBotsSettings;

/// The testers' handles on the quest, for the service menu.
class RatingQuestDebugger final : public IRatingQuestDebug {
public:
    // The references without const are the ones that commands act through; the rest are only read.
    // All of them must outlive the debugger.
    struct Services {
        ProgressBarStepsCounter& counter;
        const LeaderboardProgressBarModel& progressBar;
        QuestManagementService& management;
        RatingService& rating;
        const ITimeSource& timeSource;
        const RatingQuestModel& model;
        const LeaderboardPushConfigurator& pushes;
        const RatingQuestBotsSettings& bots;
    };

    explicit RatingQuestDebugger(const Services& services) : services(services) {}

    void AddPointsToPlayer(int points) override;
    void RemoveStar() override;
    void AddMoves(int moves) override;
    void FinishQuest() override;
    void DebugBots() override;
    void PushesInfo() override;
    void NextDay() override;
    void NextHour() override;
    void LastDay() override;

private:
    // Positive hours bring the quest's end nearer.
    void ShiftQuest(double hours);

    // A copy of the bundle, so the struct passed to the constructor may be a temporary, though
    // what it refers to may not.
    const Services services;
};

}  // namespace PL
