#pragma once

#include "base/event.h"

namespace PL {

/// The most uses of one booster that gifts can pile up.
inline constexpr int maxBoosterCount = 99;

/// The undo booster: takes back a move for one stored undo, and offers an ad for more when none is left.
class IUndoService {
public:
    virtual ~IUndoService() = default;

    /// The count may have changed: after an undo, a gift, or an ad however it ended.
    Event<> undoStateChanged;
    Event<> undoUsed;
    Event<> undoUsedOnLevelStart;

    /// False until `UndoLeft` has stored the initial count.
    virtual bool IsUndoAvailable() const = 0;
    virtual int UndoLeft() = 0;
    virtual int UndoCountForAd() const = 0;

    virtual void Undo() = 0;
    virtual void AddAvailableCount(int count) = 0;
    /// Takes the last move back for free, so that a level saved in its won state can be won again.
    virtual void MakeUndoOnLevelStart() = 0;
};

/// The extra-column booster: each use, or each ad once the uses are spent, opens one slot of the extra column.
class IExtraColumnService {
public:
    virtual ~IExtraColumnService() = default;

    Event<> extraColumnStateChanged;
    Event<> addItemToExtraColumn;

    /// The uses that the player holds.
    virtual int ExtraItemsLeft() const = 0;
    /// The open slots of the level's last extra column.
    virtual int ExtraItemsCount() const = 0;
    virtual int ExtraMaxItemsCount() const = 0;
    virtual bool IsExtraItemsAvailable() const = 0;

    /// Spends a use even if nothing can open, so offer it only while `IsExtraItemsAvailable`.
    virtual void AddItem() = 0;
    virtual void AddAvailableCount(int count) = 0;
};

/// The move budget of a limited-moves run.
class ILimitMovesService {
public:
    virtual ~ILimitMovesService() = default;

    Event<> leftMovesChanged;
    /// Raised after the level's completion check, so a listener can tell whether the last move won.
    Event<> movesEnded;

    virtual int LeftMoves() const = 0;
    virtual int MaxMoves() const = 0;
    bool IsMovesEnded() const { return LeftMoves() <= 0; }

    virtual void Setup(int maxMoves, int leftMoves) = 0;
    virtual void AddAvailableMoves(int count) = 0;
};

}  // namespace PL
