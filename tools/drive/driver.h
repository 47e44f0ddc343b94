#pragma once

#include <iosfwd>
#include <string_view>

#include "base/json.h"
#include "drive/monkey.h"
#include "drive/session.h"

namespace PL {

/// Plays the game from a script: one command a line, each answered by one line of JSON. See docs/driver.md.
class Driver {
public:
    explicit Driver(EngineOptions options) : session(std::move(options)) {}

    /// Runs to `quit` or the end of the script, and tells whether every command succeeded.
    bool Run(std::istream& script, std::ostream& answers);
    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`, and null for a line without a command.
    Json Execute(std::string_view line);

    Session session;

private:
    Monkey monkey{session};
    size_t journalLinesPassed = 0;
    bool hasFailed = false;
};

}  // namespace PL
