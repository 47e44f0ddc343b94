#pragma once

namespace PL {

class Node;

/// Long enough for the second half of a double tap.
inline constexpr float doubleTapSeconds = 0.35f;

/// Covers `parent` unseen for a while, so that a double tap doesn't land on what its first half has just uncovered.
void IgnoreTaps(Node& parent, float seconds = doubleTapSeconds);

}  // namespace PL
