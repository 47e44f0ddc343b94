#pragma once

#include "base/json.h"
#include "drive/session.h"

namespace PL {

/// What a script can know of the game. See docs/driver.md for the members.
Json DescribeState(const Session& session);

}  // namespace PL
