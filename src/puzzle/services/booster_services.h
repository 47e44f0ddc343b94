#pragma once

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "base/scope.h"

namespace PL {

class IAdsPresenter;
class IFeedbackService;
class IGameAnalytics;
class IPreferences;
class IRemoteConfigValues;
class ISoundService;

/// Meters undos through the stored count, which starts at a remote value and is refilled by an ad.
class LevelUndoService final : public IUndoService {
public:
    LevelUndoService(Scheduler& scheduler, ILevelsController& levels, IAdsPresenter& ads,
                     const IRemoteConfigValues& remote, IPreferences& preferences)
        : levels(levels), ads(ads), remote(remote), preferences(preferences), scope(scheduler) {}

    bool IsUndoAvailable() const override;
    int UndoLeft() override;
    int UndoCountForAd() const override;

    void Undo() override { scope.Run(UndoOrOfferAd()); }
    void AddAvailableCount(int count) override;
    void MakeUndoOnLevelStart() override;

private:
    Task<> UndoOrOfferAd();
    /// Takes back a move and one stored undo, both or neither.
    bool PayForUndo();
    bool TakeBackMove();

    ILevelsController& levels;
    IAdsPresenter& ads;
    const IRemoteConfigValues& remote;
    IPreferences& preferences;
    Scope scope;
};

/// Pays for slots of the extra column with stored uses, or with an ad each once those are spent.
class ExtraColumnService final : public IExtraColumnService {
public:
    ExtraColumnService(Scheduler& scheduler, ILevelsController& levels, IPreferences& preferences, IAdsPresenter& ads,
                       ISoundService& sound, IFeedbackService& feedback, IGameAnalytics& analytics);

    int ExtraItemsLeft() const override;
    int ExtraItemsCount() const override;
    int ExtraMaxItemsCount() const override;
    bool IsExtraItemsAvailable() const override;

    void AddItem() override { scope.Run(UseOrOfferAd()); }
    void AddAvailableCount(int count) override;

private:
    Task<> UseOrOfferAd();
    void OpenSlot();

    ILevelsController& levels;
    IPreferences& preferences;
    IAdsPresenter& ads;
    ISoundService& sound;
    IFeedbackService& feedback;
    IGameAnalytics& analytics;
    Scope scope;
};

/// Counts the moves made on limited-moves levels against the run's budget. It stores nothing; the daily game does.
class LimitMovesService final : public ILimitMovesService {
public:
    LimitMovesService(const ILimitMovesLevelsController& levels, const IUndoService& undo);

    int LeftMoves() const override { return leftMoves; }
    int MaxMoves() const override { return maxMoves; }

    void Setup(int maxMoves, int leftMoves) override;
    void AddAvailableMoves(int count) override;

private:
    void Watch(ILevelModel& level);
    void SpendMove(ILevelModel& level);

    int leftMoves = 0;
    int maxMoves = 0;
    Connections connections;
    Connection levelMoved;
    Connection lastTapHandled;
};

}  // namespace PL
