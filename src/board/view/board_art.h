#pragma once

// What the board's views and its art agree on.
namespace PL::BoardArt {

/// The art's pixels to a world unit.
inline constexpr float pixelsPerUnit = 256;
/// The middle of a base's upper face, above the column's foot.
inline constexpr float plateHeight = 40 / pixelsPerUnit;
inline constexpr float halfRingHeight = 50 / pixelsPerUnit;

/// Sorting orders. All columns share them, so that the board is drawn in one batch for each, however large it is.
enum Order {
    background = -100,
    columnGlow = -1,
    stickBottom,
    ringShine,
    ringBack,
    stickBehind,
    ringFront,
    stickInFront,
    ice,
    cap,
    lock,
    /// Added to a ring that is off its stick.
    lifted = lock,
    effects = 20,
};

}  // namespace PL::BoardArt
