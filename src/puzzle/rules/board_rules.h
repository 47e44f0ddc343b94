#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/rules/level_data.h"
#include "puzzle/rules/level_validation.h"

namespace PL {

/// Two taps: the source column, then the target.
struct Move {
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

/// The rings of one column packed into a word, so that a search can copy and hash millions of them.
class RingStack {
public:
    int Size() const { return static_cast<int>(bits >> sizeShift); }
    int ColorAt(int index) const { return static_cast<int>(bits >> (colorBits * index)) & colorMask; }
    int TopColor() const { return ColorAt(Size() - 1); }
    bool IsHidden(int index) const { return (bits & HiddenBit(index)) != 0; }
    bool HasHidden() const { return ((bits >> hiddenShift) & ((1U << maxColumnCapacity) - 1)) != 0; }
    /// The rings that a move could take: those of the top colour, down to the first hidden one.
    int TopRun() const;
    /// How often the colour changes from one ring to the next.
    int Breaks() const;
    uint64_t Bits() const { return bits; }

    void Push(int color, int count);
    void Pop(int count);
    void Hide(int index) { bits |= HiddenBit(index); }
    void UncoverTopRun();

private:
    static constexpr int colorBits = 4;
    static constexpr int colorMask = (1 << colorBits) - 1;
    static constexpr int hiddenShift = colorBits * maxColumnCapacity;
    static constexpr int sizeShift = hiddenShift + maxColumnCapacity;
    static_assert(paletteSize <= colorMask + 1 && sizeShift + 4 <= 64);

    static uint64_t HiddenBit(int index) { return uint64_t{1} << (hiddenShift + index); }

    uint64_t bits = 0;
};

/// Everything that moves change. The lock masks have one bit for each column.
struct BoardState {
    std::array<RingStack, maxColumnSlots> stacks{};
    uint32_t colorLocked = 0;
    uint32_t neighborLocked = 0;
};

/// The game's rules once more, as pure functions of a `BoardState`. The models raise events and allocate, which is
/// right for one board on screen and far too slow for a search. Tests hold the two to the same answers.
class BoardRules {
public:
    /// Throws `LevelFormatError` for a state that the game would refuse.
    BoardRules(const LevelState& state, int extraColumnCapacity);

    const BoardState& Start() const { return start; }
    int ColumnCount() const { return static_cast<int>(slots.size()); }
    int Room(const BoardState& state, int column) const { return slots[column].open - state.stacks[column].Size(); }
    bool IsSolved(const BoardState& state, int column) const;
    bool IsWon(const BoardState& state) const;

    /// Replaces `moves` with every move that the game would accept.
    void ListMoves(const BoardState& state, std::vector<Move>& moves) const;
    void Apply(BoardState& state, Move move) const;

    /// Never more than the moves needed to win, and never falls by more than one a move.
    int LowerBound(const BoardState& state) const;
    /// Equal for states that differ only by swapping columns which play the same part.
    uint64_t Key(const BoardState& state) const;

private:
    struct Slot {
        int open = 0;
        int capacity = 0;
        int lockColor = noColorLock;
        bool receiveOnly = false;
        uint64_t role = 0;
    };

    void AddColumn(const Column& column, int capacity, bool mayHide);
    void AssignRoles();
    void CountHomes();
    void OpenLocks(BoardState& state, int solved) const;

    std::vector<Slot> slots;
    std::array<int, paletteSize> ringsOfColor{};
    /// The most columns that each colour can end up in.
    std::array<int, paletteSize> homesOfColor{};
    bool needsWholeColor;
    BoardState start;
};

/// Scatters the bits of a word, so that sums of such words make good hashes.
constexpr uint64_t Scramble(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

constexpr uint64_t Scramble(uint64_t first, uint64_t second) {
    return Scramble(Scramble(first + 0x9e3779b97f4a7c15) + second);
}

}  // namespace PL
