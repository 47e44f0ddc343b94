#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/session.h"

// Each takes a game that has just been made for a returning player, and uses it up. Times are in seconds.
namespace PL {

/// When the first frame with a playable board is shown.
nlohmann::json MeasureStart(Session& session);

/// The share of a core, and the frames, that a board costs once it has been left alone.
nlohmann::json MeasureStillBoard(Session& session);

/// How long each of many presses on a still board takes to show.
nlohmann::json MeasurePresses(Session& session);

/// Each frame of a won level, its finish screen, the shop and the standings, and apart those of scrolling the
/// standings. Without a window a frame ends with its draw list.
nlohmann::json MeasureFrames(Session& session, bool hasWindow);

}  // namespace PL
