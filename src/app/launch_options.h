#pragma once

#include <string>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace PL {

/// Adds the options that the game and its driver share. Parsing fills `options` and sets the log level.
void AddLaunchOptions(CLI::App& command, EngineOptions& options);

/// Parses the arguments and runs `body`, whose result is the exit status. A bad option or an exception gives one line
/// on standard error and a failing status.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& body);

/// Under $XDG_DATA_HOME. Throws if the user has no home.
std::string DefaultDataDirectory();
/// Under $XDG_CONFIG_HOME; empty if the player has no such file.
std::string DefaultSettingsFile();

}  // namespace PL
