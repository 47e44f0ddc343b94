#include "drive/companion.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.h"
#include "base/text.h"
#include "engine/services/files.h"

extern char** environ;

namespace PL {
namespace {

/// The newest `open_url` of the journal: the game hands the companion its request through the desktop.
std::optional<std::string> LastOpenedLink(const std::string& dataDirectory) {
    const std::string journal = ReadFile(dataDirectory + "/journal.jsonl").value_or("");
    const auto lines = Split(Trim(journal), '\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->find(R"("to":"system")") != std::string_view::npos) {
            const Json entry = ParseJson(*line);
            if (entry["name"] == "open_url") {
                return entry["params"]["url"].get<std::string>();
            }
        }
    }
    return std::nullopt;
}

/// Runs a program without a shell, since the link is the game's text, and gives what it printed if it succeeded.
std::optional<std::string> Output(const std::vector<std::string>& arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    pid_t child = 0;
    const bool started = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string printed;
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = read(pipeEnds[0], buffer.data(), buffer.size())) != 0;) {
        if (count > 0) {
            printed.append(buffer.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    while (started && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(printed) : std::nullopt;
}

}  // namespace

std::string AnswerAsCompanion(Session& session) {
    Engine& engine = session.GetEngine();
    const auto request = LastOpenedLink(engine.device.dataDirectory);
    if (!request) {
        throw DriveError("the game has asked the desktop to open nothing");
    }
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> arguments = {self.parent_path() / "ringlet-companion", "--print-only"};
    if (!engine.SettingsFile().empty()) {
        arguments.insert(arguments.end(), {"--settings", engine.SettingsFile()});
    }
    arguments.push_back(*request);
    const auto answer = Output(arguments);
    if (!answer) {
        throw DriveError(fmt::format("the companion did not answer {}", *request));
    }
    const std::string link(Trim(*answer));
    engine.OpenLink(link);
    return link;
}

}  // namespace PL
