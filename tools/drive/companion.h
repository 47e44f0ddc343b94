#pragma once

#include <string>

#include "drive/session.h"

namespace PL {

/// Does what the desktop and the companion do together when the game asks the companion to unlock or lock the service
/// menu: runs the real `ringlet-companion` beside this program on the last link that the game asked the desktop to
/// open, with the game's settings file so that both share its secret, and opens its answer in the game. Gives the
/// answer.
std::string AnswerAsCompanion(Session& session);

}  // namespace PL
