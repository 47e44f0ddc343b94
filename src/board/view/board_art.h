#pragma once

// What the board's views and its art agree on.
namespace PL::BoardArt {

/// The art's pixels to a world unit.
inline constexpr float pixelsPerUnit = 256;
/// The middle of a base's upper face, above the column's foot.
inline constexpr float plateHeight = 40 / pixelsPerUnit;
inline constexpr float halfRingHeight = 50 / pixelsPerUnit;

// Sorting orders. All columns share them, so that the board is drawn in one batch for each, however large it is.
inline constexpr int background = -100;
inline constexpr int columnGlow = -1;
inline constexpr int stickBottom = 0;
inline constexpr int ringShine = 1;
inline constexpr int ringBack = 2;
inline constexpr int stickBehind = 3;
inline constexpr int ringFront = 4;
inline constexpr int stickInFront = 5;
inline constexpr int ice = 6;
inline constexpr int cap = 7;
inline constexpr int lock = 8;
/// Added to a ring that is off its stick.
inline constexpr int additionSortingOrderCount = 8;
inline constexpr int effects = 20;

}  // namespace PL::BoardArt
