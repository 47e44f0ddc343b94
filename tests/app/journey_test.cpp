#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/services/files.h"
#include "support/environment.h"
#include "support/source_dir.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

std::string JourneyFile(const std::string& name, const std::string& extension) {
    return SourceDir() + "/tests/journeys/" + name + extension;
}

std::vector<std::string> JourneyNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(JourneyFile("", ""))) {
        if (entry.path().extension() == ".drive") {
            names.push_back(entry.path().stem());
        }
    }
    std::ranges::sort(names);
    return names;
}

/// A desktop of the journey's own, where the companion is installed and no settings file of the player's is found.
class Journey : public testing::TestWithParam<std::string> {
protected:
    Journey() {
        WriteFile(desktop / "mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/com.pellarin.servicemenu=servicemenu.desktop\n");
    }

    TempFolder desktop;
    Environment config{"XDG_CONFIG_HOME", desktop.path};
};

std::vector<std::string> LinesOf(const std::string& name) {
    std::ifstream script(JourneyFile(name, ".drive"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool EndsAGame(const std::string& line) {
    return line == "kill" || line == "quit";
}

/// Plays lines [begin, end) in a process of its own on the given folder, which dies with the game as `kill` has it,
/// so that the next start finds only what the game had written. Tells what failed, or nothing.
std::string PlayAndDie(const std::string& settings, const std::string& data, const std::vector<std::string>& lines,
                       size_t begin, size_t end) {
    const pid_t child = fork();
    if (child == 0) {
        int failed = 0;
        try {
            Driver driver({.dataDirectory = data, .settingsFile = settings});
            for (size_t number = begin; number < end && failed == 0; ++number) {
                // The count goes with the game, so a quit is preceded by a look at it.
                const int errors = driver.session.ErrorCount();
                const Json answer = driver.Execute(lines[number]);
                if (!(answer.is_null() || answer["ok"] == true) || errors != 0 ||
                    (!driver.session.HasQuit() && driver.session.ErrorCount() != 0)) {
                    std::fprintf(stderr, "line %zu, %s: %s\n", number + 1, lines[number].c_str(),
                                 DumpJson(answer).c_str());
                    failed = 1;
                }
            }
            // A game killed leaves no more than it had written, and one quit has done all that it does.
            if (EndsAGame(lines[end - 1])) {
                std::_Exit(failed);
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            failed = 1;
        }
        std::_Exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : fmt::format("lines {} to {} failed", begin + 1, end);
}

// A journey is a script for the driver, played with the settings file of the same name if there is one. One that
// quits or kills the game goes on with a start on the same folder.
TEST_P(Journey, PlaysWithoutAFailureOrACaughtError) {
    const std::string settings = JourneyFile(GetParam(), ".json");
    const std::string settingsFile = std::filesystem::exists(settings) ? settings : "";
    const std::vector<std::string> lines = LinesOf(GetParam());
    if (std::ranges::any_of(lines, EndsAGame)) {
        const TempFolder data;
        for (size_t begin = 0; begin < lines.size();) {
            const auto last = std::find_if(lines.begin() + static_cast<ptrdiff_t>(begin), lines.end(), EndsAGame);
            const size_t end = last == lines.end() ? lines.size() : static_cast<size_t>(last - lines.begin()) + 1;
            ASSERT_EQ(PlayAndDie(settingsFile, data.path, lines, begin, end), "");
            begin = end;
        }
        return;
    }
    Driver driver({.settingsFile = settingsFile});
    for (size_t number = 0; number < lines.size(); ++number) {
        const Json answer = driver.Execute(lines[number]);
        ASSERT_TRUE(answer.is_null() || answer["ok"] == true)
            << "line " << number + 1 << ", " << lines[number] << ": " << answer;
        ASSERT_EQ(driver.session.ErrorCount(), 0) << "line " << number + 1 << ", " << lines[number];
    }
}

INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(JourneyNames()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace PL
