/*
 * Counts the moves of the level being played and turns them into star fills. `SetLevel` picks the
 * limits, raises them by the stored extra moves and caps the counter at the one-star limit. From
 * then on each move or undo rewrites the stored count, whose event makes `Publish` work out all
 * the values afresh and hand them to the model. Listeners are stacked in the counter and in the
 * service, so each `SetLevel` with a level needs its own `StopLevel`.
 */
#include "rating_quest/stars_progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"
#include "puzzle/rules/level_model.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "sdk/crash_reporter.h"

namespace PL {

using namespace RatingQuestConstants;

namespace {

// Stored counts may be anything, and limits held at the end of the range still read as "never".
int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both numbers have the same sign, so the sign of `b` tells
        // which end was passed.
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

bool Approximately(float a, float b) {
    // Relative to the larger number, with a tiny floor for values around zero. Against a full bar
    // of 1 the tolerance is about 0.000001, so a fill of 0.96 is not full.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

/// Left of a segment between two limits; an empty segment has nothing left.
float Fill(int limit, int previousLimit, int moves) {
    // Also keeps the division below from dividing by zero.
    if (limit == previousLimit) {
        return 0;
    }
    // With a limit of 25 after one of 10, 16 moves leave 9 of 15, a fill of 0.6. The clamp holds
    // the result at 0 once the moves pass the limit.
    return std::clamp(static_cast<float>(limit - moves) / static_cast<float>(limit - previousLimit), 0.0f, 1.0f);
}

}  // namespace

ConfigStepsForLevelsToGetStars::ConfigStepsForLevelsToGetStars(std::vector<StepsForLevelsToGetStars> rows,
                                                               ICrashReporter* crashReporter)
    : rows(std::move(rows)), crashReporter(crashReporter) {
    // The parameter of the same name has been moved from, hence `this->rows`. The map holds
    // indexes rather than pointers, so it stays right when the whole config is copied or moved.
    for (size_t index = 0; index < this->rows.size(); ++index) {
        levelsToGetStarsMap.try_emplace(this->rows[index].levelHash, index);
    }
}

StepsForLevelsToGetStars ConfigStepsForLevelsToGetStars::GetStepsForLevelsToGetStars(const std::string& levelId) const {
    if (const auto found = levelsToGetStarsMap.find(levelId); found != levelsToGetStarsMap.end()) {
        return rows[found->second];
    }
    const std::string message = "Steps for level not found: " + levelId;
    DevLog::Error(message);
    if (crashReporter != nullptr) {
        crashReporter->Log(message);
    }
    // The order is one, two, three stars: the most moves are allowed for one star, the fewest for
    // three.
    return {levelId, 50, 25, 10};
}

LeaderboardLevelStarsSteps::LeaderboardLevelStarsSteps(const ILeaderboardStarsStepsConfig& limits)
    : oneStar(limits.OneStarStepsAmount()),
      twoStars(limits.TwoStarsStepsAmount()),
      threeStars(limits.ThreeStarsStepsAmount()) {}

ProgressBarValues CreateProgressBarValues(int moves, const ILeaderboardStarsStepsConfig& limits) {
    const int one = limits.OneStarStepsAmount();
    const int two = limits.TwoStarsStepsAmount();
    const int three = limits.ThreeStarsStepsAmount();
    ProgressBarValues values;
    values.threeStarsSliderValue = Fill(three, 0, moves);
    // The bar drains from the three-star segment down. A later segment is worked out only when the
    // one before is used up; until then it keeps the default of `ProgressBarValues`.
    if (three - moves <= 0) {
        values.twoStarsSliderValue = Fill(two, three, moves);
        if (two - moves <= 0) {
            values.oneStarSliderValue = Fill(one, two, moves);
        }
    }
    // A star is held up to and including its limit. With limits of 50, 25 and 10, 25 moves leave
    // the one-star segment at 25/25, which gives two stars; 26 leave 24/25, which gives one. One
    // star is also the state when every segment is empty.
    const bool oneFull = Approximately(values.oneStarSliderValue, 1);
    if (values.threeStarsSliderValue >= 0 && Approximately(values.twoStarsSliderValue, 1) && oneFull) {
        values.currentStarState = ProgressBarStarState::ThreeStars;
    } else if (values.twoStarsSliderValue >= 0 && oneFull) {
        values.currentStarState = ProgressBarStarState::TwoStars;
    } else {
        values.currentStarState = ProgressBarStarState::OneStar;
    }
    values.levelStepsAmount = std::max(0, one - moves);
    values.stepsForLevelsToGetStars = LevelStarsSteps(moves, one, two, three);
    return values;
}

void LeaderboardProgressBarModel::UpdateProgressBar(const ProgressBarValues& newValues) {
    // Stored before the event, so that listeners reading `Values` get the new ones.
    values = newValues;
    onUpdateProgressBar.Raise();
}

ProgressBarStepsCounter::ProgressBarStepsCounter(IPrefsPersistence& persistence, IUndoService& undo,
                                                 ILevelsController& levels)
    : persistence(persistence), undo(undo), levels(levels) {}

int LeaderboardLevelStarsSteps::OneStarStepsAmount() const {
    // Added on reading, with the base limit untouched, so `SetExtraSteps` replaces the earlier
    // extra: 50 with 5 gives 55, and a later 10 gives 60, not 65. The other two limits shift by
    // the same amount.
    return SaturatingAdd(oneStar, extraSteps);
}

int LeaderboardLevelStarsSteps::TwoStarsStepsAmount() const {
    return SaturatingAdd(twoStars, extraSteps);
}

int LeaderboardLevelStarsSteps::ThreeStarsStepsAmount() const {
    return SaturatingAdd(threeStars, extraSteps);
}

int ProgressBarStepsCounter::MovesCount() const {
    return persistence.LoadInt(leaderboardLevelMovesCount, 0);
}

int ProgressBarStepsCounter::ExtraMoves() const {
    // Only restart offers grant these, so a stored count below zero was never written by the game.
    return std::max(persistence.LoadInt(leaderboardLevelExtraMoves, 0), 0);
}

void ProgressBarStepsCounter::SetExtraMoves(int moves) {
    persistence.Save(leaderboardLevelExtraMoves, moves);
}

void ProgressBarStepsCounter::ResetMoves() {
    if (MovesCount() != 0) {
        Write(0);
    }
}

void ProgressBarStepsCounter::KeepWithinBar() {
    // A missing key already reads as 0 and needs no write.
    if (!persistence.HasKey(leaderboardLevelMovesCount)) {
        return;
    }
    const auto stored = persistence.LoadInt(leaderboardLevelMovesCount);
    // `maxMoves` must belong to the current level by now, or a valid count would be cut to another
    // level's limit. With 50, a stored 70 becomes 50 and -3 becomes 0 through the clamp in
    // `Write`; an unreadable count becomes 0.
    if (!stored || *stored < 0 || *stored > std::max(0, maxMoves)) {
        Write(stored.value_or(0));
    }
}

void ProgressBarStepsCounter::Subscribe() {
    // Each set handles every event, so with two sets alive one move adds 2.
    Connections& handlers = subscriptions.emplace_back();
    handlers += undo.undoUsed.Connect([this] { RemoveMoves(1); });
    handlers += undo.undoUsedOnLevelStart.Connect([this] { RemoveMoves(1); });
    handlers += levels.itemsMovedOnLevel.Connect([this] { AddMoves(1); });
}

void ProgressBarStepsCounter::Unsubscribe() {
    if (!subscriptions.empty()) {
        subscriptions.pop_back();
    }
}

void ProgressBarStepsCounter::Write(int64_t moves) {
    // Clamped while still 64 bits wide, so the cast can't lose anything. The inner `max` keeps the
    // upper bound from falling below the lower one, which `std::clamp` requires. With a limit of
    // 50, move 51 stores 50 again.
    const auto clamped = static_cast<int>(std::clamp<int64_t>(moves, 0, std::max(0, maxMoves)));
    {
        // Counted at every move, as the board is saved, and no more worth a wait for the disk.
        const auto transaction = persistence.BeginTransaction(PreferenceStore::Survives::Kill);
        persistence.Save(leaderboardLevelMovesCount, clamped);
    }
    // The braces have ended the transaction, so what listeners do is not part of it. The count
    // must be saved by now, as `Publish` reads it back from the store.
    onMovesChanged.Raise(clamped);
}

RatingQuestProgressBarService::RatingQuestProgressBarService(
    LeaderboardProgressBarModel& model, std::vector<ConfigStepsForLevelsToGetStars> starsStepsConfigs,
    ProgressBarStepsCounter& counter, const RatingQuestModel& ratingQuestModel)
    : model(model),
      starsStepsConfigs(std::move(starsStepsConfigs)),
      counter(counter),
      ratingQuestModel(ratingQuestModel) {}

void RatingQuestProgressBarService::SetLevel(ILevelModel* level) {
    // The limits and listeners of the previous level stay as they were, and none is added.
    if (level == nullptr) {
        DevLog::Warn(LogCategory::Leaderboard, "Level is null");
        return;
    }
    model.SetLevelStarsSettings(GetStarsStepsConfig(*level));
    // New limits start without extra moves, so those granted before a resume are put back from the
    // store.
    model.LevelStarsSettings()->SetExtraSteps(counter.ExtraMoves());
    // Nothing to undo means that the level starts afresh; a resumed level with history keeps its
    // count.
    if (!level->History().CanUndo()) {
        counter.ResetMoves();
    }
    counter.SetMaxMovesAmount(model.LevelStarsSettings()->OneStarStepsAmount());
    // Set right while the level loads, since overwriting a count that can't be read opens the store's notice, which
    // must not come in the middle of a move.
    counter.KeepWithinBar();
    // Needed even if the count was right, since the steps above may have raised no event and this
    // call's own listener is connected only below.
    Publish();
    counter.Subscribe();
    movesListeners.push_back(counter.onMovesChanged.Connect([this](int /*moves*/) { Publish(); }));
}

void RatingQuestProgressBarService::StopLevel() {
    // The limits and the last values stay in the model, so `RestartLevel` still works after this.
    counter.Unsubscribe();
    if (!movesListeners.empty()) {
        movesListeners.pop_back();
    }
}

void RatingQuestProgressBarService::ResetMovesAndExtraMoves() {
    // Clears the stored numbers only; limits already in the model keep their extra moves until
    // they are set again.
    counter.SetExtraMoves(0);
    counter.ResetMoves();
}

void RatingQuestProgressBarService::RestartLevel(int addMoves) {
    LeaderboardLevelStarsSteps* limits = model.LevelStarsSettings();
    if (limits == nullptr) {
        return;
    }
    // Grants add up over restarts: 5 stored and 5 more make 10. The total goes to the limits in
    // force and to the store, from which `SetLevel` takes it on a resume.
    const int extraMoves = SaturatingAdd(counter.ExtraMoves(), addMoves);
    limits->SetExtraSteps(extraMoves);
    counter.SetExtraMoves(extraMoves);
    counter.SetMaxMovesAmount(limits->OneStarStepsAmount());
    counter.ResetMoves();
    // The reload has zeroed the count already, so the reset above raised nothing; the raised limits must show.
    Publish();
}

std::unique_ptr<LeaderboardLevelStarsSteps> RatingQuestProgressBarService::GetStarsStepsConfig(
    const ILevelModel& level) const {
    // Limits carried by the level itself take precedence over the tables.
    if (const auto& custom = level.customStarsStepsConfig) {
        DevLog::Info(LogCategory::Leaderboard, "Custom stars steps config for level {0}: [{1}, {2}, {3}]", level.Id(),
                     custom->ThreeStarsStepsAmount(), custom->TwoStarsStepsAmount(), custom->OneStarStepsAmount());
        return std::make_unique<LeaderboardLevelStarsSteps>(*custom);
    }
    // A negative mode counts as 0 without an error, while one past the end is logged and falls
    // back to 0. At least one table must exist even for that, since `at` throws on an empty
    // vector.
    size_t index = static_cast<size_t>(std::max(0, ratingQuestModel.RemoteConfigData().configModeForStepsToGainStars));
    if (index >= starsStepsConfigs.size()) {
        DevLog::Error(LogCategory::Leaderboard, "No star limits of mode {0}, the first are used", index);
        index = 0;
    }
    return std::make_unique<LeaderboardLevelStarsSteps>(
        starsStepsConfigs.at(index).GetStepsForLevelsToGetStars(level.Id()));
}

void RatingQuestProgressBarService::Publish() {
    // There are no limits until a level has been set, and then nothing is published.
    if (const LeaderboardLevelStarsSteps* limits = model.LevelStarsSettings()) {
        model.UpdateProgressBar(CreateProgressBarValues(counter.MovesCount(), *limits));
    }
}

}  // namespace PL
