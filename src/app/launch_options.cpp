/*
 * Turns command-line arguments and environment variables into engine options, runs the command's
 * body, and finds the default places for data and settings. The option callbacks run inside
 * `command.parse`, so the options are filled before the body starts. A value that a callback
 * rejects is thrown, and RunCommand reports it in the same way as an exception from the body.
 */
#include "app/launch_options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/enum.h"
#include "core/dev_log.h"

namespace PL {
namespace {

constexpr int smallestSide = 120;
constexpr int largestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that isn't a number becomes 0 and fails the smallest side check. Text without an x,
    // such as 540, gives 540 for both sides, which only the count of parts rejects.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < smallestSide || std::max(width, height) > largestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", smallestSide, largestSide));
    }
    return {width, height};
}

void SetLogLevel(const std::string& name) {
    const auto level = ParseEnum<LogLevel>(name);
    // The second test turns down a parsed value that matches no enumerator.
    if (!level || !IsEnumerator(*level)) {
        throw CLI::ValidationError("--log", "expected all, debug, info, warn, error or off");
    }
    DevLog::SetLevel(*level);
}

/// The folder that `variable` names, or else `fallback` under the home folder.
std::optional<std::string> UserFolder(const char* variable, std::string_view fallback) {
    // By the convention, a relative path counts as unset.
    if (const char* value = std::getenv(variable); value && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? std::optional(fmt::format("{}/{}", home, fallback)) : std::nullopt;
}

}  // namespace

void AddLaunchOptions(CLI::App& command, EngineOptions& options) {
    command.set_version_flag("--version", fmt::format("{} {}", command.get_name(), ApplicationInfo().version));
    command.add_option("--data-dir", options.dataDirectory, "The folder that keeps the progress")->type_name("DIR");
    command.add_option("--settings", options.settingsFile, "Settings to merge over the shipped ones")
        ->type_name("FILE");
    // ParseSize throws before anything is stored, so a bad size leaves both fields as they were.
    // `options` is held by reference and must live until parsing is done.
    const auto setSize = [&options](const std::string& text) {
        options.size = ParseSize(text);
        options.sizeGiven = true;
    };
    command.add_option_function<std::string>("--size", setSize, "The size of the window in pixels (540x960)")
        ->type_name("WxH");
    command.add_option_function<std::string>("--log", SetLogLevel, "Log to stderr: debug, info, warn or error")
        ->type_name("LEVEL");
}

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& body,
               const std::function<void(const std::string&)>& tell) {
    try {
        command.parse(argc, argv);
        return body();
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        if (tell) {
            // Gets the line out before `tell` runs, however long that takes.
            std::fflush(stderr);
            tell(error.what());
        }
        return EXIT_FAILURE;
    }
}

bool ShowsFailureInWindow(const char* videoDriver, const char* x11Display, const char* waylandDisplay) {
    const auto isSet = [](const char* value) { return value != nullptr && *value != '\0'; };
    const std::string_view driver = isSet(videoDriver) ? videoDriver : "";
    if (driver == "offscreen" || driver == "dummy") {
        return false;
    }
    // A driver asked for by name needs its own display; any other finds whichever there is.
    if (driver == "x11") {
        // With x11 asked for and only WAYLAND_DISPLAY set, this is false, although the last line
        // would give true.
        return isSet(x11Display);
    }
    if (driver == "wayland") {
        return isSet(waylandDisplay);
    }
    return isSet(x11Display) || isSet(waylandDisplay);
}

std::string DefaultDataDirectory() {
    const auto folder = UserFolder("XDG_DATA_HOME", ".local/share");
    return folder ? *folder + "/ringlet" : throw std::runtime_error("HOME is not set; name a folder with --data-dir");
}

std::string DefaultSettingsFile() {
    const auto folder = UserFolder("XDG_CONFIG_HOME", ".config");
    const std::string file = folder ? *folder + "/ringlet/settings.json" : "";
    std::error_code unreadable;
    // With an error code passed, a path that can't be examined counts as absent instead of
    // throwing.
    return std::filesystem::exists(file, unreadable) ? file : "";
}

}  // namespace PL
