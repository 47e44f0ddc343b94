/*
 * Plays the rules on packed board states, fast enough for a search. The constructor validates a
 * level and derives what no move changes: the slots, their roles, the ring totals and the homes of
 * the colours. From then on the methods are const and work on the state passed in, so one object
 * serves any number of states. `ListMoves` finds the legal moves, and `Apply` carries one out
 * without checking it again. `LowerBound` and `Key` give a search its estimate and its test for
 * boards already seen.
 */
#include "puzzle/rules/board_rules.h"

#include <algorithm>
#include <bit>

namespace PL {
namespace {

uint32_t Bit(int column) {
    return uint32_t{1} << column;
}

// Column 3 gives columns 2, 3 and 4. For column 0 the right shift drops the bit, which leaves
// columns 0 and 1.
uint32_t Neighborhood(int column) {
    return Bit(column) | Bit(column) << 1 | Bit(column) >> 1;
}

}  // namespace

int RingStack::TopRun() const {
    int index = Size() - 1;
    while (index >= 0 && ColorAt(index) == TopColor() && !IsHidden(index)) {
        --index;
    }
    return Size() - 1 - index;
}

int RingStack::Breaks() const {
    if (Size() < 2) {
        return 0;
    }
    // The XOR sets each ring's four bits against those of the ring above, and the mask keeps the
    // Size() - 1 real pairs. The two shifts then fold a nibble into its lowest bit; what spills
    // into the nibble below never reaches that one's lowest bit. Colours 1, 1, 2 from the bottom
    // give 0x30 after the mask, then 0x3E, of which one counted bit remains: 1 break.
    uint64_t differs = (bits ^ bits >> colorBits) & ((uint64_t{1} << colorBits * (Size() - 1)) - 1);
    differs |= differs >> 2;
    differs |= differs >> 1;
    return std::popcount(differs & 0x1111'1111'1111);
}

void RingStack::Push(int color, int count) {
    for (; count > 0; --count) {
        // Size() still has the old value here, so the ring lands in the first free nibble. The OR
        // needs that nibble to be 0, which `Pop` ensures.
        bits |= static_cast<uint64_t>(color) << colorBits * Size();
        bits += uint64_t{1} << sizeShift;
    }
}

void RingStack::Pop(int count) {
    for (; count > 0; --count) {
        // With the size lowered first, Size() is the index of the ring that leaves. Its colour is
        // cleared so that equal stacks have equal bits, as `Key` requires.
        bits -= uint64_t{1} << sizeShift;
        bits &= ~(uint64_t{colorMask} << colorBits * Size());
    }
}

void RingStack::UncoverTopRun() {
    // A hidden top ring matches itself and is uncovered, and then the hidden ones of its colour
    // right below. A visible top ring ends the loop at once.
    for (int index = Size() - 1; index >= 0 && IsHidden(index) && ColorAt(index) == TopColor(); --index) {
        bits &= ~HiddenBit(index);
    }
}

BoardRules::BoardRules(const LevelState& state, int extraColumnCapacity)
    : needsWholeColor(state.initialData.columnSolveMethod == ColumnSolveMethod::ColorCountMatch) {
    // Must come first, as the steps below index fixed arrays by column and by colour.
    Validate(state, extraColumnCapacity);
    const bool isQuestion = state.initialData.levelDisplayType == LevelDisplayType::Question;
    for (const Column& column : state.CurrentColumns()) {
        const bool isExtra = slots.size() >= state.initialData.columns.size();
        AddColumn(column, isExtra ? extraColumnCapacity : column.maxItemsCount, isQuestion && !isExtra);
    }
    // Both steps need all columns in place: roles look at neighbours on either side, and homes at
    // the ring totals.
    AssignRoles();
    CountHomes();
}

void BoardRules::AddColumn(const Column& column, int capacity, bool mayHide) {
    const int index = ColumnCount();
    slots.push_back({column.maxItemsCount, capacity, column.lockByColor, column.receiveOnly});
    start.colorLocked |= column.lockByColor != noColorLock ? Bit(index) : 0;
    start.neighborLocked |= column.isLockedByNeighbors ? Bit(index) : 0;
    for (const Item item : column.items) {
        start.stacks[index].Push(item.colorId, 1);
        ++ringsOfColor[item.colorId];
    }
    if (mayHide) {
        for (const int hidden : column.HiddenOrDefault()) {
            start.stacks[index].Hide(hidden);
        }
    }
}

void BoardRules::AssignRoles() {
    for (int column = 0; column < ColumnCount(); ++column) {
        Slot& slot = slots[column];
        // A column keeps its own place in its role if it is locked by colour, or if it or a
        // neighbour is locked by neighbours. With column 2 locked by neighbours, columns 1 to 3
        // are tied to their places, while others of the same shape share a role and may be
        // swapped.
        const bool placeMatters = (start.neighborLocked & Neighborhood(column)) || (start.colorLocked & Bit(column));
        const int shape = (slot.open * (maxColumnCapacity + 1) + slot.capacity) * 2 + (slot.receiveOnly ? 1 : 0);
        slot.role = Scramble(shape, placeMatters ? column + 1 : 0);
    }
}

void BoardRules::CountHomes() {
    const int smallest = std::ranges::min(slots, {}, &Slot::capacity).capacity;
    for (int color = 0; color < paletteSize; ++color) {
        // Solved columns are full, so 8 rings of a colour and a smallest capacity of 4 allow at
        // most 2 homes.
        homesOfColor[color] = needsWholeColor ? 1 : ringsOfColor[color] / std::max(smallest, 1);
    }
}

bool BoardRules::IsSolved(const BoardState& state, int column) const {
    const RingStack stack = state.stacks[column];
    // Measures against `capacity`, not `open`, so an extra column can't be solved until it has
    // been opened to its full size.
    return stack.Size() == slots[column].capacity && stack.Breaks() == 0 && !stack.HasHidden() &&
           (!needsWholeColor || ringsOfColor[stack.ColorAt(0)] == stack.Size());
}

bool BoardRules::IsWon(const BoardState& state) const {
    for (int column = 0; column < ColumnCount(); ++column) {
        if (state.stacks[column].Size() > 0 && !IsSolved(state, column)) {
            return false;
        }
    }
    return true;
}

void BoardRules::ListMoves(const BoardState& state, std::vector<Move>& moves) const {
    const uint32_t locked = state.colorLocked | state.neighborLocked;
    std::array<uint32_t, paletteSize> takesColor{};
    uint32_t takesAny = 0;
    for (int to = 0; to < ColumnCount(); ++to) {
        if (!(locked & Bit(to)) && Room(state, to) > 0) {
            (state.stacks[to].Size() == 0 ? takesAny : takesColor[state.stacks[to].TopColor()]) |= Bit(to);
        }
    }
    moves.clear();
    for (int from = 0; from < ColumnCount(); ++from) {
        if ((locked & Bit(from)) || slots[from].receiveOnly || state.stacks[from].Size() == 0) {
            continue;
        }
        uint32_t targets = (takesAny | takesColor[state.stacks[from].TopColor()]) & ~Bit(from);
        if (targets != 0 && !IsSolved(state, from)) {
            // Clears the lowest set bit at each turn, so targets 0b1010 yield column 1 and then
            // column 3.
            for (; targets != 0; targets &= targets - 1) {
                moves.push_back({from, std::countr_zero(targets)});
            }
        }
    }
}

void BoardRules::Apply(BoardState& state, Move move) const {
    RingStack& source = state.stacks[move.from];
    const int count = std::min(source.TopRun(), Room(state, move.to));
    // The push has to precede the pop, which changes the source's top colour.
    state.stacks[move.to].Push(source.TopColor(), count);
    source.Pop(count);
    source.UncoverTopRun();
    if ((state.colorLocked | state.neighborLocked) && IsSolved(state, move.to)) {
        OpenLocks(state, move.to);
    }
}

void BoardRules::OpenLocks(BoardState& state, int solved) const {
    state.neighborLocked &= ~Neighborhood(solved);
    for (int column = 0; column < ColumnCount(); ++column) {
        if (slots[column].lockColor == state.stacks[solved].ColorAt(0)) {
            state.colorLocked &= ~Bit(column);
        }
    }
}

// A move either lifts one run off another colour or clears one column's foot, never both. Every break in colour needs
// the first kind, and every foot of a colour beyond the columns that it can end up in needs the second.
int BoardRules::LowerBound(const BoardState& state) const {
    std::array<int, paletteSize> feet{};
    int bound = 0;
    for (int column = 0; column < ColumnCount(); ++column) {
        const RingStack stack = state.stacks[column];
        if (stack.Size() > 0) {
            const int color = stack.ColorAt(0);
            // Take columns 1, 2 and 1, 1, read from the bottom, and one home for colour 1: the
            // first adds a break, the second a foot too many, and the bound is 2.
            bound += stack.Breaks() + (++feet[color] > homesOfColor[color] ? 1 : 0);
        }
    }
    return bound;
}

uint64_t BoardRules::Key(const BoardState& state) const {
    uint64_t key = Scramble(state.colorLocked, state.neighborLocked);
    for (int column = 0; column < ColumnCount(); ++column) {
        // A sum doesn't depend on order, so two columns with the same role can trade contents
        // without changing the key. It is a hash: different keys prove different boards, but equal
        // keys don't strictly prove equal ones.
        key += Scramble(state.stacks[column].Bits() + slots[column].role);
    }
    return key;
}

}  // namespace PL
