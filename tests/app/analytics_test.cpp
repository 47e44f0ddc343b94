#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/services/files.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;

/// Each session and level event in a journal, with the JSON of those parameters that tell it from the others.
Lines Reports(const std::string& journal) {
    Lines reports;
    for (const auto line : Split(Trim(journal), '\n')) {
        const Json entry = ParseJson(line);
        std::string details;
        for (const char* name : {"session_count", "session_type", "position", "moves_count"}) {
            details += entry["params"].contains(name) ? " " + DumpJson(entry["params"][name]) : "";
        }
        if (entry["to"] == "analytics" && !details.empty()) {
            reports.push_back(entry["name"].get<std::string>() + details);
        }
    }
    return reports;
}

TEST(Analytics, HearsOfPlayAndOfTheDevicesPauses) {
    const TempFolder folder;
    std::istringstream script(R"(
        play 1
        focus 0
        clock 400
        focus 1
        pause
        clock 300
        resume
        restart
        until board)");
    std::ostringstream answers;
    ASSERT_TRUE(Driver({.dataDirectory = folder.path}).Run(script, answers)) << answers.str();

    const Lines expected = {
        R"(start_session 1 "new")",      R"(level_start "1")", R"(level_stats "1" 1)",
        R"(level_finish "1")",           R"(level_start "2")",
        R"(level_stats "2" 0)",  // The pause; a mere loss of focus is none.
        R"(start_session 2 "restored")",
        R"(level_stats "2" 0)",  // Quitting pauses too, and leaves the next run nothing to report.
        R"(start_session 3 "new")",      R"(level_start "2")", R"(level_stats "2" 0)",
    };
    EXPECT_EQ(Reports(ReadFile(folder / "journal.jsonl").value()), expected);
}

}  // namespace
}  // namespace PL
