/*
 * Sets up a game without a display from the command line and plays a script on it. The options
 * write into variables that already hold their defaults, and the work itself waits in the callback
 * given to RunCommand. A failed command in the script shows in the exit status, while a bad date
 * or an unreadable script throws before the driver is made.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/launch_options.h"
#include "drive/driver.h"

namespace PL {
namespace {

WallClock ClockAt(const std::string& text) {
    const TimeZone zone = TimeZone::System();
    const auto start = zone.ParseIso(text);
    return start ? WallClock(*start, zone)
                 : throw std::runtime_error("--now: expected a date like 2026-06-10T07:30:00");
}

int Drive(const EngineOptions& options, const std::string& scriptFile) {
    std::ifstream file;
    if (!scriptFile.empty() && scriptFile != "-") {
        file.open(scriptFile);
        // On Linux a stream can open a directory without an error, so that is asked separately.
        if (!file || std::filesystem::is_directory(scriptFile)) {
            throw std::runtime_error("can't read the script " + scriptFile);
        }
    }
    // A file that isn't open here means that none was named or that it was `-`, as a failed
    // opening has already thrown.
    return Driver(options).Run(file.is_open() ? file : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) {
    PL::EngineOptions options{.headlessLanguages = PL::Device::SystemLanguages()};
    std::string now = "2026-06-10T07:30:00";
    std::string script;
    CLI::App command("Plays Ringlet from a script, without a display", "ringlet-drive");
    PL::AddLaunchOptions(command, options);
    command.add_option("--seed", options.seed, "The seed of all chance")->type_name("N")->capture_default_str();
    command.add_option("--now", now, "The date at the start")->type_name("DATE")->capture_default_str();
    command.add_flag("--notifications", options.desktopNotifications,
                     "Hands the notifications to the desktop at their time, as the game does");
    command.add_option("SCRIPT", script, "The commands; standard input unless given")->type_name("");
    return PL::RunCommand(command, argc, argv, [&] {
        // Belongs in the callback, since `now` holds just its default until the command line has
        // been parsed.
        options.clock = PL::ClockAt(now);
        if (options.settingsFile.empty()) {
            options.settingsFile = PL::DefaultSettingsFile();
        }
        return PL::Drive(options, script);
    });
}
