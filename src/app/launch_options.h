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
/// on standard error and a failing status, and its message is handed to `tell`, if given, as well.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& body,
               const std::function<void(const std::string&)>& tell = {});

/// Whether a failure is shown in a window as well, by the values of SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY (null
/// when unset): a game started from the desktop's menu has no terminal, and would simply not appear. Not without a
/// display, nor with a driver that draws on none.
bool ShowsFailureInWindow(const char* videoDriver, const char* x11Display, const char* waylandDisplay);

/// Under $XDG_DATA_HOME. Throws if the user has no home.
std::string DefaultDataDirectory();
/// Under $XDG_CONFIG_HOME; empty if the player has no such file.
std::string DefaultSettingsFile();

}  // namespace PL
