/*
 * Spends and refills the boosters: undos, slots of the extra column and, where moves are limited,
 * the moves left. The counts of undos and slots are kept in the preferences, while the board is
 * changed through the current level, which is asked for anew at each use and may be null. When a
 * count has run out, a rewarded ad is offered instead. The move counter follows events alone: a
 * move on the level costs one, and undoUsed gives one back.
 */
#include "puzzle/services/booster_services.h"

#include <algorithm>

#include "api/ads/ads_presenter.h"
#include "api/analytics/game_analytics.h"
#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "core/persistence/preferences.h"
#include "puzzle/rules/level_model.h"
#include "remote/keys.h"

namespace PL {
namespace {

// The sum is taken in 64 bits, so a large reward can't overflow an int before it is cut to
// maxBoosterCount.
int AddCapped(int held, int count) {
    return static_cast<int>(std::min<int64_t>(int64_t{held} + count, maxBoosterCount));
}

}  // namespace

bool LevelUndoService::IsUndoAvailable() const {
    return preferences.UndoLeftCount().value_or(0) > 0;
}

// The first call stores the starting count, no lower than 0. Once a count is stored, the remote
// value no longer affects it.
int LevelUndoService::UndoLeft() {
    if (const std::optional<int> stored = preferences.UndoLeftCount()) {
        return *stored;
    }
    const int initial = std::max(remote[Keys::undoInitialCount], 0);
    preferences.SetUndoLeftCount(initial);
    return initial;
}

int LevelUndoService::UndoCountForAd() const {
    return remote[Keys::undoSteps];
}

void LevelUndoService::AddAvailableCount(int count) {
    preferences.SetUndoLeftCount(AddCapped(UndoLeft(), count));
    undoStateChanged.Raise();
}

// This undo is free: it leaves the stored count alone and raises its own event instead of
// undoUsed.
void LevelUndoService::MakeUndoOnLevelStart() {
    if (TakeBackMove()) {
        undoUsedOnLevelStart.Raise();
    }
}

Task<> LevelUndoService::UndoOrOfferAd() {
    if (!IsUndoAvailable()) {
        const AdCallbackResult result = co_await LoadAndShowRewardedAdAsync(ads, AdPlacements::addUndoSteps);
        if (result.success) {
            // The ad sets the count but takes back no move; that needs another call.
            preferences.SetUndoLeftCount(UndoCountForAd());
        }
        undoStateChanged.Raise();
    } else if (PayForUndo()) {
        undoUsed.Raise();
        undoStateChanged.Raise();
    }
}

bool LevelUndoService::PayForUndo() {
    // A refused undo costs nothing. The callback writes to this local by reference, so ChangeBoard
    // has to run it before returning.
    bool isTaken = false;
    levels.ChangeBoard([this, &isTaken] {
        isTaken = TakeBackMove();
        if (isTaken) {
            preferences.SetUndoLeftCount(UndoLeft() - 1);
        }
    });
    return isTaken;
}

bool LevelUndoService::TakeBackMove() {
    const auto level = levels.CurrentLevel();
    if (!level || !level->History().CanUndo()) {
        return false;
    }
    // The selection is dropped only once there is a move to undo, and before the rings go back, so
    // no column stays selected while its contents change.
    level->Deselect();
    level->History().Undo();
    return true;
}

ExtraColumnService::ExtraColumnService(Scheduler& scheduler, ILevelsController& levels, IPreferences& preferences,
                                       IAdsPresenter& ads, ISoundService& sound, IFeedbackService& feedback,
                                       IGameAnalytics& analytics)
    : levels(levels),
      preferences(preferences),
      ads(ads),
      sound(sound),
      feedback(feedback),
      analytics(analytics),
      scope(scheduler) {
    scope.Listen(levels.levelLoaded, [this] { extraColumnStateChanged.Raise(); });
}

int ExtraColumnService::ExtraItemsLeft() const {
    return preferences.ExtraItemsCount();
}

int ExtraColumnService::ExtraItemsCount() const {
    const auto level = levels.CurrentLevel();
    return level ? level->ExtraItemsCount() : 0;
}

int ExtraColumnService::ExtraMaxItemsCount() const {
    const auto level = levels.CurrentLevel();
    return level ? level->ExtraMaxItemsCount() : 0;
}

bool ExtraColumnService::IsExtraItemsAvailable() const {
    const auto level = levels.CurrentLevel();
    return level && level->ExtraItemsAvailable() > 0;
}

void ExtraColumnService::AddAvailableCount(int count) {
    preferences.SetExtraItemsCount(AddCapped(ExtraItemsLeft(), count));
    extraColumnStateChanged.Raise();
}

Task<> ExtraColumnService::UseOrOfferAd() {
    // Tracked before the slot opens, hence the + 1: with 2 open it reports 3. The use is reported
    // even if the ad offered below isn't watched.
    analytics.TrackExtraStandUse(ExtraItemsCount() + 1, ExtraMaxItemsCount());
    sound.Play(Sound::SystemTap);
    feedback.CustomVibrate(FeedbackType::LightImpact);
    if (ExtraItemsLeft() > 0) {
        levels.ChangeBoard([this] {
            OpenSlot();
            preferences.SetExtraItemsCount(ExtraItemsLeft() - 1);
        });
    } else if ((co_await LoadAndShowRewardedAdAsync(ads, AdPlacements::addItemSteps)).success) {
        // The ad pays for this slot, so the stored count stays as it is.
        OpenSlot();
    }
    extraColumnStateChanged.Raise();
}

void ExtraColumnService::OpenSlot() {
    if (const auto level = levels.CurrentLevel()) {
        level->AddItem();
    }
    sound.Play(Sound::ExtraItemAdded);
    feedback.CustomVibrate(FeedbackType::LightImpact);
    addItemToExtraColumn.Raise();
}

LimitMovesService::LimitMovesService(const ILimitMovesLevelsController& levels, const IUndoService& undo) {
    connections += levels.levelLoaded.Connect([this, &levels] { Watch(*levels.CurrentLevel()); });
    connections += undo.undoUsed.Connect([this] { AddAvailableMoves(1); });
}

void LimitMovesService::Setup(int newMaxMoves, int newLeftMoves) {
    maxMoves = newMaxMoves;
    leftMoves = newLeftMoves;
    leftMovesChanged.Raise();
}

void LimitMovesService::AddAvailableMoves(int count) {
    leftMoves += count;
    leftMovesChanged.Raise();
}

void LimitMovesService::Watch(ILevelModel& level) {
    // The handler keeps a reference to the level, so the connection must not outlast it.
    levelMoved = level.itemsMoved.Connect([this, &level] { SpendMove(level); });
}

void LimitMovesService::SpendMove(ILevelModel& level) {
    AddAvailableMoves(-1);
    if (IsMovesEnded()) {
        // The level reports a move before it checks for a win, and a last move that wins must not read as a loss.
        lastTapHandled = level.tapHandled.Connect([this] {
            // Disconnecting first keeps later taps from raising movesEnded again for this move.
            lastTapHandled.Disconnect();
            movesEnded.Raise();
        });
    }
}

}  // namespace PL
