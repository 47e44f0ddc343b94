#pragma once

#include "drive/session.h"

// What a player who knows the game does with a session, by taps alone. Each throws DriveError when it gets stuck.
namespace PL {

/// Plays the present board to its winning move. From a dead end it restarts the level first.
void Solve(Session& session);

/// Gets past whatever covers the board: agrees, claims, closes, and turns special levels down.
void ReachBoard(Session& session);

/// Likewise, until that control can be tapped.
void ReachControl(Session& session, const std::string& name);

/// Wins and claims that many levels, and ends at the board.
void Play(Session& session, int levels);

}  // namespace PL
