#include "engine/platform/url_opener.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/engine_log.h"

extern char** environ;

namespace PL {
namespace {

/// Without a shell, since a link may hold what a shell would read as words of its own. Zero if it could not start.
pid_t StartOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        EngineLog::Warning(fmt::format("the desktop's opener could not be started: {}", std::strerror(failure)));
        return 0;
    }
    return child;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (*busy) {
        EngineLog::Warning("a link was dropped, since the desktop is still opening the one before");
        return false;
    }
    const pid_t child = StartOpener(url);
    if (child == 0) {
        return false;
    }
    *busy = true;
    // An opener may run as long as the program that it starts, so it is waited for aside.
    std::thread([child, busy = busy] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        *busy = false;
    }).detach();
    return true;
}

}  // namespace PL
