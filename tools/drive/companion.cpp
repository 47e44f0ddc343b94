/*
 * Lets a script play the companion's part without a desktop. The request is taken from the journal
 * in the session's data directory, passed to the companion as a program of its own, and the link
 * that it prints is opened in the engine. Each step that yields nothing ends in a DriveError.
 */
#include "drive/companion.h"

#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "engine/platform/program.h"
#include "engine/services/files.h"

namespace PL {
namespace {

/// The newest `open_url` of the journal: the game hands the companion its request through the desktop.
std::optional<std::string> LastOpenedLink(const std::string& dataDirectory) {
    const std::string journal = ReadFile(dataDirectory + "/journal.jsonl").value_or("");
    const auto lines = Split(Trim(journal), '\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // A cheap test on the raw text that spares parsing the other lines. It relies on the
        // journal having no blank after the colon.
        if (line->find(R"("to":"system")") != std::string_view::npos) {
            const Json entry = ParseJson(*line);
            if (entry["name"] == "open_url") {
                return entry["params"]["url"].get<std::string>();
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string AnswerAsCompanion(Session& session) {
    Engine& engine = session.GetEngine();
    const auto request = LastOpenedLink(engine.device.dataDirectory);
    if (!request) {
        throw DriveError("the game has asked the desktop to open nothing");
    }
    std::vector<std::string> arguments = {ProgramFolder() / "ringlet-companion", "--print-only"};
    // Without the option the companion reads its own default settings.
    if (!engine.SettingsFile().empty()) {
        arguments.insert(arguments.end(), {"--settings", engine.SettingsFile()});
    }
    arguments.push_back(*request);
    const ProgramRun answer = RunProgram(arguments, KeptOutput::Printed);
    if (!answer.succeeded) {
        throw DriveError(fmt::format("the companion did not answer {}", *request));
    }
    // The companion ends its answer with a line break, which must not become part of the link.
    const std::string link(Trim(answer.kept));
    engine.OpenLink(link);
    return link;
}

}  // namespace PL
