#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// A journey is a script for the driver, played with the settings file of the same name if there is one.
TEST_P(Journey, PlaysWithoutAFailureOrACaughtError) {
    const std::string settings = JourneyFile(GetParam(), ".json");
    Driver driver({.settingsFile = std::filesystem::exists(settings) ? settings : ""});
    std::ifstream script(JourneyFile(GetParam(), ".drive"));
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        const Json answer = driver.Execute(line);
        ASSERT_TRUE(answer.is_null() || answer["ok"] == true) << "line " << number << ", " << line << ": " << answer;
        ASSERT_EQ(driver.session.ErrorCount(), 0) << "line " << number << ", " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(JourneyNames()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace PL
