/*
 * Carries out the testers' commands on the running quest and writes its state to the development
 * log. Changes go through the quest's own services: moves to the steps counter, points to the
 * rating service, and time and finish to the management service. The two reports only read the
 * model and recompute the opponents' points with the estimator, so they can be called at any
 * moment. Skipping time moves the quest's window back and then prints the opponents' report if a
 * quest still runs.
 */
#include "rating_quest/rating_debug.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/dev_log.h"
#include "core/time/time_source.h"
#include "rating_quest/bots.h"
#include "rating_quest/push_configurator.h"
#include "rating_quest/quest_services.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/rating_service.h"
#include "rating_quest/stars_progress.h"

namespace PL {

namespace {

constexpr char dateFormat[] = "dd.MM.yyyy HH:mm";

void Log(const std::string& message) {
    DevLog::Info(LogCategory::Leaderboard, message);
}

}  // namespace

void RatingQuestDebugger::AddPointsToPlayer(int points) {
    services.rating.AddCustomPointsToPlayer(points);
}

// Spends just enough moves to pass the limit of the current star state, and does nothing without
// bar values or limits for the level.
void RatingQuestDebugger::RemoveStar() {
    const auto values = services.progressBar.Values();
    const LeaderboardLevelStarsSteps* limits = services.progressBar.LevelStarsSettings();
    if (!values || limits == nullptr) {
        return;
    }
    // The one-star limit stands for every state other than two or three stars.
    int threshold = limits->OneStarStepsAmount();
    if (values->currentStarState == ProgressBarStarState::TwoStars) {
        threshold = limits->TwoStarsStepsAmount();
    } else if (values->currentStarState == ProgressBarStarState::ThreeStars) {
        threshold = limits->ThreeStarsStepsAmount();
    }
    // The extra 1 goes past the limit instead of just reaching it: with a limit of 20 and 15 moves
    // made, it adds 6, which makes 21.
    services.counter.AddMoves(threshold - services.counter.MovesCount() + 1);
}

void RatingQuestDebugger::AddMoves(int moves) {
    services.counter.AddMoves(moves);
}

void RatingQuestDebugger::FinishQuest() {
    services.management.DebugForceFinishQuest();
}

void RatingQuestDebugger::DebugBots() {
    const RatingQuestModel& model = services.model;
    const QuestModel* quest = model.CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    const GameQuestTimeRange& range = quest->QuestTimeRange();
    Log("---DebugBots---------------------");
    std::string days;
    for (const LevelsPerDayData& entry : quest->LevelsPerDay()) {
        // Only the first entry goes without a comma, so entries a and b give "(a), (b)".
        days += (days.empty() ? "(" : ", (") + entry.ToString() + ")";
    }
    Log("Player active days info: [" + days + "]");
    Log(fmt::format("Start time: {0} - End time: {1} (isOver: {2})", range.StartTime().Format(dateFormat),
                    range.EndTime().Format(dateFormat), range.IsOver()));
    // Clamped, so after the end of a seven-day quest the report shows day 7, hour 23, and not a
    // day beyond the opponents' curves.
    const RatingDayHour now = range.GetClampedRatingDayHour();
    Log(fmt::format("Current time: {0}, day {1}, hour {2}", services.timeSource.Now().Format(dateFormat), now.day,
                    now.hour));
    // The lead depends on the day and not on the position, so it is worked out once and shared by
    // all the positions below. The hour comes in per position.
    const LeadBotPointsData lead =
        BotsProgressEstimator::CalculateLeadBotPoints(quest->Bots(), now.day, quest->LevelsPerDay());
    Log("Lead bot points: [" + lead.ToString() + "]");
    // The quest's own participants, as a quest made before a change of the remote size has fewer.
    const int last = model.ParticipantsCount() - 1;
    // Lines are gathered into blocks of up to 100 positions, each logged as one message. With a
    // last position of 250 the blocks are 1-100, 101-200 and 201-250.
    std::string block;
    int first = 1;
    for (int position = 1; position <= last; ++position) {
        const int points = BotsProgressEstimator::CalculateBotPoints(quest->Bots(), lead, now.hour, position, last);
        block += fmt::format("#{0} {1} points: {2}\n", position, model.GetPlayerRatingAtPosition(position).playerName,
                             points);
        // The second condition flushes the remainder; without it, the positions after the last
        // full hundred would be lost.
        if (position % 100 == 0 || position == last) {
            Log(fmt::format("Bots: ({0}-{1}) \u2193\u2193\u2193\n{2}", first, position, block));
            block.clear();
            first = position + 1;
        }
    }
    Log("---------------------------------");
}

// Shows what the leaderboard pushes are reckoned from. It needs both a quest and the player's
// entry, and the forecast by hour is printed only while the player holds a gift place.
void RatingQuestDebugger::PushesInfo() {
    const RatingQuestModel& model = services.model;
    const QuestModel* quest = model.CurrentQuest();
    const PlayerRatingInfo* self = model.SelfInfo();
    if (quest == nullptr || self == nullptr) {
        return;
    }
    const LeaderboardPushConfigurator& pushes = services.pushes;
    const GameQuestTimeRange& range = quest->QuestTimeRange();
    Log("---DebugPushes-------------------");
    Log(fmt::format("Player points: {0} (#{1} place)", self->points, model.MainPlayerPosition()));
    // One second before the end is still inside the window: an end at 00:00 on the 8th is asked
    // for as 23:59:59 on the 7th.
    Log(fmt::format("End quest third place bot points: {0}",
                    pushes.CalculateThirdPlaceBotPoints(range.EndTime().AddSeconds(-1))));
    if (pushes.IsPlayerOnGiftPlace()) {
        const RatingDayHour now = range.GetClampedRatingDayHour();
        const LeadBotPointsData lead =
            BotsProgressEstimator::CalculateLeadBotPoints(quest->Bots(), now.day, quest->LevelsPerDay());
        std::string places;
        // The three gift places and the one just below them, or fewer in a smaller quest. Each
        // line sets the points in the model against those computed for the current hour.
        for (int place = 1; place <= std::min(4, model.ParticipantsCount()); ++place) {
            const PlayerRatingInfo& participant = model.GetPlayerRatingAtPosition(place);
            places += fmt::format(
                "#{0} place [{1}]: {2} (real: {3})\n", place, participant.playerName, participant.points,
                BotsProgressEstimator::CalculateBotPoints(quest->Bots(), lead, now.hour, place, model.BotsAmount()));
        }
        Log("Gift places info: \u2193\u2193\u2193\n" + places);
        const int gap = services.bots.LastUpdatePointsInterval();
        // Rounded up so that a started hour counts: 5.2 hours left give 6, and with a gap of 2 the
        // loop runs over hours 2 to 5. When the gap is not below this number, the loop does not
        // run at all.
        const auto lastHour = static_cast<int>(std::ceil(range.RemainingTime().TotalHours()));
        Log(fmt::format("Min Hours Gap ({0}) {1} Remaining Hours ({2})", gap, gap < lastHour ? "<" : ">=", lastHour));
        std::string hours;
        for (int hour = gap; hour < lastHour; ++hour) {
            const DateTime time = services.timeSource.Now().AddHours(hour);
            const int points = pushes.CalculateThirdPlaceBotPoints(time);
            hours +=
                fmt::format("Hour #{0} - third place bot points at {1}: {2}\n", hour, time.Format(dateFormat), points);
            // A tie does not count as a loss. The search stops at the first hour that overtakes
            // the player, and that hour is already in the list, which is logged after this
            // message.
            if (self->points < points) {
                Log("Player will lose his place at " + time.Format(dateFormat));
                break;
            }
        }
        Log("Third place bot points through time: \u2193\u2193\u2193\n" + hours);
    }
    Log("---------------------------------");
}

void RatingQuestDebugger::NextDay() {
    Log("BotsNextDay()");
    ShiftQuest(24);
}

void RatingQuestDebugger::NextHour() {
    Log("BotsNextHour");
    ShiftQuest(1);
}

// 144 hours are six days, which take a seven-day quest from its first day to its last. From a
// later day the same shift goes past the end.
void RatingQuestDebugger::LastDay() {
    Log("Bots Last Day");
    ShiftQuest(144);
}

// Moves start and end back by the same hours, so the window keeps its length and the quest appears
// that much older. A quest that started today is on its second day after a shift of 24.
void RatingQuestDebugger::ShiftQuest(double hours) {
    const GameQuestTimeRange* range = services.model.QuestTimeRange();
    if (range == nullptr) {
        return;
    }
    // All three times are computed before the call, and the range is not touched after it, so it
    // does not matter here if the service replaces the window.
    services.management.DebugForceUpdateTime(range->StartTime().AddHours(-hours), range->EndTime().AddHours(-hours),
                                             services.timeSource.Now().AddHours(-hours));
    // The shift may have ended the quest, and then there is nothing to report.
    if (services.model.IsQuestRun()) {
        DebugBots();
    }
}

}  // namespace PL
